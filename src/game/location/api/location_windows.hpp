// The location's windows as the location itself opens them: each screen class implements the matching
// contract below, so they are shown by it through the screen manager, e.g.
//
//     ui::ScreenManagerExtensions::ShowAsync<IUpgradeScreen>(screens,
//         std::make_shared<UpgradeScreenArgs>(UpgradeShopFilter::None));
#pragma once

#include "ui/screens/screen_types.hpp"

#include <cstdint>

namespace game {

struct UpgradeModel;

/// Which upgrades the shop lists.
enum class UpgradeShopFilter : std::int32_t {
    None = 0,         ///< all of them
    DeliveryOnly = 1, ///< only those being delivered
};

struct UpgradeScreenArgs final : ui::IScreenArgs {
    UpgradeScreenArgs() = default;
    explicit UpgradeScreenArgs(UpgradeShopFilter filter)
        : Filter(filter) {}
    UpgradeShopFilter Filter = UpgradeShopFilter::None;
};

/// The delivered upgrade and its level (1-based).
struct DeliveredOrderScreenArgs final : ui::IScreenArgs {
    DeliveredOrderScreenArgs() = default;
    DeliveredOrderScreenArgs(const game::UpgradeModel& model, int levelNumber)
        : UpgradeModel(&model)
        , LevelNumber(levelNumber) {}
    const game::UpgradeModel* UpgradeModel = nullptr;
    int LevelNumber = 0;
};

/// The upgrade shop; takes `UpgradeScreenArgs`.
class IUpgradeScreen : public virtual ui::IUIScreenBase {};
/// The popup of a finished delivery; takes `DeliveredOrderScreenArgs`.
class IDeliveredOrderScreen : public virtual ui::IUIScreenBase {};
/// The briefing before a mission; takes no arguments.
class IBeforeMissionBriefingScreen : public virtual ui::IUIScreenBase {};

} // namespace game
