// Brings customers to the counters, once a frame, in three passes over the customer actions (in group
// order):
// 1. counts the customers on the way and those active (at a counter that is `Idle` or `Busy`; one
//    waiting to pay does not count). A counter `Idle` without a patience countdown has lost its
//    customer: when the order still missed items the customer is counted as abandoned and passed, its
//    station shows the failure and the action is disarmed; the counter becomes `Complete` either way.
// 2. starts at most one customer: at a `Complete` counter, while none is on the way, fewer than the
//    mission's `CustomersCapacity` are active and the customers limit (when set) is not reached. During
//    an active tutorial step only the counter "Counter1" is served. The counter becomes `Idle` with a
//    `GenerateCustomerCommand` queued.
// 3. a counter whose customer's arrival countdown is over raises `CustomerGeneratedSignal`.
// A counter in any other state is an `InvalidOperationException` "Customer system - unknown state {0}".
#pragma once

#include "ecs/systems.hpp"
#include "game/shell/api/retained_walk.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}
namespace runtime::di {
class SignalBus;
}

namespace game {

class IMissionData;
class ITutorialController;
class MissionContext;

class CustomersSystem final : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
public:
    /// The one counter served while a tutorial step runs.
    static constexpr const char* TutorialCounterId = "Counter1";

    using Inject =
        runtime::di::Inject<MissionContext&, IMissionData&, ITutorialController&, runtime::di::SignalBus&>;
    CustomersSystem(MissionContext& mission, IMissionData& missionData, ITutorialController& tutorial,
                    runtime::di::SignalBus& signals);

    /// Reads the mission's customer capacity.
    void Initialize() override;
    void Execute() override;

private:
    MissionContext& _mission;
    IMissionData& _missionData;
    ITutorialController& _tutorial;
    runtime::di::SignalBus& _signals;
    ecs::Group& _actions;
    ecs::Group& _counters;
    RetainedWalk _walk;
    int _capacity = 0;
};

} // namespace game
