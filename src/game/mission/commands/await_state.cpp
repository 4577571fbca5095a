/*
 * Holds the player at a station until its group reaches the wanted state. The processor writes the
 * wait into the player's components, the system polls it, and the signal leads back to
 * `OnStationDone`, so the two classes share no fields.
 */
#include "game/mission/commands/await_state.hpp"

#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/log.hpp"

namespace game {

void AwaitStateCommandProcessor::DoProcess(const AwaitStateCommand& command, ecs::Entity& player) {
    player.Set<CState>(State::Interacting);
    player.Set<CAwaitingStation>(StationAwaitInfo(command.Group(), command.TargetState()));
}

void AwaitStateCommandProcessor::OnStationDone(const StationReadySignal& signal) {
    // `Busy`, not `Idle`: the interaction queue runs again, while the main queue stays shut until
    // the interaction ends.
    if (signal.Provider && signal.Provider->isEnabled())
        signal.Provider->Set<CState>(State::Busy);
}

AwaitStateSystem::AwaitStateSystem(MissionContext& mission, runtime::di::SignalBus& signals)
    : _waiting(mission.AllOf<CPlayer, CAwaitingStation>())
    , _signals(signals)
    , _walk("AwaitStateSystem", 4) {}

void AwaitStateSystem::Execute() {
    _walk.Each(_waiting, [&](ecs::Entity& player) {
        const auto* awaiting = player.Get<CAwaitingStation>();
        if (!awaiting)
            return;
        ecs::Entity* target = awaiting->Value.Target();
        // A vanished group ends the wait too, since its state could no longer change and release
        // the player.
        const bool gone = !target || !target->isEnabled();
        if (gone)
            runtime::Log::Warning("The awaited group is gone; the player goes on");
        else if (target->Get<CState>(State::Idle) != awaiting->Value.TargetState())
            return;
        // Removed before the signal, so a new wait set by a handler is not wiped.
        player.Remove<CAwaitingStation>();
        _signals.Fire(StationReadySignal{gone ? nullptr : target, &player});
    });
}

} // namespace game
