// Resident memory over a hundred missions: the busiest mission entered from the hub, played busy for a
// while and given up, a hundred times in one process, as a player who plays on for hours would. The
// first round is the warm-up (assets, pools and caches fill there); the growth is what the other
// ninety-nine add on top of it, and the per-mission slope tells a leak from a one-off. Drawing is off,
// so the figure is the game's own memory; the drawn frame's benchmark gives the whole process's. The
// save the run leaves is the size of a real late-game profile, which the save benchmark's document
// exceeds.
#include "busy_shop.hpp"
#include "runtime/log.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

using petal::bench::BusyShop;

constexpr int Missions = 100;
constexpr int FramesPerMission = 900; // fifteen seconds of play with a tap every ten frames

/// The bytes of the saved profile (the data folder's largest file).
double SavedProfileBytes(const std::filesystem::path& folder) {
    std::uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "preferences.json")
            largest = std::max(largest, entry.file_size());
    return static_cast<double>(largest);
}

void MemoryOverAHundredMissions(benchmark::State& state) {
    runtime::LogCapture quiet;
    for (auto _ : state) {
        BusyShop shop(false);
        if (auto failure = shop.Enter()) {
            state.SkipWithError(failure->c_str());
            return;
        }
        double afterFirst = 0, afterHalf = 0;
        for (int mission = 1; mission <= Missions; ++mission) {
            if (mission > 1)
                if (auto failure = shop.EnterAgain()) {
                    state.SkipWithError(("mission " + std::to_string(mission) + ": " + *failure).c_str());
                    return;
                }
            for (int frame = 0; frame < FramesPerMission; frame += 10) {
                shop.TapNext();
                shop.Host().Step(8);
            }
            if (auto failure = shop.Leave()) {
                state.SkipWithError(("leaving mission " + std::to_string(mission) + ": " + *failure).c_str());
                return;
            }
            if (mission == 1)
                afterFirst = petal::bench::ReadResidentMemory().now;
            if (mission == Missions / 2)
                afterHalf = petal::bench::ReadResidentMemory().now;
        }
        const auto memory = petal::bench::ReadResidentMemory();
        state.counters["rss_after_1_mb"] = afterFirst;
        state.counters["rss_after_50_mb"] = afterHalf;
        state.counters["rss_after_100_mb"] = memory.now;
        state.counters["rss_peak_mb"] = memory.peak;
        state.counters["growth_mb"] = memory.now - afterFirst;
        state.counters["growth_last_50_mb"] = memory.now - afterHalf;
        state.counters["budget_rss_mb"] = 250;
        state.counters["budget_growth_mb"] = 5;
        state.counters["save_bytes"] = SavedProfileBytes(shop.DataFolder());
    }
}
BENCHMARK(MemoryOverAHundredMissions)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
