/*
 * Runs the flower pots' cycle through command queues, timers and signals. An action processor
 * queues commands on the pot's group; a command processor then marks the group with the step's
 * component, starts `CTimer` and sets the state. `PlantStepSystem` takes a marked group without a
 * timer as finished and fires the step's signal, whose handler sets the next state. That state in
 * turn releases a player waiting on `AwaitStateCommand`. A separate life timer, `CTimeoutTimer`,
 * feeds the count of spoiled products.
 */
#include "game/mission/plants/plants.hpp"

#include "ecs/collector.hpp"
#include "ecs/entity.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/stations/held_items.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "runtime/di/signal_bus.hpp"

namespace game {

namespace {

constexpr std::string_view WateringCanCategory = "WateringCan";

ecs::Entity* Ref(const ecs::EntityRefComponent* ref) {
    return ref ? ref->GetValue() : nullptr;
}

/// Appends the commands to the entity's queue of kind TQueue as one change.
template <typename TQueue>
void Queue(ecs::Entity& entity, std::initializer_list<std::shared_ptr<ICommand>> commands) {
    // An entity without a queue drops the commands silently; the callers are not told.
    const auto* queue = entity.Get<TQueue>();
    if (!queue || !queue->Value)
        return;
    for (const auto& command : commands)
        queue->Value->Add(command);
    // The commands go into the buffer behind the component, so the change is announced here, once
    // for the whole batch.
    entity.template CommitChanges<TQueue>();
}

bool Usable(const ecs::Entity* group) {
    return group && group->isEnabled();
}

} // namespace

bool WateringPlantsActionProcessor::Process(ecs::Entity& action) {
    const auto* preset = dynamic_cast<const WateringPlantsActionRuntimeModel*>(PresetOf(action));
    ecs::Entity* station = Ref(action.Get<CActionStationRef>());
    if (!preset || !station)
        return false;
    ecs::Entity& player = _mission.GetPlayer<CPlayer>();
    ecs::Entity* can = nullptr;
    // Compares model pointers, not ids, and stops at the first match, so one can is spent per
    // watering.
    for (ecs::Entity* item : HeldItems::Of(_mission, player))
        if (item->Get<CItem>()->Value == preset->WateringCan()) {
            can = item;
            break;
        }
    if (!can)
        return false;
    // The group is checked before anything is queued or marked, so a failed attempt does not cost
    // the player the can.
    ecs::Entity* group = _groups.GetGroup(*station);
    if (!Usable(group))
        return false;
    Queue<CCommandBuffer>(*group, {std::make_shared<WateringPlantsCommand>(preset->ProductionTime())});
    // Only marks the can; `ItemRemovalSystem` destroys it in reaction to the mark.
    can->Add<CRemoveItem>();
    Queue<CInteractionCommandBuffer>(player,
                                     {std::make_shared<AwaitStateCommand>(station, group, State::Idle)});
    return true;
}

bool ScrapPlantsActionProcessor::Process(ecs::Entity& action) {
    const auto* preset = dynamic_cast<const ScrapPlantsActionRuntimeModel*>(PresetOf(action));
    ecs::Entity* station = Ref(action.Get<CActionStationRef>());
    ecs::Entity* group = Ref(action.Get<CActionGroupRef>());
    if (!preset || !Usable(group))
        return false;
    // Cutting and regrowing are queued together in this order: the cut ends in `Idle`, and the
    // growing command then takes the pot to `Ready`.
    Queue<CCommandBuffer>(*group, {std::make_shared<ScrapPlantsCommand>(preset->ScrapPlantsTimer()),
                                   std::make_shared<GrowPlantsGroupCommand>(preset->GrowPlantsTimer())});
    ecs::Entity& player = _mission.GetPlayer<CPlayer>();
    for (ecs::Entity* item : HeldItems::Of(_mission, player)) {
        const ItemRuntimeModel* model = item->Get<CItem>()->Value;
        // Matches by category, so cans of different models go too, unlike in the watering action.
        if (model && model->CategoryId().Equals(WateringCanCategory))
            item->Add<CRemoveItem>();
    }
    // `Ready` is set when the growing command starts, not when it ends, so the player is held for
    // the cutting but not for the regrowing.
    if (preset->IsEngaging())
        Queue<CInteractionCommandBuffer>(player,
                                         {std::make_shared<AwaitStateCommand>(station, group, State::Ready)});
    return true;
}

void WateringPlantsCommandProcessor::DoProcess(const WateringPlantsCommand& command, ecs::Entity& group) {
    // The mark and `CTimer` belong together: a mark without a timer reads as a finished step.
    group.Add<CWateringPlants>();
    CTimerEntityExtensions::Add<CTimer>(group, command.Time(), std::string("WateringPlantsCommandProcessor"));
    group.Set<CState>(State::Busy);
}

void WateringPlantsCommandProcessor::OnPlantsWatered(const WateringPlantsCompleteSignal& signal) {
    ecs::Entity* group = signal.StationsGroup;
    if (!Usable(group))
        return;
    const CGroup* model = group->Get<CGroup>();
    // A group without a time-out gets no life timer, so its plants do not wither; with a time-out
    // of 30 the new timer runs for 30.
    if (model && model->Value && model->Value->Timeout()) {
        const float life = *model->Value->Timeout();
        CTimerEntityExtensions::Add<CTimeoutTimer>(*group, life,
                                                   std::string("WateringPlantsCommandProcessor"));
    }
    // The step system leaves this mark in place, so it must go here, or the signal would fire
    // again on the next run.
    group->Remove<CWateringPlants>();
    group->Set<CState>(State::Complete);
}

void ScrapPlantsGroupCommandProcessor::DoProcess(const ScrapPlantsCommand& command, ecs::Entity& group) {
    group.Set<CState>(State::Busy);
    group.Add<CScrappingPlants>();
    CTimerEntityExtensions::Add<CTimer>(group, command.Timer(),
                                        std::string("ScrapPlantsGroupCommandProcessor"));
}

void ScrapPlantsGroupCommandProcessor::OnPlantsScrapped(const ScrapPlantsCompleteSignal& signal) {
    if (!Usable(signal.Group))
        return;
    // The mark goes before `Idle` is set, so whatever reacts to the state no longer finds the pot
    // in the cutting step.
    signal.Group->Remove<CScrappingPlants>();
    signal.Group->Set<CState>(State::Idle);
}

void GrowPlantsGroupCommandProcessor::DoProcess(const GrowPlantsGroupCommand& command, ecs::Entity& group) {
    // `Ready` rather than `Busy`: this is the state an engaging scrap action makes the player wait
    // for.
    group.Set<CState>(State::Ready);
    group.Add<CGrowingPlants>();
    CTimerEntityExtensions::Add<CTimer>(group, command.Timer(),
                                        std::string("GrowPlantsGroupCommandProcessor"));
}

void GrowPlantsGroupCommandProcessor::OnPlantsGrown(const GrowPlantsCompleteSignal& signal) {
    // There is no mark to remove here, since the growing system drops it before firing.
    if (Usable(signal.Group))
        signal.Group->Set<CState>(State::Complete);
}

template <typename TStep, typename TSignal, bool DropsMark>
PlantStepSystem<TStep, TSignal, DropsMark>::PlantStepSystem(MissionContext& mission,
                                                            runtime::di::SignalBus& signals, std::string name)
    : _groups(mission.AllOf<TStep, CStationGroup>())
    , _signals(signals)
    , _walk(std::move(name), 8) {}

template <typename TStep, typename TSignal, bool DropsMark>
void PlantStepSystem<TStep, TSignal, DropsMark>::Execute() {
    _walk.Each(_groups, [&](ecs::Entity& group) {
        // The mark is tested again for each pot, as a handler fired earlier in the walk may have
        // changed it. A `CTimer` still present means that the step is running.
        if (!group.Has<TStep>() || group.Has<CTimer>())
            return;
        // With `DropsMark` false the signal's handler has to remove the mark.
        if constexpr (DropsMark)
            group.Remove<TStep>();
        _signals.Fire(TSignal{&group});
    });
}

// The template's bodies are in this source file and the header declares these instances `extern`,
// so a new step needs a line in both places or it will not link.
template class PlantStepSystem<CWateringPlants, WateringPlantsCompleteSignal, false>;
template class PlantStepSystem<CScrappingPlants, ScrapPlantsCompleteSignal, false>;
template class PlantStepSystem<CGrowingPlants, GrowPlantsCompleteSignal, true>;

ProductionSpoilSystem::ProductionSpoilSystem(MissionContext& mission)
    : _mission(mission)
    , _living(mission.AllOf<CFlowerPot, CTimeoutTimer>()) {}

std::vector<ecs::MonitorPtr> ProductionSpoilSystem::Subscribe() {
    // A pot leaves the group when its life timer goes, but also when it is disabled or has been
    // watered again by the time this runs. Of three reported pots, one disabled and one with a new
    // timer, only the third adds 1.
    return {ecs::GroupExtension::OnRemoved(
        _living, ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& pots) {
            for (ecs::Entity* pot : pots)
                if (pot->isEnabled() && !pot->Has<CTimeoutTimer>())
                    _mission.Change<CProductionSpoiledCount>(1);
        }))};
}

} // namespace game
