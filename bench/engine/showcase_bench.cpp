// One frame of the showcase scene at 1280x720 with drawing off: the world's update and the scene
// renderer's work on the processor, with the draw calls it would make and the heap allocations of a
// frame in which nothing on the canvas changed.
#include "allocation_counter.hpp"
#include "engine/app/headless_host.hpp"
#include "engine/app/showcase.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/world.hpp"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

void ShowcaseFrame(benchmark::State& state) {
    HeadlessHost host({.width = 1280, .height = 720});
    Showcase showcase(host.App(), PETAL_SHOWCASE_CONTENT);
    host.Step(30);
    host.App().Renderer().SetDrawingEnabled(false);
    host.SetDrawing(false);
    SceneRenderer& renderer = showcase.Renderer();
    World& world = host.GetWorld();
    auto frame = [&] {
        host.Step(1);
        renderer.Render(world, {1280, 720});
    };
    for (int i = 0; i < 10; ++i)
        frame();
    std::uint64_t allocations = 0, rebuilds = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        frame();
        allocations += bench::AllocationCount() - before;
        rebuilds += static_cast<std::uint64_t>(renderer.Stats().canvasRebuilds);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = renderer.Stats().drawCalls;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["canvas_rebuilds_per_frame"] = static_cast<double>(rebuilds) / frames;
}
BENCHMARK(ShowcaseFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
