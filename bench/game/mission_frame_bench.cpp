// The busiest mission frame of the real game: the last mission of the first location with every station
// open and every upgrade at its top level, driven by taps into a busy state (a customer at every
// counter, the florist carrying, a station at work; the round of taps keeps the pots, the watering can
// and every table in use too). Three figures, each beside its budget:
//  - MissionFrameUpdate: one frame with drawing off (logic, views, interface), median and 99th
//    percentile of the frames measured;
//  - MissionFrameDrawn: the same frame drawn at 1280x720, with its draw calls and the process's
//    resident memory once it has drawn them;
//  - heap allocations of a frame in which nothing starts or ends (no tap in it or the two before, no
//    customer or item came or went; the median and the least of them).
// The host's clock is stepped, so no frame waits for real time; the taps that keep the shop busy fall
// between measured frames.
#include "../engine/allocation_counter.hpp"
#include "busy_shop.hpp"
#include "engine/app/application.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/log.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

using petal::bench::BusyShop;
using petal::bench::Percentile;

/// The processor time of every thread of the process so far.
double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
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
    std::vector<double> processorMilliseconds; // every thread's, the rasteriser's included
    MeasureFrames(
        state, shop,
        [&] {
            const double before = ProcessCpuMilliseconds();
            shop.Host().Step(1);
            processorMilliseconds.push_back(ProcessCpuMilliseconds() - before);
            drawCalls.push_back(shop.Host().App().Renderer().Stats().drawCalls);
        },
        milliseconds, nullptr);
    // An off-screen frame is finished before the next one starts, so each frame's time is its own.
    // On a machine shared with other work the rasteriser's threads wait for processors: the processor
    // time of all threads together tells the work apart from the waiting.
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["cpu_all_threads_median_ms"] = Percentile(processorMilliseconds, 0.5);
    state.counters["budget_ms"] = 12;
    state.counters["draw_calls_median"] = Percentile(drawCalls, 0.5);
    state.counters["draw_calls_max"] = Percentile(drawCalls, 1.0);
    state.counters["draw_calls_budget"] = 40;
    // The drawn game is the whole process a player runs: its resident memory is the figure to watch.
    const auto memory = petal::bench::ReadResidentMemory();
    state.counters["rss_mb"] = memory.now;
    state.counters["rss_peak_mb"] = memory.peak;
    state.counters["rss_budget_mb"] = 250;
}
BENCHMARK(MissionFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
