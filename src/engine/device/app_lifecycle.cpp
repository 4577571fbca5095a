/*
 * Turns termination signals and direct calls into pause and quit events. The handler sets a flag
 * that PollSignals later takes, so listeners run in the frame loop and not inside a signal
 * handler.
 */
#include "engine/device/app_lifecycle.hpp"

#include "runtime/log.hpp"

#include <csignal>

namespace engine {

namespace {
// Written by the signal handler, read by the frame loop: the one shared flag a handler may touch.
volatile std::sig_atomic_t terminationSignal = 0;

extern "C" void OnTerminationSignal(int) {
    terminationSignal = 1;
}
} // namespace

void InstallTerminationSignalHandlers() {
    struct sigaction action{};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool TakeTerminationSignal() {
    if (!terminationSignal)
        return false;
    terminationSignal = 0;
    return true;
}

void AppLifecycle::SetPaused(bool paused) {
    if (_paused == paused)
        return;
    // Set before raising, so listeners see the new state and a repeated call from one of them
    // returns at once.
    _paused = paused;
    PauseChanged.Raise(paused);
}

void AppLifecycle::RequestQuit() {
    // Comes before the quit check, so a repeated request still pauses an application that has
    // resumed since.
    SetPaused(true);
    if (_quit)
        return;
    _quit = true;
    QuitRequested.Raise();
}

void AppLifecycle::PollSignals() {
    if (TakeTerminationSignal()) {
        runtime::Log::Info("[Lifecycle] Termination signal; pausing and quitting");
        RequestQuit();
    }
}

} // namespace engine
