// The location's main screen, as other features test for it on the screen stack, and the arguments of
// the location's shop and delivery popup. The location meta-game defines the screens themselves.
#pragma once

#include "ui/screens/screen_types.hpp"

#include <cstdint>

namespace game {

struct UpgradeModel;

class LocationScreen : public ui::IUIScreenBase {};

enum class UpgradeShopFilter : std::int32_t { None = 0, DeliveryOnly = 1 };

struct UpgradeScreenArgs final : ui::IScreenArgs {
    UpgradeScreenArgs() = default;
    explicit UpgradeScreenArgs(UpgradeShopFilter filter)
        : Filter(filter) {}
    UpgradeShopFilter Filter = UpgradeShopFilter::None;
};

struct DeliveredOrderScreenArgs final : ui::IScreenArgs {
    DeliveredOrderScreenArgs() = default;
    DeliveredOrderScreenArgs(const UpgradeModel* model, int levelNumber)
        : Model(model)
        , LevelNumber(levelNumber) {}
    const UpgradeModel* Model = nullptr;
    int LevelNumber = 0; ///< the delivered level, from 1
};

} // namespace game
