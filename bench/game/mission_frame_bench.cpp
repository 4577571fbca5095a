// The busiest mission frame of the real game: the last mission of the first location with every station
// open and every upgrade at its top level, driven by taps into a busy state (a customer at every
// counter, the florist carrying, a station at work; the round of taps keeps the pots, the watering can
// and every table in use too). Three figures, each beside its budget:
//  - MissionFrameUpdate: one frame with drawing off (logic, views, interface), median and 99th
//    percentile of the frames measured;
//  - MissionFrameDrawn: the same frame drawn at 1280x720, with its draw calls;
//  - heap allocations of a frame in which nothing starts or ends (no tap in it or the two before, no
//    customer or item came or went; the median and the least of them).
// The host's clock is stepped, so no frame waits for real time; the taps that keep the shop busy fall
// between measured frames.
#include "../engine/allocation_counter.hpp"
#include "engine/app/headless_host.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/location/api/location_components.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/startup/game_startup.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/states/game_states.hpp"
#include "main/catalogue.hpp"
#include "runtime/di/container.hpp"
#include "runtime/di/weak_ref.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int BusiestMissionIndex = 19; // the location's last mission

/// The game, off screen, in the busiest mission.
class BusyShop {
public:
    explicit BusyShop(bool drawing)
        : _data(fs::temp_directory_path() / ("petal-bench-mission-" + std::to_string(::getpid()))) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::remove_all(_data);
        runtime::TypeRegistry::SetCurrent(&_registry);
        petal::RegisterAllTypes(_registry);
        _host = std::make_unique<engine::HeadlessHost>(
            engine::HeadlessOptions{.width = 1280, .height = 720, .drawing = drawing});
        _startup = std::make_unique<game::GameStartup>(
            _host->App(),
            game::StartupOptions{.contentFolder = PETAL_GAME_CONTENT, .dataFolder = _data.string()});
    }
    ~BusyShop() {
        _startup.reset();
        _host.reset();
        ecs::Contexts::DestroyInstance();
        runtime::TypeRegistry::SetCurrent(nullptr);
        fs::remove_all(_data);
    }

    engine::HeadlessHost& Host() { return *_host; }
    game::MissionContext& Mission() { return Contexts().Mission(); }

    /// Into the busiest mission with every upgrade at its top; the failure's text otherwise.
    std::optional<std::string> Enter() {
        auto& screens = *_startup->Container().Resolve<ui::IScreenManager>();
        auto& machine = *_startup->Container().Resolve<game::GameStateMachine>();
        const auto until = [&](const std::function<bool()>& done, int frames) {
            return _host->StepUntil([&] { return done() || _startup->Failure(); }, frames) && done();
        };
        if (!until(
                [&] {
                    return ui::ScreenManagerExtensions::IsOnTop<game::GDPRScreen>(screens) &&
                           screens.TopScreen()->State() == ui::ScreenState::Visible;
                },
                600))
            return _startup->Failure().value_or("no consent screen");
        _host->Tap("UiRoot/GDPR/Popup/Accept");
        auto& loader = *_startup->Container().Resolve<game::LoaderController>();
        if (!until([&] { return machine.IsActive<game::PlayLocationGameState>() && !loader.LoaderVisible(); },
                   900))
            return _startup->Failure().value_or("no location");

        auto& gameContext = Contexts().Game();
        gameContext.Set<game::CCurrentMissionIndex>(BusiestMissionIndex);
        for (ecs::Entity* upgrade : gameContext.AllOf<game::CUpgrade, game::CUpgradeLvl>().ToArray()) {
            upgrade->Set<game::CUpgradeLvl>(upgrade->Get<game::CUpgrade>()->Value->MaxLevel());
            upgrade->SetFlag<game::CUpgradeLocked>(false);
        }

        // The location's last mission is a hard one: its briefing plays through the hard button.
        for (const char* path : {"UiRoot/LocationMain/Play", "UiRoot/Briefing/Window/PlayHard"})
            if (!TapWhenThere(path))
                return _startup->Failure().value_or(std::string("no ") + path);
        auto controller = _startup->Container().Resolve<runtime::di::WeakRef<game::IPlayMissionController>>();
        if (!until(
                [&] {
                    return machine.IsActive<game::PlayMissionGameState>() && controller->Get() &&
                           controller->Get()->IsStarted();
                },
                1200))
            return _startup->Failure().value_or("the mission did not start");
        return std::nullopt;
    }

    /// One tap of the round that keeps every station and counter at work (two frames).
    void TapNext() {
        static constexpr std::array<const char*, 14> Round{
            "MissionArea/Roses",    "MissionArea/Wrap",        "MissionArea/Pot1",
            "MissionArea/Tulips",   "MissionArea/Ribbon",      "MissionArea/Counter1",
            "MissionArea/Pot2",     "MissionArea/Cornflowers", "MissionArea/Balloons",
            "MissionArea/Counter2", "MissionArea/WateringCan", "MissionArea/Wrap",
            "MissionArea/Tray",     "MissionArea/Counter3"};
        _host->Tap(Round[_next++ % Round.size()]);
    }

    /// A customer at every counter, something in the florist's hands and a station at work.
    bool Busy() {
        auto& world = _host->GetWorld();
        for (const char* bubble :
             {"MissionArea/Counter1/Customer/Bubble", "MissionArea/Counter2/Customer/Bubble",
              "MissionArea/Counter3/Customer/Bubble"}) {
            const auto* object = world.Find(bubble);
            if (!object || !object->ActiveInHierarchy())
                return false;
        }
        bool carrying = false;
        for (const char* hand :
             {"MissionArea/Florist/Root/Body/ArmL/Hand", "MissionArea/Florist/Root/Body/ArmR/Hand"})
            if (const auto* object = world.Find(hand))
                carrying = carrying || object->GetTransform().ChildCount() > 0;
        int working = 0;
        for (ecs::Entity* group : Mission().AllOf<game::CGroup>().ToArray())
            if (group->Has<game::CState>() && group->Get<game::CState>()->Value == game::State::Busy)
                ++working;
        return carrying && working >= 1 && !Mission().Has<game::CMissionFinished>();
    }

    /// Taps until the shop is busy; false when it never gets there.
    bool MakeBusy() {
        for (int round = 0; round < 400; ++round) {
            if (Busy())
                return true;
            TapNext();
            _host->Step(10);
        }
        return false;
    }

    /// A fingerprint of what starts and ends: customers served, left or come, items made.
    std::array<int, 4> Events() {
        auto& m = Mission();
        const auto value = [&]<typename T>() { return m.Has<T>() ? m.GetInt<T>() : 0; };
        const int items = static_cast<int>(m.AllOf<game::CItem>().ToArray().size());
        return {
            value.template operator()<game::CTotalCustomersCount>(),
            value.template operator()<game::CPassedCustomers>(),
            value.template operator()<game::CAbandonedCustomers>(),
            items
        };
    }

