/*
 * Ends hints by two paths: a direct event subscription for the mission's end, and monitor
 * callbacks for hints whose reason is gone. `ClueSystem` sets `CActiveClue` and the lifetime
 * countdown; the callbacks here take them away. `OnTap`, `OnPaymentCollected` and
 * `OnActionsDisabled` meet in `Reset`, and its removal of the countdown is what brings
 * `OnLifetimeGone` to hide the hand.
 */
#include "game/mission/clues/clue_disposal_system.hpp"

#include "ecs/entity.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/stations/action_processor.hpp"
#include "game/mission_view/api/context_clue_controller.hpp"
#include "game/shell/api/game_contexts.hpp"

#include <algorithm>

namespace game {

ClueDisposalSystem::ClueDisposalSystem(MissionContext& mission, IContextClueController& hand, IMissionData&,
                                       IPlayLocationController& location)
    : _mission(mission)
    , _hand(hand)
    , _location(location)
    , _finished(mission.AllOf<CMissionFinished>())
    , _lifetime(mission.AllOf<CClueLifetimeTimer>())
    , _taps(mission.AllOf<CInteractionTapInput>())
    , _payments(mission.AllOf<CCollectingPayment>())
    , _enabled(mission.AllOf<CActionEnabled>())
    , _openOrders(mission.AllOf<CCustomerAction, CAction, CMissingItems, CActionEnabled>())
    , _activeClues(mission.AllOf<CActiveClue>()) {
    // Watching from construction on also catches a finish that comes before `Initialize`, whose
    // own call then changes nothing.
    WatchFinish();
}

void ClueDisposalSystem::Initialize() {
    WatchFinish();
}

// Keeps at most one subscription: a second one would hide the hand twice for one finish. After
// `TearDown` has disconnected it, the next call subscribes afresh.
void ClueDisposalSystem::WatchFinish() {
    if (_finishWatch.Connected())
        return;
    _finishWatch = _finished.OnEntityAdded.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&) { _hand.HideClue(); });
}

void ClueDisposalSystem::TearDown() {
    _hand.HideClue();
    _finishWatch.Disconnect();
}

std::vector<ecs::MonitorPtr> ClueDisposalSystem::Subscribe() {
    // The switch is read when the monitors are requested, not in the callbacks.
    if (!_location.IsClueSystemOn())
        return {};
    using ecs::GroupExtension::OnAdded;
    using ecs::GroupExtension::OnRemoved;
    return {OnRemoved(_lifetime, ecs::EventMonitorProcessor([this] { OnLifetimeGone(); })),
            OnAdded(_taps, ecs::EventMonitorProcessor([this] { OnTap(); })),
            OnRemoved(_payments, ecs::EventMonitorProcessor([this] { OnPaymentCollected(); })),
            OnRemoved(_enabled, ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& disabled) {
                          OnActionsDisabled(disabled);
                      }))};
}

void ClueDisposalSystem::OnLifetimeGone() {
    // A commit of the countdown reports a removal too: only its real absence ends the hint.
    if (_mission.Has<CClueLifetimeTimer>())
        return;
    _hand.HideClue();
    // Walks an array taken beforehand, since each removal takes an entity out of the group.
    for (ecs::Entity* entity : _activeClues.ToArray())
        entity->Remove<CActiveClue>();
}

void ClueDisposalSystem::OnTap() {
    ecs::Entity* carrier = _mission.GetSingleEntity<CProductionClue>();
    if (carrier && carrier->Has<CActiveClue>())
        Reset(*carrier);
}

void ClueDisposalSystem::OnPaymentCollected() {
    ecs::Entity* carrier = _mission.GetSingleEntity<CPaymentClue>();
    // The monitor fires for a removal of any payment, so with three waiting the first two
    // collections leave the count at 2 and 1 and the hint stays.
    if (carrier && carrier->Has<CActiveClue>() && _payments.count() == 0)
        Reset(*carrier);
}

void ClueDisposalSystem::OnActionsDisabled(const std::vector<ecs::Entity*>& disabled) {
    ecs::Entity* carrier = _mission.GetSingleEntity<CProductionClue>();
    if (!carrier || !carrier->Has<CActiveClue>())
        return;
    ecs::Entity* target = carrier->Get<CActiveClue>()->GetValue();
    // Without a target there is nothing left to test, so the hint ends.
    if (!target) {
        Reset(*carrier);
        return;
    }
    if (target->Has<CCustomerAction>()) {
        // Being in the list is not enough: a counter enabled again before this step runs has
        // `CActionEnabled` back and keeps its hint.
        const bool left = !target->Has<CActionEnabled>() &&
                          std::find(disabled.begin(), disabled.end(), target) != disabled.end();
        if (left)
            Reset(*carrier);
    } else if (target->Has<CProductionAction>() && !StillNeeded(*target)) {
        Reset(*carrier);
    }
}

// Tells whether an open order still wants this production's output, directly or as a step towards
// a missing item. If an order misses item 30 whose chain holds 10 and 20, a production of 20 is
// still needed and one of 40 is not. An action without a recipe or output counts as not needed.
bool ClueDisposalSystem::StillNeeded(const ecs::Entity& production) const {
    const auto* recipe = dynamic_cast<const ItemProductionActionRuntimeModel*>(PresetOf(production));
    const ItemRuntimeModel* output = recipe ? recipe->Output() : nullptr;
    if (!output)
        return false;
    for (ecs::Entity* order : _openOrders.ToArray()) {
        const ItemList missing = order->Get<CMissingItems>()->Value;
        for (const ItemRuntimeModel* item : missing) {
            if (!item)
                continue;
            if (item == output)
                return true;
            const auto& chain = item->ProductionHierarchy();
            if (std::find(chain.begin(), chain.end(), output->Id()) != chain.end())
                return true;
        }
    }
    return false;
}

// Does not touch the hand itself. The countdown may have run out already, hence the check before
// its removal.
void ClueDisposalSystem::Reset(ecs::Entity& carrier) {
    carrier.Remove<CActiveClue>();
    if (_mission.Has<CClueLifetimeTimer>())
        _mission.Remove<CClueLifetimeTimer>();
}

} // namespace game
