/*
 * Latches a shared flag when the controller reports a stopped mission, then runs the optional
 * callback.
 */
#include "game/tutorial/actions/mission_state/mission_end_watch.hpp"

#include "game/mission/api/mission_runtime_model.hpp"
#include "runtime/errors.hpp"

namespace game {

MissionEndWatch::MissionEndWatch(IPlayMissionController* controller, std::function<void()> onEnded) {
    if (!controller)
        return;
    _connection =
        controller->StartedChanged().Subscribe([controller, ended = _ended, onEnded = std::move(onEnded)]() {
            if (*ended || controller->IsStarted())
                return;
            *ended = true;
            // The flag is already set, so a nested notification returns early. Calling through a
            // local copy keeps the callback alive while it runs.
            if (auto callback = onEnded)
                callback();
        });
}

void MissionEndWatch::ThrowIfEnded(const std::string& what) const {
    if (*_ended)
        ThrowMissionEnded(what);
}

void ThrowMissionEnded(const std::string& what) {
    throw runtime::InvalidOperationException("The mission ended while waiting for " + what);
}

} // namespace game
