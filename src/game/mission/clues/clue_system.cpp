/*
 * Measures how long payments have waited and how long the player has been idle, and past the
 * configured limits points the hand at a counter or a station. The two waits are kept in
 * `CClueTimer` on two carrier entities that `Initialize` creates, so it must run before `Execute`.
 * Both hints share one lifetime countdown on the mission context, which keeps them from being
 * shown together. Showing a hint marks its carrier with `CActiveClue`; `ClueDisposalSystem`
 * removes that mark and hides the hand.
 */
#include "game/mission/clues/clue_system.hpp"

#include "ecs/entity.hpp"
#include "engine/scene/transform.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/stations/action_processor.hpp"
#include "game/mission/stations/held_items.hpp"
#include "game/mission/stations/order_priority_calculator.hpp"
#include "game/mission/stations/simple_action_processors.hpp"
#include "game/mission_view/api/context_clue_controller.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

namespace game {

namespace {

// A missing component, a null buffer and a buffer with no commands all count as empty.
bool IsEmpty(const ecs::Entity& player, bool interaction) {
    const std::shared_ptr<ICommandBuffer>* queue = nullptr;
    if (interaction) {
        if (const auto* c = player.Get<CInteractionCommandBuffer>())
            queue = &c->Value;
    } else if (const auto* c = player.Get<CCommandBuffer>()) {
        queue = &c->Value;
    }
    return !queue || !*queue || (*queue)->Count() == 0;
}

ecs::Entity* StationOf(const ecs::Entity& action) {
    const auto* ref = action.Get<CActionStationRef>();
    return ref ? ref->GetValue() : nullptr;
}

// Null for an action whose preset is not an item production, so callers must test it.
const ItemProductionActionRuntimeModel* RecipeOf(const ecs::Entity& action) {
    return dynamic_cast<const ItemProductionActionRuntimeModel*>(PresetOf(action));
}

} // namespace

ClueSystem::ClueSystem(GameContext& game, MissionContext& mission, VisualContext&,
                       IContextClueController& hand, const ClientConfig& config,
                       IPlayLocationController& location, IMissionData& missionData)
    : _game(game)
    , _mission(mission)
    , _hand(hand)
    , _config(config)
    , _location(location)
    , _missionData(missionData)
    , _waitingPayments(mission.AllOf<CCustomer, CGroup, CCollectingPayment>())
    , _producing(mission.AllOf<CItemInProduction>())
    , _players(mission.AllOf<CPlayer>())
    , _counters(mission.AllOf<CCustomerAction>())
    , _productions(mission.AllOf<CProductionAction, CMissingItems>())
    , _trays(mission.AllOf<CTrayAction>())
    , _trashCans(mission.AllOf<CTrashAction>())
    , _items(mission.AllOf<CItem>()) {}

void ClueSystem::Initialize() {
    _countsDiscarded = TrashcanActionProcessor::CountsDiscardedItems(_missionData);
    // Read once here: a later change of the switch reaches `Execute` only through another
    // `Initialize`.
    _on = _location.IsClueSystemOn();
    // Runs even with hints off, so a counter without a usable node throws at the start of the
    // mission and not in the middle of play.
    _topmostCounter = FindTopmostCounter();
    // Created only when absent, so that initializing again does not leave two carriers of one
    // kind.
    if (!_mission.GetSingleEntity<CProductionClue>())
        _mission.CreateEntity().Add<CProductionClue>();
    if (!_mission.GetSingleEntity<CPaymentClue>())
        _mission.CreateEntity().Add<CPaymentClue>();
    _hand.HideClue();
}

void ClueSystem::Execute() {
    if (!_on)
        return;
    ecs::Entity* production = _mission.GetSingleEntity<CProductionClue>();
    ecs::Entity* payment = _mission.GetSingleEntity<CPaymentClue>();
    // A tutorial drops both waits, so they start from zero afterwards. Removing the lifetime
    // countdown also makes `ClueDisposalSystem` end a hint that is on screen.
    if (_game.Has<CTutorialActive>()) {
        if (production)
            production->Remove<CClueTimer>();
        if (payment)
            payment->Remove<CClueTimer>();
        if (_mission.Has<CClueLifetimeTimer>())
            _mission.Remove<CClueLifetimeTimer>();
        return;
    }
    const float tick = _mission.Get<CTick>(0.0f);
    // Payment goes first: if it shows its hint in this tick, the new lifetime countdown makes the
    // production update see the player as not idle.
    UpdatePaymentHint(tick);
    UpdateProductionHint(tick);
}

void ClueSystem::UpdatePaymentHint(float tick) {
    ecs::Entity* carrier = _mission.GetSingleEntity<CPaymentClue>();
    if (!carrier)
        return;
    if (_waitingPayments.count() == 0) {
        carrier->Remove<CClueTimer>();
        return;
    }
    // A hint on screen pauses this wait but does not reset it: with 3 seconds gathered when a
    // production hint appears, counting goes on from 3 once that hint has ended.
    if (!_mission.Has<CClueLifetimeTimer>())
        carrier->Set<CClueTimer>(carrier->Get<CClueTimer>(0.0f) + tick);
    // The wait is cleared before the attempt, so if no counter can be found the next try comes
    // only after another full wait.
    if (carrier->Get<CClueTimer>(0.0f) > _config.PaymentPendingClueTimerSec) {
        carrier->Remove<CClueTimer>();
        ShowPaymentSwipe();
    }
}

void ClueSystem::UpdateProductionHint(float tick) {
    ecs::Entity* carrier = _mission.GetSingleEntity<CProductionClue>();
    const auto players = _players.ToArray();
    if (!carrier || players.size() == 0)
        return;
    ecs::Entity& player = *players[0];
    // Idle means both command queues are empty, nothing is being produced and no hint is on
    // screen. Unlike the payment wait, this one starts over after any interruption.
    const bool idle = IsEmpty(player, false) && IsEmpty(player, true) && _producing.count() == 0 &&
                      !_mission.Has<CClueLifetimeTimer>();
    if (!idle) {
        carrier->Remove<CClueTimer>();
        return;
    }
    const float waited = carrier->Get<CClueTimer>(0.0f) + tick;
    carrier->Set<CClueTimer>(waited);
    // The limit itself is not enough: with a limit of 10, a wait of exactly 10 returns here and
    // the next tick goes on to select.
    if (waited <= _config.ProdClueInactiveTimerSec)
        return;
    // When no decision was reached the timer stays above the limit, so the selection is tried
    // again on the next idle tick.
    if (SelectStation(player))
        carrier->Remove<CClueTimer>();
}

// Picks the station for the player's next useful step: use what is carried, else fetch a useful
// item that lies about, else start a chain, and with full hands put something down. True means the
// wait starts over, even when no hint could be shown; false means ask again on the next tick.
bool ClueSystem::SelectStation(ecs::Entity& player) {
    const ClueSystemPriorityCalculator calculator(_mission);
    const auto held = HeldItems::ModelsOf(_mission, player);
    ecs::Entity* target = nullptr;

    if (const auto order = calculator.TryGetOrder(held)) {
        // Deliver the carried item, or take it one step further along its chain.
        target = order->Customer
                     ? order->Customer
                     : (order->MissingFromHierarchy ? SelectAction(*order->MissingFromHierarchy) : nullptr);
        // The failed search has been logged by `SelectAction`; returning true spaces such errors
        // by a full wait instead of one each tick.
        if (!target)
            return true;
    } else if (static_cast<int>(held.size()) < _config.PlayerMaxCapacity) {
        std::vector<const ItemRuntimeModel*> lying;
        const auto items = _items.ToArray();
        for (ecs::Entity* item : items)
            if (const ItemRuntimeModel* model = item->Get<CItem>(nullptr))
                lying.push_back(model);
        if (const auto found = calculator.TryGetOrder(lying)) {
            // Pick up the useful item from the station that holds it.
            ecs::Entity* station = nullptr;
            // Only the first item of the matching model is looked at. If no station holds it,
            // `station` stays null and no hint is shown this time.
            for (ecs::Entity* item : items)
                if (item->Get<CItem>(nullptr) == found->OriginalItem) {
                    if (const auto* holder = item->Get<CStationRef>())
                        station = holder->GetValue();
                    break;
                }
            if (station) {
                // A tray on that station is preferred; its production action is the fallback.
                target = FirstActionOf(_trays, *station);
                if (!target)
                    target = FirstActionOf(_productions, *station);
            }
            if (!target)
                return true;
        } else {
            // Start the most urgent chain at its raw item. Orders for items that no station makes are
            // passed over: nothing can be started for them.
            const auto first = calculator.TryGetMostSignificantOrder(
                [this](const app::DbEntityId& id) { return FindProduction(id) != nullptr; });
            // With no orders at all the result is false, so the first order to arrive can get a
            // hint at once. Orders that exist but cannot be started give true and cost a full
            // wait.
            if (!first)
                return !calculator.Orders().empty();
            target = SelectAction(*first->MissingFromHierarchy);
            if (!target)
                return true;
        }
    } else {
        // Full hands: put something down.
        for (ecs::Entity* tray : _trays.ToArray()) {
            ecs::Entity* station = StationOf(*tray);
            // Only a tray whose station holds nothing can take the item.
            if (station && HeldItems::Of(_mission, *station).empty()) {
                target = tray;
                break;
            }
        }
        if (!target) {
            // Where discarded items count, the player is not sent to the trash can. False keeps
            // the wait, so a tray that becomes free gets its hint on the next idle tick.
            if (_countsDiscarded)
                return false;
            const auto cans = _trashCans.ToArray();
            if (cans.size() == 0) {
                runtime::Log::Error("Tried to display clue of type: TrashcanActionRuntimeModel action but "
                                    "found no CTrashAction components present!");
                return true;
            }
            target = cans[0];
        }
    }
    // Every branch above has either returned or set a target.
    ShowStationTap(*target);
    return true;
}

// Returns the first match in group order and stays silent on a miss, because `SelectStation` also
// uses it to test which items can be made at all.
ecs::Entity* ClueSystem::FindProduction(const app::DbEntityId& output) const {
    for (ecs::Entity* action : _productions.ToArray())
        if (const auto* recipe = RecipeOf(*action);
            recipe && recipe->Output() && recipe->Output()->Id() == output)
            return action;
    return nullptr;
}

// For callers that expect a station to exist: a miss is logged, but they still have to handle the
// null.
ecs::Entity* ClueSystem::SelectAction(const app::DbEntityId& output) const {
    ecs::Entity* action = FindProduction(output);
    if (!action)
        runtime::Log::Error("Could not find a station with output #" + output.ToString() +
                            ". This should not happen!");
    return action;
}

ecs::Entity* ClueSystem::FirstActionOf(ecs::Group& actions, const ecs::Entity& station) const {
    for (ecs::Entity* action : actions.ToArray())
        if (StationOf(*action) == &station)
            return action;
    return nullptr;
}

void ClueSystem::ShowPaymentSwipe() {
    // The counter found at the start is reused; the search is repeated only when the stored
    // reference yields no node.
    if (!_topmostCounter.Get())
        _topmostCounter = FindTopmostCounter();
    engine::Transform* counter = _topmostCounter.Get();
    ecs::Entity* carrier = _mission.GetSingleEntity<CPaymentClue>();
    if (!counter || !carrier)
        return;
    const engine::Vector3 at = counter->Position();
    _hand.ShowSwipe(engine::Vector2{at.x, at.y} + SwipeOffset);
    // A swipe has no target action, so the mark holds null. `ClueDisposalSystem` reads the target
    // of the production carrier only.
    carrier->Set<CActiveClue>(nullptr);
    StartLifetime();
}

void ClueSystem::ShowStationTap(ecs::Entity& action) {
    // Comes first because it can throw: the hand, the mark and the countdown are then still
    // untouched.
    const engine::Vector2 at = GetStationTransform(action, std::nullopt);
    _hand.ShowTap(at);
    // The action is stored so that `ClueDisposalSystem` can tell when this very target is no
    // longer worth pointing at.
    if (ecs::Entity* carrier = _mission.GetSingleEntity<CProductionClue>())
        carrier->Set<CActiveClue>(&action);
    StartLifetime();
}

// Both update methods get here only while no lifetime countdown exists, so `Add` does not meet an
// earlier one.
void ClueSystem::StartLifetime() {
    auto& timer = _mission.Add<CClueLifetimeTimer>();
    timer.Current = _config.ClueLifetimeSec;
    timer.Max = _config.ClueLifetimeSec;
    // The component has to disappear when time runs out, since its absence is what
    // `ClueDisposalSystem` takes as the end of the hint.
    timer.RemoveOnComplete = true;
    // The fields were written after `Add`, so the commit announces the filled-in values. It also
    // reports a removal, which is why `OnLifetimeGone` checks that the countdown is really gone.
    _mission.CommitChanges<CClueLifetimeTimer>();
}

namespace {

// Looks for the station's hint node for the given state, or for the group's current state when
// none is given, with `Idle` if there is no group or state. Without such a node it falls back to
// the station's own transform, and the result is null if that is missing too.
engine::Transform* ClueNodeOf(const ecs::Entity& action, std::optional<State> state) {
    const ecs::Entity* station = StationOf(action);
    if (auto* clue = VisualContext::FirstOrDefault<VClueTransformRef, IClueRefEcsComponent*>(station)) {
        if (!state) {
            const auto* groupRef = action.Get<CActionGroupRef>();
            const ecs::Entity* group = groupRef ? groupRef->GetValue() : nullptr;
            state = group ? group->Get<CState>(State::Idle) : State::Idle;
        }
        if (engine::Transform* node = clue->GetClueRef(*state))
            return node;
    }
    return VisualContext::FirstOrDefault<VTransform, engine::Transform*>(station);
}

// Each link from action to station, group and model may be the one that is missing, so each is
// tested and printed as "?" instead of failing while the message is built.
[[noreturn]] void ThrowNoClueNode(const ecs::Entity& action, std::optional<State> state) {
    const ecs::Entity* station = StationOf(action);
    const auto* groupRef = action.Get<CActionGroupRef>();
    const ecs::Entity* group = groupRef ? groupRef->GetValue() : nullptr;
    const StationRuntimeModel* stationModel = station ? station->Get<CStation>(nullptr) : nullptr;
    const GroupRuntimeModel* groupModel = group ? group->Get<CGroup>(nullptr) : nullptr;
    const IActionRuntimeModel* preset = PresetOf(action);
    std::string message = "Failed to find a clue reference transform as a backup for action: ";
    message += preset ? PresetTypeName(*preset) : std::string("?");
    message += ", station: " + (stationModel ? stationModel->Id().ToString() : std::string("?")) + ", ";
    message += "group: " + (groupModel ? groupModel->Id().ToString() : std::string("?"));
    message += ". Entity: " + std::to_string(action.creationIndex());
    message += ". The station's scene object needs a transform view, or a hint node that is shown in the ";
    message += (state ? StateName(*state) : std::string("group's current")) + " state";
    // An empty `state` compares unequal to `State::Ready`, so the plain ending is used for it.
    message += state == State::Ready ? " (every counter is measured at the start, hints on or off)." : ".";
    throw runtime::InvalidOperationException(message);
}

} // namespace

// Gives the node's x and y and drops z. It throws when neither a hint node nor a station transform
// exists, so callers need no check.
engine::Vector2 ClueSystem::GetStationTransform(const ecs::Entity& action, std::optional<State> state) {
    engine::Transform* node = ClueNodeOf(action, state);
    if (!node)
        ThrowNoClueNode(action, state);
    const engine::Vector3 at = node->Position();
    return {at.x, at.y};
}

// Finds the counter node with the greatest y. The comparison is strict, so of heights 2, 5 and 5
// the first 5 wins. Null comes back only when there are no counters, as a counter without a node
// throws.
engine::Transform* ClueSystem::FindTopmostCounter() const {
    engine::Transform* best = nullptr;
    for (ecs::Entity* counter : _counters.ToArray()) {
        // Every counter is measured in the `Ready` state, whatever state its group is in now, so
        // the choice does not depend on which customers happen to be waiting.
        engine::Transform* node = ClueNodeOf(*counter, State::Ready);
        if (!node)
            ThrowNoClueNode(*counter, State::Ready);
        if (!best || node->Position().y > best->Position().y)
            best = node;
    }
    if (!best)
        runtime::Log::Error("Failed to find the topmost counter to display the Swipe Context Clue!");
    return best;
}

} // namespace game
