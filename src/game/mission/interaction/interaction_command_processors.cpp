/*
 * Carries out a tap on a station and the item hand-overs that follow from it.
 * `InteractionCommandProcessor` first tries to collect from the station's group and otherwise
 * walks the station's actions in priority order. A normal collection is queued as a
 * `RequestItemCommand` step on the player, while a swap dispatches that command directly and lets
 * the actions continue. Group state ties the parts together: collecting needs a ready group,
 * starting an action needs an `Idle` one, and a finished request leaves it `Complete`.
 */
#include "game/mission/interaction/interaction_command_processors.hpp"

#include "ecs/entity.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/production/item_production.hpp"
#include "game/mission/stations/action_processor.hpp"
#include "game/mission/stations/held_items.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/startup/client_config.hpp"
#include "runtime/di/signal_bus.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace game {

namespace {

// Compares models by pointer, so two models with equal ids still count as different here.
bool Contains(const ItemList& items, const ItemRuntimeModel* model) {
    return std::ranges::find(items, model) != items.end();
}

bool SharesAny(const ItemList& a, const ItemList& b) {
    return std::ranges::any_of(a, [&](const ItemRuntimeModel* model) { return Contains(b, model); });
}

ecs::Entity* StationOf(const ecs::Entity& action) {
    const auto* ref = action.Get<CActionStationRef>();
    return ref ? ref->GetValue() : nullptr;
}

ecs::Entity* GroupOf(const ecs::Entity& action) {
    const auto* ref = action.Get<CActionGroupRef>();
    return ref ? ref->GetValue() : nullptr;
}

// The buffer is changed in place through `Value`, so the commit is what announces the new step.
// Without a buffer the step is dropped.
void AddStep(ecs::Entity& player, std::shared_ptr<ICommand> step) {
    if (const auto* steps = player.Get<CInteractionCommandBuffer>(); steps && steps->Value) {
        steps->Value->Add(std::move(step));
        player.CommitChanges<CInteractionCommandBuffer>();
    }
}

} // namespace

InteractionCommandProcessor::InteractionCommandProcessor(
    MissionContext& mission, ActionProcessors& processors, IStationGroupController& groups,
    IActionController& actions, ICommandDispatcher& dispatcher, const ClientConfig& config)
    : _mission(mission)
    , _processors(processors)
    , _groups(groups)
    , _actions(actions)
    , _dispatcher(dispatcher)
    , _playerMaxCapacity(config.PlayerMaxCapacity)
    , _allActions(mission.AllOf<CAction, CActionStationRef>())
    , _productionActions(mission.AllOf<CAction, CProductionAction, CActionStationRef>())
    , _openOrders(mission.AllOf<CCustomerAction, CMissingItems>()) {}

bool InteractionCommandProcessor::HandsFull(ecs::Entity& player) {
    // A swap can take the hands past the capacity, so the test is "at least": with a capacity of
    // 2, three items also count as full.
    return static_cast<int>(HeldItems::Of(_mission, player).size()) >= _playerMaxCapacity;
}

void InteractionCommandProcessor::DoProcess(const InteractionCommand& command, ecs::Entity& player) {
    ecs::Entity* station = command.Station();
    if (!station || !station->isEnabled())
        return;
    ecs::Entity* group = _groups.GetGroup(*station);
    if (!group) {
        runtime::Log::Warning("A station without a group was tapped");
        return;
    }
    if (TryCollectItem(player, *group)) {
        station->Add<CDisplayInteractionSuccess>();
        return;
    }

    // Collected into a separate list because processing may change the entities; the loop below
    // checks `isEnabled` again for the same reason.
    std::vector<ecs::Entity*> actions;
    for (ecs::Entity* action : _allActions.ToArray())
        if (action->isEnabled() && StationOf(*action) == station)
            actions.push_back(action);
    // Read after `TryCollectItem`, since a swap there has already put the product in the hands.
    const ItemList carried = HeldItems::ModelsOf(_mission, player);
    const bool handsFull = HandsFull(player);

    for (ecs::Entity* action : actions)
        CalculateRuntimePriority(*action);
    // Equal priorities keep the order of the group, and an action without a priority counts as 0.
    std::ranges::stable_sort(actions, {},
                             [](ecs::Entity* action) { return action->Get<CActionPriority>(0); });

    for (ecs::Entity* action : actions) {
        if (!action->isEnabled())
            continue;
        const IActionRuntimeModel* preset = PresetOf(*action);
        if (!preset)
            continue;
        const bool enabled = action->Has<CActionEnabled>();
        if (dynamic_cast<const CustomerActionRuntimeModel*>(preset)) {
            // An order whose customer has gone keeps its missing items; only an armed one takes them.
            if (!enabled)
                continue;
        } else if (dynamic_cast<const ItemProductionActionRuntimeModel*>(preset)) {
            if (!enabled)
                continue;
            // A preset that isn't empty needs at least one carried item among those still missing.
            // An empty one is held back by full hands only when it is engaging, and then the
            // station shows the failure.
            if (!preset->IsEmpty()) {
                if (!SharesAny(carried, action->Get<CMissingItems>(ItemList{})))
                    continue;
            } else if (handsFull) {
                if (preset->IsEngaging()) {
                    station->Add<CDisplayInteractionFail>();
                    continue;
                }
            }
        } else if (dynamic_cast<const ScrapPlantsActionRuntimeModel*>(preset)) {
            // The reverse of the other checks: this kind is tried only while the action isn't
            // enabled.
            if (enabled)
                continue;
        } else if (dynamic_cast<const TrashcanActionRuntimeModel*>(preset) ||
                   dynamic_cast<const TrayActionRuntimeModel*>(preset)) {
            if (carried.empty())
                continue;
        } else if (const auto* watering = dynamic_cast<const WateringPlantsActionRuntimeModel*>(preset)) {
            if (!enabled || !Contains(carried, watering->WateringCan()))
                continue;
        }

        IActionProcessor* processor = _processors.Table().Find(*preset);
        if (!processor) {
            runtime::Log::Error("Failed to process an unknown action " + PresetTypeName(*preset));
            continue;
        }
        // Checked on every round, because an earlier action may have changed the group's state
        // although its processor returned false.
        if (group->Get<CState>(State::Idle) != State::Idle)
            return;
        player.Set<CInteracting>(station);
        // True ends the interaction; false passes on to the next action.
        if (processor->Process(*action))
            return;
    }
}

