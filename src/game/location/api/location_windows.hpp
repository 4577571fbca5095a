// The location's windows as the location itself opens them: each screen class implements the matching
// contract below, so they are shown by it through the screen manager, e.g.
//
//     ui::ScreenManagerExtensions::ShowAsync<IUpgradeScreen>(screens,
//         std::make_shared<UpgradeScreenArgs>(UpgradeShopFilter::None));
#pragma once

#include "game/location/api/location_screen.hpp"
#include "ui/screens/screen_types.hpp"

namespace game {

/// The upgrade shop; takes `UpgradeScreenArgs`.
class IUpgradeScreen : public virtual ui::IUIScreenBase {};
/// The popup of a finished delivery; takes `DeliveredOrderScreenArgs`.
class IDeliveredOrderScreen : public virtual ui::IUIScreenBase {};
/// The briefing before a mission; takes no arguments.
class IBeforeMissionBriefingScreen : public virtual ui::IUIScreenBase {};

} // namespace game
