// The application's pause and quit, as the frame loop sees them. The game saves only when it is
// paused, so every way of ending the run (closing the window, a termination signal, the system ending
// the app) pauses first and then asks to quit. Minimising pauses; restoring resumes.
#pragma once

#include "runtime/event.hpp"

namespace engine {

class AppLifecycle {
public:
    /// Raised with true when the application pauses and false when it resumes; only on a change.
    runtime::Event<bool> PauseChanged;
    /// Raised once, after the pause, when the run should end.
    runtime::Event<> QuitRequested;

    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Pauses (when not paused), then raises `QuitRequested` the first time.
    void RequestQuit();
    bool IsQuitRequested() const { return _quit; }
    /// Turns a termination signal caught since the last call into `RequestQuit`; call once a frame.
    void PollSignals();

private:
    bool _paused = false;
    bool _quit = false;
};

/// Catches SIGINT and SIGTERM: the handler only sets a flag, which `PollSignals` picks up. Install it
/// after SDL starts, so that it replaces SDL's own handlers.
void InstallTerminationSignalHandlers();
/// Whether a termination signal arrived since the last call; clears it.
bool TakeTerminationSignal();

} // namespace engine
