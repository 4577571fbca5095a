/*
 * Starts timed upgrades of location objects and grants their levels. BeginUpgrade checks the
 * requested level against GetNextLevel, then either reports that no wait is needed or marks the
 * entity with a delivery and a timer. The processor removes both marks and repeats the
 * GetNextLevel check before it writes the level, so levels rise one step at a time.
 */
#include "game/location/upgrades/upgrades_controller.hpp"

#include "ecs/value_component.hpp"
#include "engine/device/trusted_clock.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/upgrade_extensions.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace game {

std::string UpgradeReward::ToString() const {
    return UpgradeId.ToString() + " lvl " + std::to_string(Level);
}

UpgradesController::UpgradesController(GameContext& game, engine::ITrustedClock& clock)
    : _clock(clock)
    , _upgrades(game.AllOf<CUpgrade, CUpgradeLvl>()) {}

// Null means there is no level to go to: with a maximum of 3, an upgrade at 2 yields level 3 and
// one at 3 yields null. The pointer refers into the model, so the caller does not own it.
const UpgradeLevelModel* UpgradesController::GetNextLevel(const ecs::Entity& upgrade) const {
    const UpgradeModel& model = *upgrade.Get<CUpgrade>()->Value;
    const int next = upgrade.GetInt<CUpgradeLvl>() + 1;
    if (next < 0 || next > model.MaxLevel())
        return nullptr;
    return &model.GetLevel(next);
}

// True means the level has no delivery time and the entity was left untouched. False covers both a
// refused level and a delivery that has just started.
bool UpgradesController::BeginUpgrade(ecs::Entity& upgrade, int targetLevel) {
    const UpgradeLevelModel* next = GetNextLevel(upgrade);
    if (!next || next->_level != targetLevel)
        return false;
    if (next->_deliveryTime <= 0)
        return true;
    const runtime::DateTime now = _clock.UtcNow();
    EntityEx::Set<CGlobalTimer>(upgrade, now, now.AddSeconds(next->_deliveryTime));
    upgrade.Set<CDelivery>(targetLevel);
    return false;
}

bool UpgradesController::BeginUpgrade(const app::DbEntityId& upgradeId, int targetLevel) {
    for (ecs::Entity* entity : _upgrades.ToArray())
        if (entity->Get<CUpgrade>()->Value->_id == upgradeId)
            return BeginUpgrade(*entity, targetLevel);
    runtime::Log::Error("Entity with upgradeId=" + upgradeId.ToString() + " not found!");
    return false;
}

// Locked upgrades count as finished, and an empty group gives true.
bool UpgradesController::IsMaxLvl() const {
    const auto entities = _upgrades.ToArray();
    return std::all_of(entities.begin(), entities.end(), [](ecs::Entity* entity) {
        return entity->Has<CUpgradeLocked>() ||
               entity->GetInt<CUpgradeLvl>() == entity->Get<CUpgrade>()->Value->MaxLevel();
    });
}

runtime::Task<> UpgradeProcessor::DoProcessAsync(std::shared_ptr<UpgradeReward> reward) {
    ecs::Entity* entity = CUpgradeExtensions::GetUpgrade(_game, reward->UpgradeId);
    if (!entity)
        throw runtime::InvalidOperationException("Upgrade with id: '" + reward->UpgradeId.ToString() +
                                                 "' is missing!");
    // The marks go before the level check, so a reward that no longer fits still ends the
    // delivery. Granting level 3 twice raises 2 to 3 once; the second time the next level is 4 and
    // nothing is written.
    entity->Remove<CDelivery>();
    entity->Remove<CGlobalTimer>();
    const UpgradeLevelModel* next = _upgrades.GetNextLevel(*entity);
    if (next && next->_level == reward->Level)
        entity->Set<CUpgradeLvl>(reward->Level);
    co_return;
}

runtime::Task<std::string> UpgradeProcessor::DoGetLabelAsync(std::shared_ptr<UpgradeReward> reward,
                                                             LabelOptions) {
    throw runtime::InvalidOperationException("Label request for " +
                                             ecs::detail::ShortNameOf(typeid(UpgradeReward)) + " with id: '" +
                                             reward->UpgradeId.ToString() + "' failed! No implementation!");
    co_return std::string();
}

} // namespace game
