// The player waiting at a station for its group to reach a state. The processor makes the player
// `Interacting` and records what it awaits; the system, once a frame, releases each player whose group
// has reached that state by raising `StationReadySignal`; the signal's handler makes the player `Busy`,
// so the interaction's next step runs on the next pass of the interaction queue.
#pragma once

#include "ecs/systems.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/shell/api/retained_walk.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}
namespace runtime::di {
class SignalBus;
}

namespace game {

class MissionContext;
struct StationReadySignal;

class AwaitStateCommandProcessor final : public BaseCommandProcessor<AwaitStateCommand> {
public:
    /// Handler of `StationReadySignal`: the waiting player goes on.
    void OnStationDone(const StationReadySignal& signal);

protected:
    void DoProcess(const AwaitStateCommand& command, ecs::Entity& player) override;
};

class AwaitStateSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, runtime::di::SignalBus&>;
    AwaitStateSystem(MissionContext& mission, runtime::di::SignalBus& signals);
    void Execute() override;

private:
    ecs::Group& _waiting;
    runtime::di::SignalBus& _signals;
    RetainedWalk _walk;
};

} // namespace game
