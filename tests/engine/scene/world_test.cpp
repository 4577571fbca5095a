/*
 * Runs worlds frame by frame and checks when behaviours are called, when objects really disappear
 * and where transforms end up. A probe behaviour appends each callback to a shared list, and a
 * helper plays one whole frame in a fixed order, so most lifecycle tests change something, run
 * frames and compare the list. Destruction is deferred: an object stays usable after Destroy until
 * the end of a frame. The later tests cover parenting, anchors, lookups, scenes and components
 * added by registered type.
 */
#include "engine/register_types.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// Shared by all probes, so it shows the order of calls between objects as well. SetUp empties it
// before each test.
std::vector<std::string> g_calls;

class Probe : public Behaviour {
public:
    // The tag prefixes each entry and tells several probes apart. AddComponent passes its
    // arguments on to this constructor.
    explicit Probe(std::string tag = "p")
        : _tag(std::move(tag)) {}
    // Optional hook for a test to act in the middle of an update. It runs after the entry is
    // written, so a hook that throws still leaves "Update" in the list.
    std::function<void()> onUpdate;

protected:
    void Awake() override { g_calls.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(_tag + ".Start"); }
    void Update() override {
        g_calls.push_back(_tag + ".Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { g_calls.push_back(_tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_tag + ".OnDestroy"); }

private:
    std::string _tag;
};

// One frame of 1/60 second. EndFrame has to come last, because it carries out the destruction
// asked for during or before the frame.
void Frame(World& world) {
    world.BeginFrame(1.0f / 60);
    world.Update();
    world.LateUpdate();
    world.EndFrame();
}

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    World world;
};

// Switching a behaviour off and on calls OnDisable and OnEnable at once, but Awake and Start do
// not come again. The object destroyed before the second frame still gets its Update and
// LateUpdate there, and OnDisable and OnDestroy follow at the end.
TEST_F(WorldTest, CallbacksFollowTheLifeOfABehaviour) {
    auto& object = world.CreateObject("Hero");
    auto& probe = object.AddComponent<Probe>();
    Frame(world);
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    world.Destroy(object);
    EXPECT_TRUE(Ref<Probe>(probe)); // still there until the frame ends
    Frame(world);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update",
                                                 "p.LateUpdate", "p.OnDisable", "p.OnEnable", "p.Update",
                                                 "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

// The child is active itself but sleeps because of its parent, so even Awake waits until the
// parent is activated.
TEST_F(WorldTest, InactiveObjectsWakeWhenActivated) {
    auto& parent = world.CreateObject("Parent");
    parent.SetActive(false);
    auto& child = world.CreateObject("Child", parent.GetTransform());
    child.AddComponent<Probe>("c");
    Frame(world);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    Frame(world);
    parent.SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update",
                                                 "c.LateUpdate", "c.OnDisable"}));
}

TEST_F(WorldTest, RefsKnowWhenTheirTargetIsGone) {
    auto& parent = world.CreateObject("Parent");
    auto& child = world.CreateObject("Child", parent.GetTransform());
    Ref<SceneObject> childRef(child);
    Ref<Probe> probe(child.AddComponent<Probe>());
    world.Destroy(parent);
    Frame(world);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe.Get(), nullptr);
    // Get returns null for a lost target, while the arrow operator throws, so a stale reference
    // cannot be followed by accident.
    EXPECT_THROW(probe->Enabled(), runtime::NullReferenceException);
    EXPECT_TRUE(world.ActiveScene().Roots().empty());
}

// Two frames make about 0.033 s, less than the delay of 0.05 s. The ten frames at time scale 0 add
// nothing, and the next normal frame brings the total to three sixtieths, which is 0.05 s.
TEST_F(WorldTest, DelayedDestroyWaitsForScaledTime) {
    auto& object = world.CreateObject("Temp");
    Ref<SceneObject> ref(object);
    world.Destroy(object, 0.05f);
    Frame(world);
    Frame(world);
    EXPECT_TRUE(ref);
    world.GetTime().timeScale = 0;
    for (int i = 0; i < 10; ++i)
        Frame(world);
    EXPECT_TRUE(ref);
    world.GetTime().timeScale = 1;
    Frame(world);
    EXPECT_FALSE(ref);
}

// The exception from A is caught per behaviour and logged with the object's name, and B is still
// updated in the same frame.
TEST_F(WorldTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    runtime::LogCapture log;
    auto& a = world.CreateObject("A").AddComponent<Probe>("a");
    world.CreateObject("B").AddComponent<Probe>("b");
    a.onUpdate = [] { throw runtime::InvalidOperationException("boom"); };
    Frame(world);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "[World] Update of 'A' failed: boom"));
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "b.Update"), g_calls.end());
}

TEST_F(WorldTest, BehavioursAddedDuringUpdateStartNextFrame) {
    auto& host = world.CreateObject("Host");
    auto& spawner = host.AddComponent<Probe>("s");
    spawner.onUpdate = [&] {
        spawner.onUpdate = nullptr;
        world.CreateObject("Late").AddComponent<Probe>("l");
    };
    Frame(world);
    Frame(world);
    std::vector<std::string> late;
    // Keeps only the entries of the late probe, whose tag starts with 'l'. Two frames have run,
    // yet it has a single Update, so it took no part in the frame that created it.
    for (auto& c : g_calls)
        if (c[0] == 'l')
            late.push_back(c);
    EXPECT_EQ(late,
              (std::vector<std::string>{"l.Awake", "l.OnEnable", "l.Start", "l.Update", "l.LateUpdate"}));
}

