/*
 * Each frame these two systems read mission state and push it into the views. The pot system goes
 * from a visual entity through its linked logic entity to the station group, whose components
 * decide the time passed to `SetTimer`. The can system reduces carried items, watering marks and
 * active boosters to flags, then applies them to one can view that it finds by station id and
 * keeps.
 */
#include "game/mission_view/plants/plants_systems.hpp"

#include "ecs/entity.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/plants/decoration_views.hpp"
#include "game/mission_view/stations/station_views.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/visual_context.hpp"

namespace game {

PlantsVisualSystem::PlantsVisualSystem(VisualContext& visual, IStationGroupController& groups)
    : _pots(visual.AllOf<VLogicRefId, VLogicERef, VPlants>())
    , _groups(groups) {}

void PlantsVisualSystem::Execute() {
    for (ecs::Entity* pot : _pots.ToArray()) {
        IPlantsEcsComponent* view = pot->Get<VPlants>()->GetValue();
        ecs::Entity* station = pot->Get<VLogicERef>()->GetValue();
        // A pot without a view, a linked station or a group is skipped below and keeps its last
        // picture.
        ecs::Entity* group = view && station ? _groups.GetGroup(*station) : nullptr;
        if (!group)
            continue;
        // Watering is tested first, so it wins over a countdown on the same group. 10 of 10 gives
        // dryness 0 (blooming), and 0 of 10 in the last branch gives dryness 1 (dead).
        if (group->Has<CWateringPlants>())
            view->SetTimer(FreshTime, FreshTime);
        else if (const auto* timer = group->Get<CTimeoutTimer>())
            view->SetTimer(timer->Current, timer->Max);
        else
            view->SetTimer(0, FreshTime);
    }
}

void PlantsVisualSystem::TearDown() {
    for (ecs::Entity* pot : _pots.ToArray())
        if (IPlantsEcsComponent* view = pot->Get<VPlants>()->GetValue())
            view->CleanUp();
}

WateringCanVisualSystem::WateringCanVisualSystem(MissionContext& mission, VisualContext& visual)
    : _items(mission.AllOf<CItem>())
    , _watering(mission.AllOf<CWateringPlants>())
    , _boosters(mission.AllOf<CActiveBooster>())
    , _cans(visual.AllOf<VWateringCan, VLogicRefId>()) {}

WateringCanEcsComponent* WateringCanVisualSystem::FindCan() {
    // The search repeats on each call until a can with this station id turns up.
    if (!_can) {
        const app::DbEntityId id(CanStationId);
        for (ecs::Entity* e : _cans.ToArray())
            if (e->Get<VLogicRefId>()->GetValue() == id) {
                _can = e->Get<VWateringCan>()->Ref();
                break;
            }
    }
    return _can.Get();
}

void WateringCanVisualSystem::Execute() {
    const app::DbEntityId canItem(CanItemId);
    bool inUse = false;
    for (ecs::Entity* item : _items.ToArray()) {
        const ItemRuntimeModel* model = item->Get<CItem>()->GetValue();
        inUse = inUse || (model && model->Id() == canItem);
    }
    WateringCanEcsComponent* can = FindCan();
    if (!can)
        return;
    // The can belongs to its station: while the station is not open, neither the can nor its mark shows.
    const auto* station = can->Owner().GetComponent<StationEcsComponent>();
    // A can whose object has no station view counts as shown.
    const bool shown = !station || !station->HideView();
    // Watering at any pot of the mission hides the mark, since the group is not tied to one
    // station.
    can->SetIndicatorState(shown && !inUse && _watering.ToArray().empty());
    const app::DbEntityId autoWatering(AutoWateringBoosterId);
    bool blocked = false;
    for (ecs::Entity* booster : _boosters.ToArray()) {
        const BoosterModel* model = booster->Get<CActiveBooster>()->GetValue();
        blocked = blocked || (model && model->Id() == autoWatering);
    }
    // `SetBlockedByBooster` shows one of the two cans, so it must not run for a closed station.
    if (shown)
        can->SetBlockedByBooster(blocked);
    else
        can->Hide();
}

} // namespace game
