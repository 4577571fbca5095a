#include "runtime/event.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task.hpp"

#include <benchmark/benchmark.h>

namespace {

using runtime::Task;

Task<int> AwaitFinished(Task<int> finished, int times) {
    int sum = 0;
    for (int i = 0; i < times; ++i)
        sum += co_await finished;
    co_return sum;
}

// One coroutine awaiting an already finished task `range(0)` times; the time is per await.
void BM_AwaitFinishedTask(benchmark::State& state) {
    auto finished = Task<int>::FromResult(1);
    const int times = 1000;
    for (auto _ : state)
        benchmark::DoNotOptimize(AwaitFinished(finished, times).Result());
    state.SetItemsProcessed(state.iterations() * times);
}
BENCHMARK(BM_AwaitFinishedTask);

void BM_EventRaiseFourSubscribers(benchmark::State& state) {
    runtime::Event<int> event;
    int sum = 0;
    runtime::ConnectionSet connections;
    for (int i = 0; i < 4; ++i)
        connections += event.Subscribe([&sum](int v) { sum += v; });
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventRaiseFourSubscribers);

Task<> WaitFrames(runtime::FrameScheduler* frames, int count) {
    for (int i = 0; i < count; ++i)
        co_await frames->NextFrame();
}

// A suspended coroutine queued on the scheduler and resumed by a tick; the time is per frame.
void BM_NextFrameRoundTrip(benchmark::State& state) {
    runtime::FrameScheduler frames;
    auto task = WaitFrames(&frames, 1 << 30);
    for (auto _ : state)
        frames.Tick(0.016, 0.016);
    benchmark::DoNotOptimize(task.IsCompleted());
}
BENCHMARK(BM_NextFrameRoundTrip);

} // namespace
