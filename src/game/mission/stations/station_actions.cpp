/*
 * Turns the order presets of a station's model into linked action entities. Each one gets its data
 * and references first, then its kind flag, and last, unless it is a customer action, the
 * `CResetAction` that `ResetActionSystem` reacts to. A station without a model yields an empty
 * list.
 */
#include "game/mission/stations/station_actions.hpp"

#include "ecs/entity.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/errors.hpp"

namespace game::StationActions {

namespace {

/// Adds the kind flag; false for a preset of no known kind.
bool MarkKind(ecs::Entity& action, const IActionRuntimeModel& preset) {
    // `dynamic_cast` also accepts derived classes and the first match wins, so a preset class
    // derived from another one listed here would have to be tested before its base.
    if (dynamic_cast<const CustomerActionRuntimeModel*>(&preset))
        action.Add<CCustomerAction>();
    else if (dynamic_cast<const ItemProductionActionRuntimeModel*>(&preset))
        action.Add<CProductionAction>();
    else if (dynamic_cast<const ScrapPlantsActionRuntimeModel*>(&preset))
        action.Add<CScrapAction>();
    else if (dynamic_cast<const TrashcanActionRuntimeModel*>(&preset))
        action.Add<CTrashAction>();
    else if (dynamic_cast<const TrayActionRuntimeModel*>(&preset))
        action.Add<CTrayAction>();
    else if (dynamic_cast<const WateringPlantsActionRuntimeModel*>(&preset))
        action.Add<CWateringAction>();
    else
        return false;
    return true;
}

} // namespace

std::vector<ecs::Entity*> Create(MissionContext& mission, ecs::Entity& station, ecs::Entity& group) {
    std::vector<ecs::Entity*> actions;
    const CStation* model = station.Get<CStation>();
    if (!model || !model->Value)
        return actions;
    for (const auto& preset : model->Value->OrderPresets()) {
        // Checked before the entity is created, so a null preset leaves no empty entity behind.
        if (!preset)
            throw runtime::ArgumentOutOfRangeException("preset");
        ecs::Entity& action = mission.CreateEntity();
        action.Set<CAction>(preset);
        action.Set<CActionPriority>(preset->Priority());
        action.Set<CActionStationRef>(&station);
        action.Set<CActionGroupRef>(&group);
        if (!MarkKind(action, *preset)) {
            // The entity already carries its preset and references, so it is destroyed before the
            // throw to keep a half-made action out of the groups.
            action.Destroy();
            throw runtime::ArgumentOutOfRangeException("preset");
        }
        if (!action.Has<CCustomerAction>())
            action.Add<CResetAction>();
        actions.push_back(&action);
    }
    return actions;
}

} // namespace game::StationActions
