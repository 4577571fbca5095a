// The location screen's controller: what the play-location state hands control to. It lives in the
// location's container and is reached through a `WeakRef` holder that the location fills and empties.
#pragma once

#include "runtime/tasks/task.hpp"

namespace game {

class IPlayLocationController {
public:
    virtual ~IPlayLocationController() = default;
    /// The enter-location sequence: starts the location's features and shows its main screen.
    virtual runtime::Task<> OnEnterLocationAsync() = 0;
    /// Stops the location's features, removes its visual entities, saves and hides its screens.
    virtual runtime::Task<> OnExitLocationAsync() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    /// True from the end of the enter-location sequence until the location is left.
    virtual bool IsStarted() const { return false; }
    /// Whether the mission's context clues run in this location.
    virtual bool IsClueSystemOn() const = 0;
};

} // namespace game