TEST_F(WorldTest, ReparentingKeepsWorldPlacementWhenAsked) {
    auto& a = world.CreateObject("A");
    a.GetTransform().SetLocalPosition({10, 0, 0});
    a.GetTransform().SetLocalScale({2, 2, 1});
    auto& b = world.CreateObject("B");
    b.GetTransform().SetLocalPosition({12, 4, 0});
    b.GetTransform().SetParent(&a.GetTransform(), true);
    // World position is kept, so the local one is recomputed: (12 - 10) / 2 = 1 and 4 / 2 = 2.
    EXPECT_EQ(b.GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(b.GetTransform().Position(), (Vector3{12, 4, 0}));
    auto& c = world.CreateObject("C");
    c.GetTransform().SetLocalPosition({1, 1, 0});
    c.GetTransform().SetParent(&a.GetTransform(), false);
    // Here the local position is kept instead, and the parent moves the object: 10 + 2 * 1 = 12
    // and 0 + 2 * 1 = 2.
    EXPECT_EQ(c.GetTransform().Position(), (Vector3{12, 2, 0}));
    EXPECT_EQ(c.GetTransform().GetSiblingIndex(), 1);
    // A negative index is clamped to the first place rather than refused, unlike GetChild below,
    // which throws.
    c.GetTransform().SetSiblingIndex(-5);
    EXPECT_EQ(&a.GetTransform().GetChild(0), &c.GetTransform());
    EXPECT_EQ(c.GetTransform().Path(), "A/C");
    EXPECT_EQ(world.Find("A/B"), &b);
    // B is already a child of A, so this would close a loop in the hierarchy.
    EXPECT_THROW(a.GetTransform().SetParent(&b.GetTransform()), runtime::InvalidOperationException);
    EXPECT_THROW(a.GetTransform().GetChild(2), runtime::ArgumentOutOfRangeException);
}

TEST_F(WorldTest, RectTransformsPlaceThemselvesByAnchors) {
    auto& canvas = world.CreateUIObject("Canvas");
    auto* root = canvas.GetRectTransform();
    root->SetSizeDelta({1280, 720});
    auto& panel = world.CreateUIObject("Panel", root);
    auto* rt = panel.GetRectTransform();
    rt->SetAnchors({1, 1}, {1, 1}); // top-right corner
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({200, 100});
    rt->SetAnchoredPosition({-10, -20});
    // The canvas has its origin in the middle, so its top-right corner is (640, 360). The offset
    // of (-10, -20) from there gives (630, 340), and as the pivot is the panel's own top-right
    // corner, the other one lies 200 by 100 further down and left.
    EXPECT_EQ(rt->LocalPosition(), (Vector3{630, 340, 0}));
    auto corners = rt->GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector3{430, 240, 0})); // bottom-left
    EXPECT_EQ(corners[2], (Vector3{630, 340, 0})); // top-right
    root->SetSizeDelta({1000, 600});               // the parent shrinks: the panel follows its corner
    // The corner is now (500, 300), and the same offset gives (490, 280) without the panel being
    // touched.
    EXPECT_EQ(rt->LocalPosition(), (Vector3{490, 280, 0}));
    rt->FillParent();
    EXPECT_EQ(rt->Size(), (Vector2{1000, 600}));
}

TEST_F(WorldTest, ComponentLookupsAndScenes) {
    auto& root = world.CreateObject("Root");
    auto& child = world.CreateObject("Child", root.GetTransform());
    auto& probe = child.AddComponent<Probe>();
    EXPECT_EQ(root.GetComponentInChildren<Behaviour>(), &probe);
    // The search upwards starts with the object itself, so the child's own transform is found
    // before its parent's.
    EXPECT_EQ(child.GetComponentInParent<Transform>(), &child.GetTransform());
    child.SetActive(false);
    // Inactive objects are skipped unless the caller passes true.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &probe);
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 1u);

    auto& level = world.CreateScene("Level");
    world.SetActiveScene(level);
    auto& keeper = world.CreateObject("Keeper");
    world.CreateObject("Gone");
    // Moves the object to the persistent scene, so unloading "Level" takes only "Gone" with it.
    world.DontDestroyOnLoad(keeper);
    Ref<SceneObject> keep(keeper);
    world.UnloadScene(level);
    Frame(world);
    EXPECT_TRUE(keep);
    EXPECT_EQ(world.FindScene("Level"), nullptr);
    EXPECT_EQ(&keeper.GetScene(), &world.PersistentScene());
}

TEST_F(WorldTest, ComponentsByRegisteredType) {
    runtime::ScopedTypeRegistry registry;
    RegisterTypes(*registry);
    registry->Module("Test").Class<Probe>("Test.Probe").Base<Behaviour>();
    // The fixture's world was built before this registry existed, so a second one is made with the
    // registry passed in.
    World local(&*registry);
    auto& object = local.CreateObject("O");
    auto& added = object.AddComponent(registry->Get<Probe>());
    EXPECT_NE(dynamic_cast<Probe*>(&added), nullptr);
    // The two refusals differ: a RectTransform is a known component but may not be added this way,
    // while int is no component at all.
    EXPECT_THROW(object.AddComponent(registry->Get<RectTransform>()), runtime::InvalidOperationException);
    EXPECT_THROW(object.AddComponent(registry->Get<int>()), runtime::InvalidCastException);
}

} // namespace
} // namespace engine
