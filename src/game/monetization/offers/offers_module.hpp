// The offers' part of a loaded location: the controller, the offer window with its last-chance
// question, and the badge systems in "Location.Logic". The window needs the scene's `OfferView`;
// without one no offer window opens.
#pragma once

#include "app/modules/module_contracts.hpp"

namespace game {

class OffersInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

class OffersEcsRegistrator final : public app::IEcsModuleRegistrator {
public:
    void RegisterEcsSystems(runtime::di::Container& container, app::IEcsSystems& systems) override;
};

} // namespace game
