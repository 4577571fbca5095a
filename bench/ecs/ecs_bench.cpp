// Entity framework costs at 1,000, 10,000 and 100,000 entities: typed reads, a commit on a watched
// component, a walk over an unchanged group, and create/destroy.
#include "ecs/ecs.hpp"

#include <benchmark/benchmark.h>

namespace {

struct BTimer : ecs::ValueComponent<float> {};
struct BFlag : ecs::IComponent {};
struct BCount : ecs::ValueComponent<int> {};

struct World {
    runtime::ScopedTypeRegistry registry;
    std::unique_ptr<ecs::Context> context;
    std::vector<ecs::Entity*> entities;

    explicit World(int count) {
        ecs::RegisterTypes(*registry);
        ecs::ComponentCatalogue catalogue(*registry, "Bench");
        catalogue.Add<BTimer>("Bench.BTimer").Add<BFlag>("Bench.BFlag").Add<BCount>("Bench.BCount");
        context = std::make_unique<ecs::Context>(catalogue.Build("Bench"));
        context->AllOf<BTimer>(); // the watched group
        context->AllOf<BTimer, BFlag>();
        for (int i = 0; i < count; ++i) {
            auto& e = context->CreateEntity();
            e.Set<BTimer>(1.0f);
            if (i % 2 == 0)
                e.Add<BFlag>();
            entities.push_back(&e);
        }
    }
};

void HasGet(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    float sum = 0;
    for (auto _ : state) {
        for (auto* e : world.entities)
            if (e->Has<BFlag>())
                sum += e->Get<BTimer>()->Value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SetWatched(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    float v = 0;
    for (auto _ : state) {
        v += 1;
        for (auto* e : world.entities)
            e->Set<BTimer>(v);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void WalkGroup(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    auto& group = world.context->AllOf<BTimer, BFlag>();
    float sum = 0;
    for (auto _ : state) {
        for (auto* e : group.ToArray())
            sum += e->Get<BTimer>()->Value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * group.count());
}

void CreateDestroy(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto& e = world.context->CreateEntity();
        e.Set<BTimer>(2.0f);
        e.Add<BFlag>();
        e.Destroy();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(HasGet)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(SetWatched)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(WalkGroup)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(CreateDestroy)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace
