// The unlock test of stations and upgrades over the game context, the remaining time of an upgrade's
// delivery, and the lookup of an upgrade entity by id.
#pragma once

#include "game/shell/api/booster_models.hpp"
#include "runtime/time/date_time.hpp"

#include <optional>

namespace app {
struct DbEntityId;
}

namespace ecs {
class Entity;
}

namespace game {

class GameContext;
struct StationModel;
struct UpgradeModel;

/// The game context as the unlock conditions read it: `CCurrentMissionIndex` (absent: 0) and the upgrade
/// entities found by `CUpgradeExtensions::GetUpgrade`. Reads the mission index once, on construction.
class GameUnlockState final : public UnlockState {
public:
    explicit GameUnlockState(GameContext& game);
    std::optional<Upgrade> FindUpgrade(const app::DbEntityId& upgradeId) const override;

private:
    GameContext& _game;
};

namespace UpgradeExtensions {
/// True when every one of the station's unlock conditions holds (none: unlocked).
bool IsUnlocked(const StationModel& station, GameContext& game);
/// True when every one of the upgrade's unlock conditions holds (none: unlocked).
bool IsUnlocked(const UpgradeModel& upgrade, GameContext& game);
/// Seconds from `utcNow` to the end of the upgrade's delivery timer, negative once passed; 0 for no
/// entity, no `CDelivery` or no `CGlobalTimer`.
double GetRemainDeliveryTimeSec(const ecs::Entity* upgrade, runtime::DateTime utcNow);
} // namespace UpgradeExtensions

namespace CUpgradeExtensions {
/// The first entity of the live group of `CUpgrade` and `CUpgradeLvl` whose row has that id (ordinal
/// comparison), or null.
ecs::Entity* GetUpgrade(GameContext& game, const app::DbEntityId& upgradeId);
} // namespace CUpgradeExtensions

} // namespace game
