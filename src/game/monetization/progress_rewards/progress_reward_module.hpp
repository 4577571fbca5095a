// The progress gifts' part of a loaded location: the controller and the serializer (bound under their
// interfaces), and the update system in "Location.Logic".
#pragma once

#include "app/modules/module_contracts.hpp"

namespace game {

class ProgressRewardInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

class ProgressRewardEcsRegistrator final : public app::IEcsModuleRegistrator {
public:
    void RegisterEcsSystems(runtime::di::Container& container, app::IEcsSystems& systems) override;
};

} // namespace game