// A false result lets the caller go on to the station's actions, which covers both "nothing to
// collect" and a completed swap.
bool InteractionCommandProcessor::TryCollectItem(ecs::Entity& player, ecs::Entity& stationGroup) {
    const State state = stationGroup.Get<CState>(State::Idle);
    if (state != State::Ready && state != State::ReadyNonExclusive)
        return false;

    const ItemList carried = HeldItems::ModelsOf(_mission, player);
    const bool handsFull = HandsFull(player);
    bool swap = false;
    // A swap is considered only with full hands, and only if a carried item is an input of one of
    // this group's production actions.
    if (handsFull)
        for (ecs::Entity* action : _productionActions.ToArray())
            if (action->isEnabled() && GroupOf(*action) == &stationGroup &&
                SharesAny(action->Get<CInputItems>(ItemList{}), carried))
                swap = true;

    const CStationGroup* stations = stationGroup.Get<CStationGroup>();
    if (!stations)
        return false;
    // Only the first station of the group that holds items is collected from, and it need not be
    // the tapped one.
    for (ecs::Entity* station : stations->Stations()) {
        if (HeldItems::Of(_mission, *station).empty())
            continue;
        player.Set<CInteracting>(station);
        player.Set<CState>(State::Busy);
        auto request = std::make_shared<RequestItemCommand>(station, &stationGroup, &player);
        if (swap) {
            // The product goes to the hands beyond their capacity, and the carried input starts the next
            // production in this same interaction.
            _dispatcher.Dispatch(*request, player);
            // The request has just left the group `Complete`. Resetting the group and its
            // production actions and then setting `Idle` lets the caller's state check pass, so
            // the next production can start.
            _groups.ResetGroup(stationGroup);
            for (ecs::Entity* action : _productionActions.ToArray())
                if (action->isEnabled() && GroupOf(*action) == &stationGroup)
                    _actions.Reset(*action);
            stationGroup.Set<CState>(State::Idle);
            return false;
        }
        if (handsFull)
            return false;
        // Here the items don't move yet; the hand-over happens when the queued step is processed.
        AddStep(player, std::move(request));
        return true;
    }
    return false;
}

void InteractionCommandProcessor::CalculateRuntimePriority(ecs::Entity& action) {
    const auto* preset = dynamic_cast<const ItemProductionActionRuntimeModel*>(PresetOf(action));
    if (!preset || !preset->Output())
        return;
    const app::DbEntityId& output = preset->Output()->Id();
    for (ecs::Entity* order : _openOrders.ToArray()) {
        if (!order->isEnabled())
            continue;
        const ItemList missing = order->Get<CMissingItems>(ItemList{});
        // Matched by id, while the carried items above are matched by pointer. With a preset
        // priority of 10, a direct need gives -990 and a need further down the chain gives -490.
        const bool direct = std::ranges::any_of(
            missing, [&](const ItemRuntimeModel* item) { return item && item->Id() == output; });
        if (direct) {
            action.Set<CActionPriority>(preset->Priority() - 1000);
            return;
        }
        const bool inChain = std::ranges::any_of(missing, [&](const ItemRuntimeModel* item) {
            return item && std::ranges::find(item->ProductionHierarchy(), output) !=
                               item->ProductionHierarchy().end();
        });
        // The first order that needs the output either way decides, even if a later order needs it
        // directly.
        if (inChain) {
            action.Set<CActionPriority>(preset->Priority() - 500);
            return;
        }
        // Puts back the plain priority before the next order is examined, so a lead from an
        // earlier tap doesn't persist.
        action.Set<CActionPriority>(preset->Priority());
    }
}

void RequestItemCommandProcessor::DoProcess(const RequestItemCommand& command, ecs::Entity&) {
    ecs::Entity* station = command.Station();
    ecs::Entity* group = command.Group();
    if (!station || !station->isEnabled() || !group || !group->isEnabled())
        return;
    if (station->Has<CCustomer>())
        _signals.Fire(OrderPaidSignal{group});
    // The pending expiry is dropped while the items are still on the station, before they change
    // hands.
    ItemExpiry::DropPending(*group, *station);
    // Without an enabled target the items stay where they are, yet the group is still completed.
    if (ecs::Entity* target = command.Target(); target && target->isEnabled())
        for (ecs::Entity* item : HeldItems::Of(_mission, *station))
            HeldItems::HandOver(*item, *target);
    // Set last, so whatever reacts to the state finds the items already handed over.
    group->Set<CState>(State::Complete);
}

void ItemTransferCommandProcessor::DoProcess(const ItemsDumpCommand& command, ecs::Entity& player) {
    // The target is checked before anything moves, so the player keeps the items if it is gone or
    // disabled.
    ecs::Entity* target = command.Target();
    if (!target || !target->isEnabled())
        return;
    for (ecs::Entity* item : HeldItems::Of(_mission, player))
        HeldItems::HandOver(*item, *target);
}

} // namespace game
