// The game's start-up component: it gives the frame loop what the game needs (the content's asset
// system, the scene loader, the shared text services, the scene renderer as a draw hook), builds the
// entry scene and, through `RootInstaller`, the application container, which starts the state chain.
//
// A failure while building is thrown to the caller. A state change that fails later ends the run:
// `Failure()` then holds one line naming the state and the cause, and the application is asked to
// quit, so the loader never stays on screen.
#pragma once

#include "app/native/debug_console.hpp"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class IDeviceClock;
class ISteadyClock;
class Application;
} // namespace engine
namespace runtime::di {
class Container;
}

namespace game {

struct StartupOptions {
    /// The folder the content build wrote (with its manifest.json).
    std::string contentFolder;
    /// Where saves go.
    std::string dataFolder;
    /// Keep information lines in the log.
    bool verbose = false;
    /// The device's wall clock and the steady clock that the trusted time counts on; the system's
    /// when absent. A run on a stepped frame clock gives clocks that move with its frames.
    std::shared_ptr<engine::IDeviceClock> deviceClock;
    std::shared_ptr<const engine::ISteadyClock> steadyClock;
    /// The development tools of this run; none in normal play.
    app::DeveloperOptions developer;
};

class GameStartup {
public:
    /// `app` must outlive the start-up.
    GameStartup(engine::Application& app, StartupOptions options);
    ~GameStartup();
    GameStartup(const GameStartup&) = delete;
    GameStartup& operator=(const GameStartup&) = delete;

    /// "start-up failed in <state>: <cause>" once a state change failed.
    const std::optional<std::string>& Failure() const;
    runtime::di::Container& Container() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace game
