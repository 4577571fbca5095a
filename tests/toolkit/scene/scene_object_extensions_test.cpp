/*
 * Checks the helpers that find, add, destroy and place scene objects and their components. Each
 * test builds a small tree of named objects through the fixture and compares results by address,
 * so finding an equal but different object would fail. Several helpers accept either a scene
 * object or a transform, and the tests call both forms where the results could differ. Destruction
 * takes effect in two stages, leaving the parent at once and ending with the frame, so tests that
 * depend on it run a frame before checking their references.
 */
#include "engine/register_types.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

namespace S = SceneObjectExtensions;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class Marker : public engine::Behaviour {};

class SceneObjectExtensionsTest : public ::testing::Test {
protected:
    SceneObjectExtensionsTest() {
        engine::RegisterTypes(*registry);
        registry->Module("Test").Class<Marker>("Test.Marker").Base<engine::Behaviour>();
    }
    // Without a parent the object is created at the root of the scene.
    SceneObject& Make(const char* name, SceneObject* parent = nullptr) {
        return parent ? world.CreateObject(name, parent->GetTransform()) : world.CreateObject(name);
    }
    // Runs a whole frame, because destroyed objects are released only at its end.
    void EndFrame() {
        world.BeginFrame(0.016f);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }

    runtime::ScopedTypeRegistry registry;
    engine::World world;
};

TEST_F(SceneObjectExtensionsTest, FullPathsAndTheStrictLookupsMessage) {
    auto& canvas = Make("Canvas");
    auto& panel = Make("Panel", &canvas);
    auto& button = Make("Button", &panel);
    EXPECT_EQ(S::GetFullPath(&button), "/Canvas/Panel/Button");
    EXPECT_EQ(S::GetFullPath(&canvas.GetTransform()), "/Canvas");
    // The cast picks the scene object overload, as a bare nullptr would fit the transform one too.
    // A null object has an empty path.
    EXPECT_EQ(S::GetFullPath(static_cast<SceneObject*>(nullptr)), "");
    EXPECT_EQ(S::GetRootObject(&button), &canvas);

    auto& marker = button.AddComponent<Marker>();
    EXPECT_EQ(&S::GetExistingComponent<Marker>(&button), &marker);
    EXPECT_EQ(&S::GetExistingComponent<Marker>(&button.GetTransform()), &marker);
    try {
        // The strict lookup throws, and its message is built from the full path and the type name.
        S::GetExistingComponent<engine::Camera>(&panel);
        FAIL() << "no camera on the panel";
    } catch (const runtime::Exception& e) {
        EXPECT_STREQ(e.what(), "/Canvas/Panel: required component not found: Camera");
    }
    try {
        // With no object the path is empty, so the message starts directly with the colon.
        S::GetExistingComponent<Marker>(static_cast<engine::Component*>(nullptr));
        FAIL() << "no object";
    } catch (const runtime::Exception& e) {
        EXPECT_STREQ(e.what(), ": required component not found: Marker");
    }
}

TEST_F(SceneObjectExtensionsTest, ChildLookupsFindByPathAndTheLenientOneLogs) {
    auto& canvas = Make("Canvas");
    auto& panel = Make("Panel", &canvas);
    auto& marker = Make("Button", &panel).AddComponent<Marker>();
    // The path is relative to the receiver and leaves out the receiver's own name.
    EXPECT_EQ(S::GetComponent<Marker>(canvas, "Panel/Button"), &marker);
    // Button below Panel does carry a marker, but it is not returned: despite its name the call
    // does not search the children of the object it finds.
    EXPECT_EQ(S::GetComponentInChildren<Marker>(canvas, "Panel"), nullptr)
        << "only the named object is searched";

    runtime::LogCapture log;
    EXPECT_EQ(S::GetExistingComponent<Marker>(canvas, "Panel/Button"), &marker);
    EXPECT_TRUE(log.Records().empty());
    // Given a child path, the lookup returns null and logs where the strict form above throws. The
    // message has only the receiver's name, not its full path.
    EXPECT_EQ(S::GetExistingComponent<Marker>(canvas, "Missing"), nullptr);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "Canvas: required component or child object not found: 'Missing'.Marker"));
}

TEST_F(SceneObjectExtensionsTest, ParentLookupSkipsTheObjectItselfOnlyForASceneObjectReceiver) {
    auto& top = Make("Top");
    auto& mid = Make("Mid", &top);
    auto& topMarker = top.AddComponent<Marker>();
    auto& midMarker = mid.AddComponent<Marker>();
    // Both objects carry a marker. The scene object form starts at the parent and finds Top's,
    // while the transform form starts at the object itself and finds Mid's.
    EXPECT_EQ(S::GetComponentInParent<Marker>(mid), &topMarker);
    EXPECT_EQ(S::GetComponentInParent<Marker>(mid.GetTransform()), &midMarker);
    // Top has a marker of its own but no parent, so nothing is found.
    EXPECT_EQ(S::GetComponentInParent<Marker>(top), nullptr);

    // The first call adds the camera, and the second must find that one and not add another.
    auto& added = S::GetOrAddComponent<engine::Camera>(mid);
    EXPECT_EQ(&S::GetOrAddComponent<engine::Camera>(mid.GetTransform()), &added);
    S::DisableComponent<Marker>(mid);
    EXPECT_FALSE(midMarker.Enabled());
    EXPECT_TRUE(topMarker.Enabled());
}

