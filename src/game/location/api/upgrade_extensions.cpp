/*
 * Decides whether stations and upgrades are unlocked by putting a fresh GameUnlockState over the
 * game context for each test and passing it, with the model's conditions, to AllUnlocked. The
 * state looks up an upgrade through GetUpgrade, which scans the live upgrade entities. The
 * delivery time is read straight from the entity's own components.
 */
#include "game/location/api/upgrade_extensions.hpp"

#include "app/configdb/db_entity_id.hpp"
#include "ecs/entity.hpp"
#include "game/location/api/location_components.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/station_models.hpp"

namespace game {

GameUnlockState::GameUnlockState(GameContext& game)
    : _game(game) {
    currentMissionIndex = game.GetInt<CCurrentMissionIndex>();
}

std::optional<UnlockState::Upgrade> GameUnlockState::FindUpgrade(const app::DbEntityId& upgradeId) const {
    const ecs::Entity* entity = CUpgradeExtensions::GetUpgrade(_game, upgradeId);
    // An empty optional means no such entity, which keeps it distinct from an upgrade that exists
    // but is locked.
    if (!entity)
        return std::nullopt;
    return Upgrade{entity->Has<CUpgradeLocked>(), entity->GetInt<CUpgradeLvl>()};
}

namespace UpgradeExtensions {

bool IsUnlocked(const StationModel& station, GameContext& game) {
    return AllUnlocked(station._unlockConditions, GameUnlockState(game));
}

bool IsUnlocked(const UpgradeModel& upgrade, GameContext& game) {
    return AllUnlocked(upgrade._unlockConditions, GameUnlockState(game));
}

double GetRemainDeliveryTimeSec(const ecs::Entity* upgrade, runtime::DateTime utcNow) {
    if (!upgrade || !upgrade->Has<CDelivery>())
        return 0;
    const CGlobalTimer* timer = upgrade->Get<CGlobalTimer>();
    if (!timer)
        return 0;
    return (timer->End - utcNow).TotalSeconds();
}

} // namespace UpgradeExtensions

namespace CUpgradeExtensions {

ecs::Entity* GetUpgrade(GameContext& game, const app::DbEntityId& upgradeId) {
    // Each call is a linear search over an array taken from the group; an entity whose CUpgrade
    // holds no model is passed over.
    for (ecs::Entity* entity : game.AllOf<CUpgrade, CUpgradeLvl>().ToArray()) {
        const UpgradeModel* model = entity->Get<CUpgrade>()->Value;
        if (model && model->_id == upgradeId)
            return entity;
    }
    return nullptr;
}

} // namespace CUpgradeExtensions

} // namespace game
