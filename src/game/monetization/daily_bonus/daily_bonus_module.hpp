// The daily bonus's bindings: the serializer with the application (the global part of the profile is
// read before any location), the controller, screen and mediator with each loaded location.
#pragma once

#include "app/modules/module_contracts.hpp"

namespace game {

class DailyBonusInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

/// Needs the location scene's `DailyBonusView`; without one the location offers no daily bonus.
class DailyBonusDynamicInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

} // namespace game
