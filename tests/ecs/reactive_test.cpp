/*
 * Checks how changes to entities travel from groups through collectors and monitors into reactive
 * systems. A collector subscribes to group events and retains what it gathers; a monitor's Execute
 * empties its collector, filters the entities and passes them to a processor; Systems activates
 * the monitors, runs them and lets them go. Retain counts prove much of this: the context and each
 * group holding the entity count one, and a collector or a running monitor adds one more. Changes
 * are gathered only while a collector is active, so activation has to come before the change that
 * a test wants to see.
 */
#include "ecs_fixture.hpp"
#include "runtime/errors.hpp"

using namespace ecs;
using namespace ecs_test;

namespace {

class ReactiveTest : public EcsTest {
protected:
    Entity& Make() { return context->CreateEntity(); }
};

// Turns entities into their creation indexes and keeps the order. The fixture's context numbers
// from 1, so {1, 3} reads as the first and third entity made.
std::vector<int> Ids(const std::vector<Entity*>& entities) {
    std::vector<int> out;
    for (auto* e : entities)
        out.push_back(e->creationIndex());
    return out;
}

TEST_F(ReactiveTest, CollectorsGatherByEventOnceEachInFirstCollectedOrder) {
    // e1 joins after e2, e1 is modified, e2 leaves and re-joins, e3 joins then leaves. Collection
    // order is that of first collection.
    struct Case {
        GroupEvent event;
        std::vector<int> order; // 1-based entity numbers
    };
    // The three lists follow from one script. Added sees e2, e1 and e3 join; the commit on e1 and
    // the second join of e2 find them already collected. Removed first hears of e1, through its
    // commit, and then of e2 and e3 leaving.
    std::vector<Case> cases = {
        {GroupEvent::Added, {2, 1, 3}},
        {GroupEvent::Removed, {1, 2, 3}}, // a commit reports "removed" too
        {GroupEvent::AddedOrRemoved, {2, 1, 3}},
    };
    for (const auto& c : cases) {
        // Each case starts from a reset context, so that entities and retains of the previous case
        // cannot enter its counts.
        context->Reset(true);
        Group& g = context->AllOf<CA>();
        Collector collector(g, c.event);
        Entity& e1 = Make();
        Entity& e2 = Make();
        Entity& e3 = Make();
        e2.Add<CA>();
        e1.Add<CA>();
        e1.CommitChanges<CA>();
        e2.Remove<CA>();
        e2.Add<CA>();
        e3.Add<CA>();
        e3.Remove<CA>();
        Entity* all[] = {&e1, &e2, &e3};
        std::vector<Entity*> expected;
        for (int n : c.order)
            expected.push_back(all[n - 1]);
        EXPECT_EQ(collector.GetCollectedEntities(), expected) << static_cast<int>(c.event);
        // Context, group and collector make 3. e3 has left the group, so the comparison yields 1
        // and its count is 2.
        collector.collectedEntities().ForEach(
            [&](Entity& e) { EXPECT_EQ(e.retainCount(), 3 - (&e == &e3)); });
        // Deactivating also empties the collector and gives back its retains.
        collector.Deactivate();
        EXPECT_EQ(collector.count(), 0);
        EXPECT_EQ(e3.retainCount(), 1); // the context only
        e1.Add<CB>(true);
        e1.Remove<CA>();
        EXPECT_EQ(collector.count(), 0); // deactivated: nothing is collected
        collector.Activate();
        collector.Activate(); // idempotent: one subscription
        // This Add raises an added event and no removed one. The Removed collector stays empty and
        // e1 is held by context and group (2); the other two collect it (3).
        e1.Add<CA>();
        EXPECT_EQ(collector.count(), c.event == GroupEvent::Removed ? 0 : 1);
        EXPECT_EQ(e1.retainCount(), c.event == GroupEvent::Removed ? 2 : 3);
    }
}

TEST_F(ReactiveTest, UnbalancedCollectorIsRefused) {
    Group& g = context->AllOf<CA>();
    try {
        // The constructor needs one event per group. FAIL is reached only if it accepts two groups
        // with a single event.
        Collector c(std::vector<Group*>{&g, &g}, std::vector<GroupEvent>{GroupEvent::Added});
        FAIL();
    } catch (const CollectorException& e) {
        EXPECT_STREQ(e.what(), "Unbalanced count with groups (2) and group events (1).\n"
                               "Group and group events count must be equal.");
    }
}

TEST_F(ReactiveTest, CollectorOverSeveralTriggersAndItsText) {
    auto collector = CollectorContextExtension::CreateCollector(
        *context, {TriggerOnEventMatcherExtension::Added(info->AllOf<CA>()),
                   TriggerOnEventMatcherExtension::Removed(info->AllOf<CB>())});
    EXPECT_EQ(collector->ToString(), "Collector(Group(AllOf(CA)), Group(AllOf(CB)))");
    Entity& a = Make();
    Entity& b = Make();
    // The CB group is watched for removals here, so this join leaves the collector empty.
    b.Add<CB>();
    EXPECT_EQ(collector->count(), 0);
    a.Add<CA>();
    b.Remove<CB>();
    // Both triggers feed one collection, ordered by when each entity was first gathered: a by
    // joining CA, then b by leaving CB.
    EXPECT_EQ(Ids(collector->GetCollectedEntities()), (std::vector<int>{1, 2}));
}

TEST_F(ReactiveTest, MonitorHandsOverFilteredEntitiesOnceAndReleasesThem) {
    Group& g = context->AllOf<CCount>();
    std::vector<std::vector<int>> calls;
    std::vector<int> retainsInCall;
    auto monitor = GroupExtension::OnAdded(g, [&](const std::vector<Entity*>& es) {
        calls.push_back(Ids(es));
        for (auto* e : es) {
            // Read before the Set below collects the entity again. The collector has already been
            // emptied, so e1 counts context, group and monitor.
            retainsInCall.push_back(e->retainCount());
            if (e->isEnabled())
                e->Set<CCount>(e->GetInt<CCount>() + 100); // collected again for the next step
        }
    });
    // Destroyed entities pass by the first half, without their counter being read. Live ones pass
    // on an even value: e1 with 6 stays, e2 with 1 goes.
    monitor->Where([](Entity& e) { return !e.isEnabled() || e.GetInt<CCount>() % 2 == 0; });
    Entity& e1 = Make();
    Entity& e2 = Make();
    Entity& e3 = Make();
    e1.Set<CCount>(2);
    e2.Set<CCount>(1); // filtered out
    e3.Set<CCount>(4);
    e1.Set<CCount>(6); // collected once
    e3.Destroy();      // still handed over, retained
    monitor->Execute();
    ASSERT_EQ(calls, (std::vector<std::vector<int>>{{1, 3}}));
    // e1: context, group, collector (again, from inside the call), monitor; e3: monitor only.
    EXPECT_EQ(retainsInCall, (std::vector<int>{3, 1}));
    EXPECT_EQ(e2.retainCount(), 2); // filtered out and no longer collected
    // The monitor held the last retain; with that released, the destroyed entity becomes reusable.
    EXPECT_EQ(e3.retainCount(), 0);
    EXPECT_EQ(context->reusableEntitiesCount(), 1);
    // The first run raised e1 from 6 to 106. The collector had been emptied by then, so it
    // gathered that change as new work for this run.
    monitor->Execute(); // what the processor changed
    EXPECT_EQ(calls.back(), (std::vector<int>{1}));
    monitor->Execute(); // e1 now holds 206: collected by the second call
    monitor->Where([](Entity&) { return false; });
    e1.Set<CCount>(8);
    monitor->Execute(); // rejected: no call, collector emptied
    // The three calls saw e1 at 6, 106 and 206. A batch that the filter reduces to nothing does
    // not reach the processor.
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(monitor->collector().count(), 0);
}

TEST_F(ReactiveTest, FailingProcessorStillReleasesItsEntities) {
    Group& g = context->AllOf<CA>();
    auto monitor = GroupExtension::OnAdded(
        g, [](const std::vector<Entity*>&) { throw runtime::InvalidOperationException("boom"); });
    Entity& e = Make();
    e.Add<CA>();
    EXPECT_THROW(monitor->Execute(), runtime::InvalidOperationException);
    // The exception reaches the caller, yet the monitor's retain is given back on the way out:
    // context and group remain.
    EXPECT_EQ(e.retainCount(), 2);
    int calls = 0;
    // Trigger puts a new processor in place of the throwing one. This form is called without the
    // entities.
    monitor->Trigger(EventMonitorProcessor([&] { ++calls; }));
    e.CommitChanges<CA>();
    monitor->Execute();
    EXPECT_EQ(calls, 1);
    // Both monitors watch g, so each collects the commit below for itself. Once bare has run, the
    // collector of the first monitor still holds e.
    auto bare = CollectorExtension::CreateMonitor(GroupExtension::OnAdded(g));
    e.CommitChanges<CA>();
    bare->Execute();               // no processor: retains and releases only
    EXPECT_EQ(e.retainCount(), 3); // the first monitor has collected it again
}

/// Records its steps in a shared log; watches CA through one monitor.
class Recorder : public ReactiveSystem, public IInitializeSystem, public ICleanupSystem {
public:
    Recorder(std::string name, Group& group, std::vector<std::string>& log)
        : _name(std::move(name))
        , _group(group)
        , _log(log) {}
    // Builds a new monitor on each call, which makes subscriptions a count of activations. The
    // processor captures this, so the Recorder must outlive the monitors it hands out.
    std::vector<MonitorPtr> Subscribe() override {
        ++subscriptions;
        return {GroupExtension::OnAdded(_group, [this](const std::vector<Entity*>& es) {
            _log.push_back(_name + " reacts " + std::to_string(es.size()));
            // The hook runs last, after the log entry, so it may drop this system's monitors
            // without the processor touching anything afterwards.
            if (onReact)
                onReact();
        })};
    }
    void Initialize() override { _log.push_back(_name + " init"); }
    void Cleanup() override { _log.push_back(_name + " cleanup"); }
    std::function<void()> onReact;
    int subscriptions = 0;

private:
    std::string _name;
    Group& _group;
    std::vector<std::string>& _log;
};

// One object behind three system interfaces, each forwarding to a replaceable function. An unset
// function is skipped, since calling an empty std::function would throw.
struct Step : IInitializeSystem, IExecuteSystem, ITearDownSystem {
    std::function<void()> init, exec, down;
    void Initialize() override { init ? init() : void(); }
    void Execute() override { exec ? exec() : void(); }
    void TearDown() override { down ? down() : void(); }
};

TEST_F(ReactiveTest, AddSortsByInterface) {
    std::vector<std::string> log;
    auto recorder = std::make_shared<Recorder>("R", context->AllOf<CA>(), log);
    auto step = std::make_shared<Step>();
    Systems systems;
    // The same object added twice is kept twice and runs twice per phase, as the list size of 3
    // and the two tear-downs below show.
    systems.Add(recorder).Add(step).Add(step);
    log.clear();
    systems.Initialize(); // R init, step, step
    EXPECT_EQ(log, (std::vector<std::string>{"R init"}));
    EXPECT_EQ(recorder->subscriptions, 3); // re-activated before each initialize system
    EXPECT_EQ(systems.GetAllSystems().size(), 3u);
    int downs = 0;
    step->down = [&] { ++downs; };
    systems.TearDown();
    EXPECT_EQ(downs, 2);
    log.clear();
    systems.Cleanup();
    EXPECT_EQ(log, (std::vector<std::string>{"R cleanup"}));
}

TEST_F(ReactiveTest, InitializeReactivatesBeforeEachInitializeSystem) {
    // A creates one watched entity, B two; R is the reactive system. What the first execute step hands
    // over depends on where R sits: it keeps only what the last initialize step caused.
    struct Case {
        std::string order;
        std::vector<std::string> firstExecute;
    };
    // In RAB the monitors are renewed before R, A and B: A's one entity is collected, then lost at
    // the renewal before B, and B's two stay. In ABR the renewal before R drops B's two as well.
    std::vector<Case> cases = {
        {"ABR", {}},             // R's own initialize step comes last and drops everything
        {"RAB", {"R reacts 2"}}, // A's entity dropped before B
    };
    // The context is not reset between cases, so the group still holds the first case's entities
    // during the second. They do not count, because a new collector gathers events and not present
    // members.
    for (const auto& c : cases) {
        std::vector<std::string> log;
        auto recorder = std::make_shared<Recorder>("R", context->AllOf<CA>(), log);
        auto a = std::make_shared<Step>();
        auto b = std::make_shared<Step>();
        a->init = [&] { context->CreateEntity().Add<CA>(); };
        b->init = [&] {
            context->CreateEntity().Add<CA>();
            context->CreateEntity().Add<CA>();
        };
        Systems systems;
        // Each branch is converted to SystemPtr because a conditional expression needs one common
        // type.
        for (char ch : c.order)
            systems.Add(ch == 'A' ? SystemPtr(a) : ch == 'B' ? SystemPtr(b) : SystemPtr(recorder));
        systems.Initialize();
        log.clear();
        systems.Execute();
        EXPECT_EQ(log, c.firstExecute) << c.order;
        context->CreateEntity().Add<CA>();
        systems.Execute();
        EXPECT_EQ(log.back(), "R reacts 1") << c.order;
    }
}

TEST_F(ReactiveTest, ReactiveLifecycleAndNesting) {
    std::vector<std::string> log;
    Group& g = context->AllOf<CA>();
    auto recorder = std::make_shared<Recorder>("R", g, log);
    auto inner = std::make_shared<Systems>("inner");
    inner->Add(recorder);
    Systems outer("outer");
    outer.Add(inner);
    Entity& e = Make();
    e.Add<CA>();
    outer.Execute(); // never activated: nothing
    outer.ActivateReactiveSystems();
    outer.ActivateReactiveSystems(); // fresh monitors; the first ones let go
    EXPECT_EQ(recorder->subscriptions, 2);
    EXPECT_EQ(recorder->monitors().Count(), 1);
    e.CommitChanges<CA>();
    // 3 and not 4: the monitor of the first activation no longer collects, so a single collector
    // adds to context and group.
    EXPECT_EQ(e.retainCount(), 3);
    outer.DeactivateReactiveSystems(); // reaches the nested system
    EXPECT_EQ(e.retainCount(), 2);
    e.CommitChanges<CA>();
    outer.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{}));
    outer.ActivateReactiveSystems();
    e.CommitChanges<CA>();
    // Clearing removes the monitors together with what they had collected, so e falls back to 2
    // although the commit was not handed over.
    outer.ClearReactiveSystems();
    EXPECT_EQ(recorder->monitors().Count(), 0);
    outer.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{}));
    EXPECT_EQ(e.retainCount(), 2);
}

