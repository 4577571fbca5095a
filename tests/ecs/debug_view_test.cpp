/*
 * Tests the debug views that mirror contexts, entities and systems as objects in a scene, using a
 * scene kept in memory. The fake scene owns the behaviours attached to its objects and lets a test
 * set the frame, the clock and the playing and editor flags by hand. Observers and debug systems
 * create objects in it, and the tests then read back their names, parents and active state. Time
 * passes only when a sample system adds to the clock, so durations can be compared exactly.
 */
#include "ecs/debug/context_observer.hpp"
#include "ecs/debug/debug_systems.hpp"
#include "ecs_fixture.hpp"

#include <map>

using namespace ecs;
using namespace ecs_test;

namespace {

/// A scene in memory with the editor flag set by hand.
class FakeScene final : public IDebugScene {
public:
    struct Object {
        std::string name;
        DebugObject parent = 0;
        bool active = true;
        HideFlags flags = HideFlags::None;
        bool survives = false;
    };
    bool playing = true, editor = true;
    int frame = 1;
    double clock = 0;
    // Keyed by numbers that start at 1, which leaves 0, the default parent, to mean "no parent".
    std::map<DebugObject, Object> objects;

    DebugObject CreateObject(const std::string& name) override {
        objects[++_next].name = name;
        return _next;
    }
    // The behaviour is taken out of the list before OnDestroy runs, and the local pointer keeps it
    // alive during that call. The scene object is erased last, so OnDestroy can still use its name
    // or parent. After an erase the index stays put, because the next element has moved into that
    // place. Child objects are not removed along with their parent.
    void Destroy(DebugObject object, bool) override {
        for (std::size_t i = 0; i < _behaviours.size();)
            if (_behaviours[i]->object() == object) {
                auto b = std::move(_behaviours[i]);
                _behaviours.erase(_behaviours.begin() + static_cast<std::ptrdiff_t>(i));
                b->OnDestroy();
            } else
                ++i;
        objects.erase(object);
    }
    // Here and in the setters below, at() throws for an object that does not exist, so use of a
    // destroyed object shows up in a test instead of creating an empty entry.
    std::string Name(DebugObject o) const override { return objects.at(o).name; }
    void SetName(DebugObject o, const std::string& n) override { objects.at(o).name = n; }
    void SetParent(DebugObject c, DebugObject p) override { objects.at(c).parent = p; }
    void SetActive(DebugObject o, bool a) override { objects.at(o).active = a; }
    void SetHideFlags(DebugObject o, HideFlags f) override { objects.at(o).flags = f; }
    void DontDestroyOnLoad(DebugObject o) override { objects.at(o).survives = true; }
    // Hands out plain pointers in a list of its own, while ownership stays with the scene.
    std::vector<DebugBehaviour*> AllBehaviours() const override {
        std::vector<DebugBehaviour*> out;
        for (const auto& b : _behaviours)
            out.push_back(b.get());
        return out;
    }
    int frameCount() const override { return frame; }
    bool isPlaying() const override { return playing; }
    bool isEditor() const override { return editor; }
    double ElapsedMilliseconds() const override { return clock; }
    void Update() {
        // Loops over that separate list, so a behaviour added during an update does not disturb
        // the loop and gets its first turn at the next Update.
        for (auto* b : AllBehaviours())
            b->Update();
    }

protected:
    // Takes ownership of the behaviour. The object number is not needed here, because Destroy asks
    // the behaviour itself which object it belongs to.
    void Adopt(DebugObject, std::unique_ptr<DebugBehaviour> b) override {
        _behaviours.push_back(std::move(b));
    }

private:
    DebugObject _next = 0;
    std::vector<std::unique_ptr<DebugBehaviour>> _behaviours;
};

// The scene belongs to the derived fixture and is therefore destroyed before the base fixture's
// members.
class DebugViewTest : public EcsTest {
protected:
    FakeScene scene;
};

TEST_F(DebugViewTest, ObserverGivesEveryEntityAViewAndReusesReleasedOnes) {
    // Created before the observer exists, so observing has to pick up entities already alive and
    // not just later ones.
    context->CreateEntity().Add<CA>();
    ContextObserverHelper::Observe(scene, *context);
    auto* observer = ContextObserverExtension::FindContextObserver(scene, *context);
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(scene.Name(observer->object()), "[Context] Game (1 entities, 0 reusable, 0 groups)");
    EXPECT_TRUE(scene.objects.at(observer->object()).survives);
    auto views = scene.FindBehaviours<EntityBehaviour>();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(scene.Name(views[0]->object()), "Entity_1(CA)");
    EXPECT_EQ(scene.objects.at(views[0]->object()).parent, observer->object());

    Entity& second = context->CreateEntity();
    context->AllOf<CB>();
    second.Add<CB>();
    // The view was made when the entity had no components; the update brings its name, and the
    // counts in the observer's name, up to date.
    scene.Update();
    EXPECT_EQ(scene.Name(scene.FindBehaviours<EntityBehaviour>()[1]->object()), "Entity_2(CB)");
    EXPECT_EQ(scene.Name(observer->object()), "[Context] Game (2 entities, 0 reusable, 1 groups)");
    DebugObject secondView = scene.FindBehaviours<EntityBehaviour>()[1]->object();
    second.Destroy();
    // A released view is switched off and its name cleared, but the object stays in the scene so
    // that the next entity can take it over.
    EXPECT_FALSE(scene.objects.at(secondView).active);
    EXPECT_EQ(scene.Name(secondView), "");
    context->CreateEntity();
    EXPECT_EQ(scene.FindBehaviours<EntityBehaviour>().size(), 2u); // the released view served again
    // The reused view shows its new entity straight away, with no scene update in between.
    EXPECT_EQ(scene.Name(scene.FindBehaviours<EntityBehaviour>()[1]->object()), "Entity_3()");

    ContextObserverHelper::ClearAll(scene);
    EXPECT_EQ(ContextObserverExtension::FindContextObserver(scene, *context), nullptr);
    context->CreateEntity(); // the observer has let go of the context
}

TEST_F(DebugViewTest, HelpersWorkOnlyWhilePlayingInTheEditor) {
    // Each pair fails one of the two conditions. Nothing may be created in either case, so the
    // second round also starts with an empty scene.
    for (auto [playing, editor] : {std::pair{false, true}, std::pair{true, false}}) {
        scene.playing = playing;
        scene.editor = editor;
        ContextObserverHelper::Observe(scene, *context);
        EXPECT_TRUE(scene.objects.empty());
    }
}

// Pretends to work by moving the scene's clock forward. Cleanup takes half the cost and TearDown
// three times the cost, so mixed-up phases would show in the numbers. The scene pointer and the
// cost must be set before a phase is run.
struct Timed : IInitializeSystem, IExecuteSystem, ICleanupSystem, ITearDownSystem {
    FakeScene* scene;
    double cost;
    void Initialize() override { scene->clock += cost; }
    void Execute() override { scene->clock += cost; }
    void Cleanup() override { scene->clock += cost / 2; }
    void TearDown() override { scene->clock += cost * 3; }
};

TEST_F(DebugViewTest, DebugSystemsTimeEachPhase) {
    DebugSystems outer("Outer", scene);
    // Filled with the slow system first and added to the outer container afterwards; the parent
    // links and totals checked below must hold for that order.
    auto inner = std::make_shared<DebugSystems>("Inner", scene);
    auto fast = std::make_shared<Timed>();
    fast->scene = &scene;
    fast->cost = 1;
    auto slow = std::make_shared<Timed>();
    slow->scene = &scene;
    slow->cost = 4;
    inner->Add(slow);
    outer.Add(fast).Add(inner);
    EXPECT_EQ(scene.Name(outer.gameObject()), "[Systems] Outer");
    EXPECT_EQ(scene.objects.at(inner->gameObject()).parent, outer.gameObject());
    EXPECT_EQ(inner->systemInfo().parentSystemInfo, &outer.systemInfo());
    // The total looks through the inner container and finds fast and slow.
    EXPECT_EQ(outer.totalExecuteSystemsCount(), 2);
    EXPECT_EQ(outer.executeSystemsCount(), 2); // fast and the inner container
    EXPECT_EQ(outer.totalInitializeSystemsCount(), 2);
    EXPECT_EQ(outer.totalTearDownSystemsCount(), 2);
    auto behaviours = scene.FindBehaviours<DebugSystemsBehaviour>();
    ASSERT_EQ(behaviours.size(), 2u);
    EXPECT_EQ(behaviours[0]->systems(), &outer);
    EXPECT_EQ(behaviours[1]->object(), inner->gameObject());
    outer.Initialize();
    // The frame number moves on together with the loop, since the scene does not advance it by
    // itself.
    for (int f = 0; f < 3; ++f, ++scene.frame) {
        outer.Execute();
        outer.Cleanup();
    }
    // One frame costs 1 for fast and 4 for slow inside the inner container, so the outer duration
    // is 5.
    EXPECT_EQ(outer.executeDuration(), 5);
    SystemInfo& fastInfo = *outer.executeSystemInfos()[0];
    EXPECT_EQ(fastInfo.initializationDuration, 1);
    EXPECT_EQ(fastInfo.averageExecutionDuration(), 1); // accumulated all run: interval Never
    EXPECT_EQ(inner->executeSystemInfos()[0]->maxExecutionDuration, 4);
    EXPECT_EQ(fastInfo.averageCleanupDuration(), 0.5);
    outer.paused = true;
    outer.Execute();
    // Initialization took 1 + 4, and three frames took 5 for execution and 2.5 for cleanup each,
    // which makes 27.5. The paused Execute just above must have added nothing.
    EXPECT_EQ(scene.clock, 1 + 4 + 3 * (5 + 2.5));
    // Pausing holds back execution but not teardown, which still reaches the inner system: 1 * 3
    // and 4 * 3.
    outer.TearDown();
    EXPECT_EQ(fastInfo.teardownDuration, 3);
    EXPECT_EQ(inner->executeSystemInfos()[0]->teardownDuration, 12);
}

TEST_F(DebugViewTest, DebugSystemsAndTheirBehaviourForgetEachOtherWhicheverGoesFirst) {
    auto systems = std::make_unique<DebugSystems>("Gone", scene);
    auto* behaviour = scene.FindBehaviours<DebugSystemsBehaviour>().at(0);
    // Systems first: the behaviour lives on in the scene, so its pointer has to be cleared or it
    // would refer to a destroyed object.
    systems.reset();
    EXPECT_EQ(behaviour->systems(), nullptr);

    DebugSystems kept("Kept", scene);
    // The other way round: the behaviour goes first, and the destructor of `kept` must then cope
    // with its object being gone when the test ends.
    scene.Destroy(kept.gameObject(), true);
    EXPECT_TRUE(scene.FindBehaviours<DebugSystemsBehaviour>().size() == 1u); // only "Gone"'s is left
}

TEST_F(DebugViewTest, EntityLinkRetainsWhileLinked) {
    Entity& e = context->CreateEntity();
    DebugObject o = scene.CreateObject("view");
    EntityLink& link = EntityLinkExtension::Link(scene, o, e, *context);
    // One hold belongs to the context and one to the link, so the entity's object cannot be reused
    // while a view points to it.
    EXPECT_EQ(e.retainCount(), 2);
    EXPECT_EQ(link.ToString(), "EntityLink(view)");
    try {
        // A second link is refused even for the same entity. It must not leave a hold behind
        // either, since the single Unlink below brings the count back to 1.
        EntityLinkExtension::Link(scene, o, e, *context);
        FAIL();
    } catch (const runtime::Exception& x) {
        EXPECT_STREQ(x.what(), "EntityLink is already linked to Entity_1()!");
    }
    EntityLinkExtension::Unlink(scene, o);
    EXPECT_EQ(e.retainCount(), 1);
    EXPECT_THROW(EntityLinkExtension::Unlink(scene, o), runtime::Exception);
}

} // namespace