TEST_F(SceneObjectExtensionsTest, ChildrenOfTypeSkipsTheStartAndGoesDepthFirst) {
    auto& root = Make("Root");
    root.AddComponent<Marker>();
    auto& first = Make("First", &root);
    auto& grandchild = Make("Grandchild", &first).AddComponent<Marker>();
    auto& second = Make("Second", &root).AddComponent<Marker>();
    // False looks at direct children only. First has no marker, so Second is the only match, and
    // Root's own marker is left out.
    EXPECT_EQ(S::ChildrenOfType<Marker>(root, false), (std::vector<Marker*>{&second}));
    // True goes down the whole tree, finishing First's branch before Second, so the grandchild
    // comes first.
    EXPECT_EQ(S::ChildrenOfType<Marker>(root.GetTransform(), true),
              (std::vector<Marker*>{&grandchild, &second}));
}

TEST_F(SceneObjectExtensionsTest, DestroyingChildrenEmptiesTheListNowAndThePredicateVisitsEveryChild) {
    auto& parent = Make("Parent");
    auto& a = Make("A", &parent);
    auto& b = Make("B", &parent);
    auto& c = Make("C", &parent);
    std::vector<std::string> visited;
    // The predicate picks only B. Removing B in mid-walk must not make the loop skip C, which the
    // visiting order confirms.
    S::DestroyAllChildren(parent.GetTransform(), [&](Transform& child) {
        visited.push_back(child.Owner().Name());
        return &child.Owner() == &b;
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C"}));
    // B has already left its parent here, although the object itself lives until the frame ends.
    EXPECT_EQ(S::ChildrenToArray(parent.GetTransform()),
              (std::vector<Transform*>{&a.GetTransform(), &c.GetTransform()}));
    engine::Ref<SceneObject> gone(b);
    EndFrame();
    EXPECT_FALSE(gone);

    engine::Ref<SceneObject> refA(a), refC(c);
    S::DestroyAllChildren(parent.GetTransform()); // ends although destruction waits for the frame's end
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_TRUE(refA);
    EndFrame();
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refC);
}

TEST_F(SceneObjectExtensionsTest, LayersActivationAndPlacement) {
    auto& parent = Make("Parent");
    auto& child = Make("Child", &parent);
    // The layer is set on the parent and passed down to its children.
    S::SetLayer(parent, 5);
    EXPECT_EQ(child.Layer(), 5);

    auto& dead = Make("Dead");
    std::vector<engine::Ref<SceneObject>> list{engine::Ref<SceneObject>(dead),
                                               engine::Ref<SceneObject>(child)};
    world.Destroy(dead);
    EndFrame();
    // The list still holds a reference to the destroyed object, which must be skipped without
    // stopping the walk before the child.
    S::SetActive(list, false);
    EXPECT_FALSE(child.ActiveSelf());

    parent.GetTransform().SetPosition({10, 0, 0});
    auto& loose = Make("Loose");
    loose.GetTransform().SetLocalPosition({1, 2, 3});
    loose.GetTransform().SetLocalScale({2, 2, 2});
    // With these flags the local position (1, 2, 3) stays, while the scale goes from 2 to 1.
    S::AddChildResetPRS(parent, loose, false, true, true);
    EXPECT_EQ(loose.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(loose.GetTransform().LocalPosition(), (Vector3{1, 2, 3})) << "local values kept, not world";
    EXPECT_EQ(S::GetLocalScale(loose.GetTransform()), 1);

    auto& other = Make("Other");
    other.GetTransform().SetLocalScale({3, 3, 3});
    // The position is copied in world space: the object stood at x = 10 + 1 = 11 under its parent
    // and ends at the world origin, not at the parent's place.
    S::CopyPRS(loose, other.GetTransform());
    EXPECT_EQ(loose.GetTransform().Position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(S::GetLocalScale(loose.GetTransform()), 3);
    EXPECT_EQ(S::EnumerateParents(loose), (std::vector<Transform*>{&parent.GetTransform()}));
}

TEST_F(SceneObjectExtensionsTest, FindAllIncludesInactiveObjectsOfEveryLoadedScene) {
    auto& a = Make("A").AddComponent<Marker>();
    auto& hidden = Make("Hidden");
    auto& b = Make("B", &hidden).AddComponent<Marker>();
    // Hiding the parent also makes B inactive in the hierarchy, so B tests the search below an
    // inactive object.
    hidden.SetActive(false);
    auto& other = world.CreateScene("Other");
    auto& c = world.CreateObject("C", &other).AddComponent<Marker>();
    EXPECT_EQ(S::FindObjectsOfTypeAll<Marker>(world), (std::vector<Marker*>{&a, &b, &c}));
    // The form that takes a runtime type gives the same components in the same order, but as base
    // pointers.
    EXPECT_EQ(S::FindObjectsOfTypeAll(world, registry->Get<Marker>()),
              (std::vector<engine::Component*>{&a, &b, &c}));
}

} // namespace
} // namespace toolkit