TEST_F(ReactiveTest, SystemsChangingTheRunWhileItRuns) {
    std::vector<std::string> log;
    Group& g = context->AllOf<CA>();
    auto recorder = std::make_shared<Recorder>("R", g, log);
    auto late = std::make_shared<Step>();
    late->exec = [&] { log.push_back("late"); };
    auto adder = std::make_shared<Step>();
    Systems systems;
    // Adding grows the list during the pass that walks it. With adder and recorder inside the size
    // is 2, so late joins on the first run, and the check keeps later passes from adding it again.
    adder->exec = [&] {
        if (systems.GetAllSystems().size() == 2)
            systems.Add(late); // runs in this pass
    };
    systems.Add(adder).Add(recorder);
    // Initialize is not called in this test, so the recorder is activated by hand; otherwise the
    // entity below would go uncollected.
    recorder->Activate();
    recorder->onReact = [&] { recorder->Clear(); }; // drops its own monitors mid-run
    Make().Add<CA>();
    systems.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"R reacts 1", "late"}));
    EXPECT_EQ(recorder->monitors().Count(), 0);
    EXPECT_EQ(recorder->ToString(), "ReactiveSystem((unregistered))");
}

// Visits the entities of its matcher's group one at a time. The using-declaration is needed
// because overriding Execute(Entity&) hides the parameterless Execute of the base, which the test
// calls.
struct Counter : ExecuteSystem {
    Counter(Context& c, Matcher m)
        : ExecuteSystem(c, std::move(m)) {}
    using ExecuteSystem::Execute;
    void Execute(Entity& e) override {
        seen.push_back(e.creationIndex());
        e.Destroy(); // the snapshot still holds the rest
    }
    std::vector<int> seen;
};

TEST_F(ReactiveTest, ExecuteSystemWalksTheGroupSnapshot) {
    for (int i = 0; i < 3; ++i)
        Make().Add<CB>();
    Counter counter(*context, info->AllOf<CB>());
    counter.Execute();
    EXPECT_EQ(counter.seen, (std::vector<int>{1, 2, 3}));
}

} // namespace
