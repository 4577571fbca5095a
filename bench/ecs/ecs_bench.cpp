// Entity framework costs at 1,000, 10,000 and 100,000 entities: typed reads, a commit on a watched
// component, a walk over an unchanged group, and create/destroy; then collectors, monitors and a
// reactive system over 10,000 entities with 100 changes a frame, with heap allocations counted.
#include "ecs/ecs.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0; // counted by the replaced global allocation below
} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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

/// Counts the entities it is handed.
class Reacting final : public ecs::ReactiveSystem {
public:
    explicit Reacting(ecs::Group& group)
        : _group(group) {}
    std::vector<ecs::MonitorPtr> Subscribe() override {
        return {ecs::GroupExtension::OnAdded(
            _group, [this](const std::vector<ecs::Entity*>& es) { seen += es.size(); })};
    }
    std::size_t seen = 0;

private:
    ecs::Group& _group;
};

/// One frame: 100 watched changes, then the systems' execute step. Reports allocations per frame
/// once warmed up (the steady path allocates nothing).
void ReactiveFrame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    auto reacting = std::make_shared<Reacting>(world.context->AllOf<BTimer>());
    ecs::Systems systems("Bench");
    systems.Add(reacting);
    systems.ActivateReactiveSystems();
    std::size_t next = 0;
    float v = 0;
    auto frame = [&] {
        v += 1;
        for (int i = 0; i < 100; ++i)
            world.entities[next++ % world.entities.size()]->Set<BTimer>(v);
        systems.Execute();
    };
    for (std::size_t i = 0; i <= world.entities.size() / 100; ++i)
        frame(); // warm up: every entity once, so buffers and retain lists reach their size
    std::size_t before = allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations - before) / static_cast<double>(frames ? frames : 1);
    state.counters["handed_over"] = static_cast<double>(reacting->seen);
    state.SetItemsProcessed(state.iterations() * 100);
}

/// A collector on a group: each commit collects, each clear releases.
void CollectAndClear(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    ecs::Collector collector(world.context->AllOf<BTimer>(), ecs::GroupEvent::Added);
    float v = 0;
    for (auto _ : state) {
        v += 1;
        for (int i = 0; i < 100; ++i)
            world.entities[static_cast<std::size_t>(i)]->Set<BTimer>(v);
        collector.ClearCollectedEntities();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

BENCHMARK(HasGet)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(SetWatched)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(WalkGroup)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(CreateDestroy)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(ReactiveFrame)->Arg(10000);
BENCHMARK(CollectAndClear)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace
