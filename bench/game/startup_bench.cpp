// Start-up cost: from an empty process state (types registered, an off-screen window and context made)
// to the first screen taking input (on a new profile the consent screen, else the first location),
// with the game's own content. The host's clock is stepped, so
// the loader's fixed real-time waits cost no wall time here; what is measured is the work. The budget
// is 0.5 s.
#include "engine/app/headless_host.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/shell/startup/game_startup.hpp"
#include "game/shell/states/game_states.hpp"
#include "main/catalogue.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <benchmark/benchmark.h>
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
    int frames = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        runtime::TypeRegistry registry;
        runtime::TypeRegistry::SetCurrent(&registry);
        petal::RegisterAllTypes(registry);
        {
            engine::HeadlessHost host(engine::HeadlessOptions{.width = 1280, .height = 720});
            game::GameStartup startup(host.App(), game::StartupOptions{.contentFolder = PETAL_GAME_CONTENT,
                                                                       .dataFolder = data.string()});
            auto machine = startup.Container().Resolve<game::GameStateMachine>();
            auto screens = startup.Container().Resolve<ui::IScreenManager>();
            const auto consentShown = [&] {
                return ui::ScreenManagerExtensions::IsOnTop<game::GDPRScreen>(*screens) &&
                       screens->TopScreen()->State() == ui::ScreenState::Visible;
            };
            frames = 0;
            const bool reached = host.StepUntil(
                [&] {
                    ++frames;
                    return consentShown() || machine->IsActive<game::PlayLocationGameState>() ||
                           startup.Failure();
                },
                600);
            if (!reached || startup.Failure()) {
                state.SkipWithError(startup.Failure().value_or("the first location was not reached").c_str());
                break;
            }
            state.PauseTiming(); // tear-down is not start-up
        }
        runtime::TypeRegistry::SetCurrent(nullptr);
        state.ResumeTiming();
    }
    fs::remove_all(data);
    state.counters["frames"] = frames;
    state.counters["budget_ms"] = 500;
}
BENCHMARK(BM_StartupToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
