/*
 * Times one step of 1/60 second in two motion systems, each set up so that its load stays the same
 * from the first iteration to the last.
 */
#include "engine/particles/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace engine;

// One update of 1,000 active float tweens (endless yoyo, so none ends).
void BM_TweenUpdate1000(benchmark::State& state) {
    TweenManager tweens;
    tweens.SetCapacity(1000);
    std::vector<float> values(1000);
    // Durations run from 1 second at i = 0 to 1.999 at i = 999, so the tweens do not all turn
    // round in the same update. The callbacks write into values by reference, so the vector must
    // keep its size.
    for (size_t i = 0; i < values.size(); ++i)
        tweens.Value(0, 1, 1 + static_cast<float>(i) * 0.001f, [&values, i](float v) { values[i] = v; })
            .SetEase(Ease::InOutCubic)
            .SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) {
        tweens.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenUpdate1000);

// One update of a system holding 2,000 live particles with gravity, damping and lifetime curves.
void BM_ParticlesUpdate2000(benchmark::State& state) {
    World world;
    auto& ps = world.CreateObject("fx").AddComponent<ParticleSystem>();
    ps.main.maxParticles = 2000;
    // With this lifetime and no emission over time, the particles from the one Emit call stay the
    // whole population.
    ps.main.startLifetime = 1e9f;
    ps.main.gravity = {0, -9.8f, 0};
    ps.main.velocityDamping = 0.1f;
    ps.emission.rateOverTime = 0;
    ps.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    ps.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Clear()}};
    ps.Emit(2000);
    for (auto _ : state) {
        ps.Simulate(1.0f / 60);
        benchmark::DoNotOptimize(ps.Particles().data());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ParticlesUpdate2000);

} // namespace