private:
    bool TapWhenThere(const std::string& path) {
        const bool there = _host->StepUntil(
            [&] {
                const auto* object = _host->GetWorld().Find(path);
                return object && object->ActiveInHierarchy();
            },
            600);
        if (there)
            _host->Tap(path);
        return there;
    }
    game::IEcsContexts& Contexts() { return *_startup->Container().Resolve<game::IEcsContexts>(); }

    runtime::TypeRegistry _registry;
    fs::path _data;
    std::unique_ptr<engine::HeadlessHost> _host;
    std::unique_ptr<game::GameStartup> _startup;
    std::size_t _next = 0;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

/// Measures frames one by one; every `tapEvery` frames a tap (not measured) keeps the shop busy.
template <typename Frame>
void MeasureFrames(benchmark::State& state, BusyShop& shop, Frame frame, std::vector<double>& milliseconds,
                   std::vector<double>* quietAllocations) {
    constexpr int TapEvery = 20;
    int sinceTap = 0;
    for (auto _ : state) {
        if (++sinceTap == TapEvery || shop.Mission().Has<game::CMissionFinished>()) {
            state.PauseTiming();
            sinceTap = 0;
            if (shop.Mission().Has<game::CMissionFinished>()) {
                state.SkipWithError("the mission ended while measuring");
                state.ResumeTiming();
                break;
            }
            shop.TapNext();
            state.ResumeTiming();
        }
        const auto before = quietAllocations ? shop.Events() : std::array<int, 4>{};
        const std::uint64_t allocationsBefore = engine::bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        const std::uint64_t allocations = engine::bench::AllocationCount() - allocationsBefore;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        // A tap lands in the two frames after it; those frames start walks and are not quiet.
        if (quietAllocations && sinceTap > 2 && shop.Events() == before)
            quietAllocations->push_back(static_cast<double>(allocations));
    }
}

/// In the mission and busy; otherwise the benchmark is marked failed with the reason.
bool Prepared(benchmark::State& state, BusyShop& shop) {
    if (auto failure = shop.Enter()) {
        state.SkipWithError(failure->c_str());
        return false;
    }
    if (!shop.MakeBusy()) {
        state.SkipWithError("the shop never got busy");
        return false;
    }
    return true;
}

void MissionFrameUpdate(benchmark::State& state) {
    runtime::LogCapture quiet;
    BusyShop shop(false);
    if (!Prepared(state, shop))
        return;
    std::vector<double> milliseconds, allocations;
    MeasureFrames(state, shop, [&] { shop.Host().Step(1); }, milliseconds, &allocations);
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["budget_median_ms"] = 0.3;
    state.counters["budget_p99_ms"] = 1.0;
    state.counters["quiet_frames"] = static_cast<double>(allocations.size());
    state.counters["allocs_quiet_median"] = Percentile(allocations, 0.5);
    state.counters["allocs_quiet_min"] = Percentile(allocations, 0.0);
    state.counters["allocs_budget"] = 10;
}
BENCHMARK(MissionFrameUpdate)->Unit(benchmark::kMicrosecond)->Iterations(600);

void MissionFrameDrawn(benchmark::State& state) {
    runtime::LogCapture quiet;
    BusyShop shop(true);
    if (!Prepared(state, shop))
        return;
    std::vector<double> milliseconds;
    std::vector<double> drawCalls;
    MeasureFrames(
        state, shop,
        [&] {
            shop.Host().Step(1);
            drawCalls.push_back(shop.Host().App().Renderer().Stats().drawCalls);
        },
        milliseconds, nullptr);
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    // The software rasteriser defers its work and runs a dozen frames' worth in one of them, so the
    // mean is the drawn frame's cost; the median is mostly the processor's share.
    double total = 0;
    for (const double ms : milliseconds)
        total += ms;
    state.counters["mean_ms"] = milliseconds.empty() ? 0 : total / static_cast<double>(milliseconds.size());
    state.counters["budget_ms"] = 12;
    state.counters["draw_calls_median"] = Percentile(drawCalls, 0.5);
    state.counters["draw_calls_max"] = Percentile(drawCalls, 1.0);
    state.counters["draw_calls_budget"] = 40;
}
BENCHMARK(MissionFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
