// Start-up cost: from an empty process state (types registered, an off-screen window and context made)
// to the first screen taking input (on a new profile the consent screen, else the first location),
// with the game's own content. The host's clock is stepped, but every stepped frame is drawn and costs
// wall time, and the loader's fixed real-time waits (each table step's wait, the half-waits around
// them) last their stepped seconds. The figure held to the 0.5 s budget is the start less those waits:
// a frame that begins and ends with the same real-time waits pending does no work of its own and is
// counted apart, as "fixed_waits_ms"; a frame in which a wait ends counts as work, since what follows
// the wait runs in it. "total_ms" is the two together.
#include "engine/app/headless_host.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/shell/startup/game_startup.hpp"
#include "game/shell/states/game_states.hpp"
#include "main/catalogue.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void BM_StartupToFirstScreen(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("petal-bench-" + std::to_string(::getpid()));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    runtime::LogCapture quiet;
    using Clock = std::chrono::steady_clock;
    int frames = 0;
    int waitFrames = 0;
    double workSeconds = 0;
    double waitSeconds = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        const auto start = Clock::now();
        double waited = 0;
        runtime::TypeRegistry registry;
        runtime::TypeRegistry::SetCurrent(&registry);
        petal::RegisterAllTypes(registry);
        {
            engine::HeadlessHost host(engine::HeadlessOptions{.width = 1280, .height = 720});
            game::GameStartup startup(host.App(), game::StartupOptions{.contentFolder = PETAL_GAME_CONTENT,
                                                                       .dataFolder = data.string()});
            auto machine = startup.Container().Resolve<game::GameStateMachine>();
            auto screens = startup.Container().Resolve<ui::IScreenManager>();
            const runtime::FrameScheduler& scheduler = host.App().Scheduler();
            const auto pendingWaits = [&] {
                return scheduler.PendingCount(runtime::FrameScheduler::WaitKind::Realtime);
            };
            const auto reached = [&] {
                const bool consentShown = ui::ScreenManagerExtensions::IsOnTop<game::GDPRScreen>(*screens) &&
                                          screens->TopScreen()->State() == ui::ScreenState::Visible;
                return consentShown || machine->IsActive<game::PlayLocationGameState>() ||
                       startup.Failure().has_value();
            };
            frames = 0;
            waitFrames = 0;
            while (!reached() && frames < 600) {
                const std::size_t before = pendingWaits();
                const auto frameStart = Clock::now();
                host.Step(1);
                ++frames;
                if (before > 0 && pendingWaits() == before) {
                    waited += std::chrono::duration<double>(Clock::now() - frameStart).count();
                    ++waitFrames;
                }
            }
            if (!reached() || startup.Failure()) {
                state.SkipWithError(startup.Failure().value_or("the first location was not reached").c_str());
                break;
            }
            const double total = std::chrono::duration<double>(Clock::now() - start).count();
            state.SetIterationTime(total - waited);
            workSeconds += total - waited;
            waitSeconds += waited;
        } // tear-down is not start-up: it runs after the times are taken
        runtime::TypeRegistry::SetCurrent(nullptr);
    }
    fs::remove_all(data);
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    state.counters["wait_frames"] = waitFrames;
    state.counters["fixed_waits_ms"] = runs > 0 ? 1000 * waitSeconds / runs : 0;
    state.counters["total_ms"] = runs > 0 ? 1000 * (workSeconds + waitSeconds) / runs : 0;
    state.counters["budget_ms"] = 500;
}
BENCHMARK(BM_StartupToFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
