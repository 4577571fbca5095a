/*
 * Polls the counters and steers them through states, queued commands and one signal, leaving the
 * customer's own bookkeeping to the command processors. The tallies `generating` and `active` from
 * the first loop are the gate for the second, which raises them when it starts a customer. That
 * start travels as a queued command, becomes a timer on the counter, and returns as the arrival
 * signal once the timer is gone. `Initialize` must run before `Execute`: with the capacity still
 * 0, no customer would start.
 */
#include "game/mission/customers/customers_system.hpp"

#include "ecs/entity.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/customers/enum_text.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/signal_bus.hpp"
#include "runtime/errors.hpp"

#include <string>

namespace game {

namespace {

// Gives null for a missing link and for a disabled counter alike, so callers need one check for
// both.
ecs::Entity* CounterOf(const ecs::Entity& action) {
    const CActionGroupRef* ref = action.Get<CActionGroupRef>();
    ecs::Entity* counter = ref ? ref->GetValue() : nullptr;
    return counter && counter->isEnabled() ? counter : nullptr;
}

bool IsCounter(const ecs::Entity& counter, const char* id) {
    const CGroup* group = counter.Get<CGroup>();
    return group && group->Value && group->Value->Id() == app::DbEntityId(id);
}

} // namespace

CustomersSystem::CustomersSystem(MissionContext& mission, IMissionData& missionData,
                                 ITutorialController& tutorial, runtime::di::SignalBus& signals)
    : _mission(mission)
    , _missionData(missionData)
    , _tutorial(tutorial)
    , _signals(signals)
    , _actions(mission.AllOf<CCustomerAction, CActionGroupRef, CActionStationRef>())
    , _counters(mission.AllOf<CCustomer, CStationGroup>())
    , _walk("CustomersSystem", 8) {}

void CustomersSystem::Initialize() {
    _capacity = _missionData.Unique<MissionConfigModel>().CustomersCapacity;
}

void CustomersSystem::Execute() {
    // Both loops walk this one array, so component changes made on the way do not disturb the
    // iteration. That is also why each loop checks `isEnabled` again.
    const auto actions = _actions.ToArray();
    int generating = 0;
    int active = 0;

    for (ecs::Entity* action : actions) {
        ecs::Entity* counter = CounterOf(*action);
        if (!action->isEnabled() || !counter)
            continue;
        // A `Busy` counter adds to `active` once more in the switch. The gate is unaffected,
        // because a nonzero `generating` blocks a start by itself.
        if (counter->Has<CGeneratingCustomer>() && counter->Has<CTimer>()) {
            ++generating;
            ++active;
        }
        const State state = counter->Get<CState>(State::Idle);
        switch (state) {
        case State::Idle:
            // A counter whose customer has just been lost still takes a place for this run. With a
            // capacity of 1 it turns `Complete` now, but its next customer starts in a later run.
            ++active;
            if (!counter->Has<CTimeoutTimer>()) {
                const CMissingItems* missing = action->Get<CMissingItems>();
                // An absent or empty list means nothing was left to serve, so the counter is freed
                // without counting an abandoned customer.
                if (missing && !missing->Value.empty()) {
                    _mission.Change<CPassedCustomers>(1);
                    _mission.Change<CAbandonedCustomers>(1);
                    if (ecs::Entity* station = action->Get<CActionStationRef>()->GetValue())
                        station->Add<CDisplayCustomerOrderFailed>();
                    action->Remove<CActionEnabled>(); // the customer is gone: nothing more is handed in
                }
                counter->Set<CState>(State::Complete);
            }
            break;
        case State::Busy:
            ++active;
            break;
        case State::Ready:
        case State::Complete:
        case State::Disabled:
            break;
        default:
            throw runtime::InvalidOperationException("Customer system - unknown state " + EnumText(state));
        }
    }

    const bool tutorialStep = _tutorial.HasActiveStep();
    for (ecs::Entity* action : actions) {
        ecs::Entity* counter = CounterOf(*action);
        if (!action->isEnabled() || !counter)
            continue;
        if (tutorialStep && !IsCounter(*counter, TutorialCounterId))
            continue;
        if (counter->Get<CState>(State::Idle) != State::Complete || generating != 0 || active >= _capacity)
            continue;
        // The limit is compared with customers started, not served: with a limit of 10, the start
        // at a total of 9 is the last one.
        if (_mission.Has<CCustomersLimit>() &&
            _mission.GetInt<CTotalCustomersCount>() >= _mission.GetInt<CCustomersLimit>())
            continue;
        _mission.Change<CTotalCustomersCount>(1);
        if (const CCommandBuffer* queue = counter->Get<CCommandBuffer>(); queue && queue->Value) {
            queue->Value->Add(std::make_shared<GenerateCustomerCommand>());
            // The command went into the buffer object behind the component, so the change has to
            // be announced explicitly.
            counter->CommitChanges<CCommandBuffer>();
        }
        ++active;
        ++generating;
        // The queued command has to turn the counter `Busy` before the next run; an `Idle` counter
        // without a patience countdown would fall back to `Complete` there.
        counter->Set<CState>(State::Idle);
    }

    // The marker without its timer means the walk is over. The signal's handler removes the
    // marker, which keeps the arrival from being raised again on the next run.
    _walk.Each(_counters, [&](ecs::Entity& counter) {
        if (counter.Has<CGeneratingCustomer>() && !counter.Has<CTimer>())
            _signals.Fire(CustomerGeneratedSignal{&counter});
    });
}

} // namespace game
