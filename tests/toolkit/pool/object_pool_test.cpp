/*
 * Checks how the object pool hands out, takes back and destroys copies of a template. Spawn takes
 * an instance from the free list kept under the template's instance id, or makes one when the list
 * is empty, and records it as spawned; Recycle switches it off and returns it to the list, at once
 * or after a delay. The fixture ties the pool's shared instance to its own world and frame
 * scheduler, so binding comes before any other use and unbinding ends each test. Delays run out
 * and destroyed objects disappear as Frame steps the world.
 */
#include "engine/register_types.hpp"
#include "engine/scene/world.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/pool/object_pool.hpp"
#include "toolkit/pool/object_pool_extensions.hpp"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Params = ObjectPool::PoolParams;

// Counts the pool's two hook calls, so a test can tell a pre-created instance from a grown one and
// notice a recycle that ran twice.
class Item : public engine::Behaviour, public IPoolable {
public:
    int spawns = 0;
    int despawns = 0;
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }
};

constexpr const char* kTwice = "You are trying to recycle a previously recycled object";

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        engine::RegisterTypes(*registry);
        registry->Module("Test").Class<Item>("Test.Item").Base<engine::Behaviour>();
        ObjectPool::Bind(world, frames);
        auto& object = world.CreateObject("Card");
        // The scale differs from 1 so that tests can see a spawned copy keep the template's scale
        // under another parent.
        object.GetTransform().SetLocalScale({2, 2, 2});
        templ = &object.AddComponent<Item>();
    }
    // This body runs before the members are destroyed, so the pool lets go of the world and the
    // scheduler while both still exist.
    ~ObjectPoolTest() override { ObjectPool::Unbind(); }

    // Steps one frame of the given real seconds. BeginFrame sets the times that Tick then reads,
    // and Tick gets both the scaled and the unscaled step, so waits on real time go on when the
    // time scale is 0.
    void Frame(float real = 0.1f) {
        world.BeginFrame(real);
        frames.Tick(world.GetTime().deltaTime, world.GetTime().unscaledDeltaTime);
        world.Update();
        world.EndFrame();
    }
    // Looks the instance up on each call instead of keeping a reference, so it can still be used
    // after DestroyPool.
    ObjectPool& Pool() { return ObjectPool::Instance(); }
    // The key is the id of the component passed to Spawn, here the Item, and not that of its
    // object or transform.
    const std::vector<ObjectPool::PooledObject>& Free() { return Pool().FreeList(templ->InstanceId()); }

    runtime::ScopedTypeRegistry registry;
    engine::World world;
    runtime::FrameScheduler frames;
    runtime::LogCapture log;
    Item* templ = nullptr;
};

TEST_F(ObjectPoolTest, FirstSpawnHandsOutThePreCreatedInstanceThenGrowsByOne) {
    // The first spawn also creates the pool with one instance in it. OnSpawn runs on that instance
    // when it is made and again when it is handed out.
    Item* a = Pool().Spawn(*templ);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, templ);
    EXPECT_EQ(a->spawns, 2) << "OnSpawn runs at pre-creation and at the spawn";
    EXPECT_EQ(a->GetTransform().Parent()->Owner().Name(), "_LocalObjectPool");
    EXPECT_TRUE(a->Owner().ActiveSelf());
    EXPECT_TRUE(Free().empty());
    EXPECT_TRUE(Pool().Spawned().contains(a->InstanceId()));

    Item* b = Pool().Spawn(*templ);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->spawns, 1) << "a grown instance is not pre-created";

    Pool().Recycle(a);
    EXPECT_FALSE(a->Owner().ActiveSelf());
    EXPECT_EQ(a->despawns, 1);
    // The second instance is still out, so this is the one free entry and must be reused rather
    // than a third one made.
    EXPECT_EQ(Pool().Spawn(*templ), a) << "last in, first out";
}

TEST_F(ObjectPoolTest, ParentsAndPlacement) {
    auto& parent = world.CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // The vector is a local position by default, so with the parent at x = 10 the item stands at x
    // = 11 in the world. With WorldPosition, below, the same vector is where it ends up.
    Item* local = Pool().Spawn(*templ, Params::Default, &parent.GetTransform(), Vector3{1, 2, 0});
    EXPECT_EQ(local->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(local->GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(local->GetTransform().LocalScale(), (Vector3{2, 2, 2}));

    Item* world_ = Pool().Spawn(*templ, Params::WorldPosition, &parent.GetTransform(), Vector3{1, 2, 0});
    EXPECT_EQ(world_->GetTransform().Position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(world_->GetTransform().LocalScale(), (Vector3{2, 2, 2}));

    Item* persistent = Pool().Spawn(*templ, Params::DoNotDestroyOnLoad);
    auto& root = *persistent->GetTransform().Parent();
    // Both roots carry the same name; their address and their scene tell them apart.
    EXPECT_EQ(&root, &Pool().GlobalRoot());
    EXPECT_EQ(root.Owner().Name(), "_LocalObjectPool");
    EXPECT_NE(&root, &Pool().LocalRoot());
    EXPECT_EQ(&root.Owner().GetScene(), &world.PersistentScene());
}

TEST_F(ObjectPoolTest, RecycleKeepsOrClearsTheParent) {
    auto& parent = world.CreateObject("Parent");
    Item* a = Pool().Spawn(*templ, Params::Default, &parent.GetTransform(), Vector3{3, 0, 0});
    Item* b = Pool().Spawn(*templ, Params::Default, &parent.GetTransform(), Vector3{4, 0, 0});
    Pool().Recycle(a);
    EXPECT_EQ(a->GetTransform().Parent(), &parent.GetTransform());
    // The zero delay is written out to reach the flags. Moving to the pool's root copies the local
    // values as they are, so the world position may change.
    Pool().Recycle(b, 0, Params::ClearParent);
    EXPECT_EQ(b->GetTransform().Parent(), &Pool().LocalRoot());
    EXPECT_EQ(b->GetTransform().LocalPosition(), (Vector3{4, 0, 0})) << "local values kept";
}

TEST_F(ObjectPoolTest, ASecondRecycleIsRefusedAndChangesNothing) {
    Item* a = Pool().Spawn(*templ);
    Pool().Recycle(a);
    Pool().Recycle(a);
    // A second entry for one instance would let the pool give the same object to two callers.
    EXPECT_EQ(Free().size(), 1u);
    EXPECT_EQ(a->despawns, 1);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, kTwice));
}

TEST_F(ObjectPoolTest, DelayedRecycleRunsOnRealTimeAndRefusesASecondRecycleMeanwhile) {
    Item* a = Pool().Spawn(*templ);
    // Scaled time stands still from here, so the delay can run out on real time alone: 0.1 and 0.2
    // fall short of 0.25, and the third frame reaches it.
    world.GetTime().timeScale = 0;
    Pool().Recycle(a, 0.25f);
    // Refused although the instance is still active and listed as spawned; the pending recycle
    // already counts.
    Pool().Recycle(a, 0.25f);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, kTwice));
    Frame();
    Frame();
    EXPECT_TRUE(a->Owner().ActiveSelf()) << "still spawned during the wait";
    EXPECT_TRUE(Pool().Spawned().contains(a->InstanceId()));
    Frame();
    EXPECT_FALSE(a->Owner().ActiveSelf());
    EXPECT_EQ(Free().size(), 1u) << "pooled once";
    EXPECT_EQ(a->despawns, 1);
    // One more frame shows that the refused call left no second wait behind.
    Frame();
    EXPECT_EQ(Free().size(), 1u);
}

TEST_F(ObjectPoolTest, AnInstanceDestroyedDuringTheDelayIsForgottenQuietly) {
    Item* a = Pool().Spawn(*templ);
    // Taken now because the instance must not be read once it has been destroyed.
    const auto id = a->InstanceId();
    Pool().Recycle(a, 0.15f);
    world.Destroy(a->Owner());
    Frame();
    Frame();
    EXPECT_FALSE(Pool().Spawned().contains(id));
    EXPECT_TRUE(Free().empty());
    // The end of the delay must pass without a warning or an error in the log.
    for (auto& r : log.Records())
        EXPECT_EQ(r.level, runtime::LogLevel::Info) << r.text;
}

TEST_F(ObjectPoolTest, RecyclingSomethingElse) {
    // never spawned: destroyed
    auto& stranger = world.CreateObject("Stranger");
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::SceneObject> strangerRef = &stranger;
    Pool().Recycle(&stranger.GetTransform());
    // spawned through a behaviour, recycled through the transform: destroyed, not pooled
    Item* a = Pool().Spawn(*templ);
    engine::Ref<Item> aRef = a;
    // The transform has a different instance id from the Item that was spawned, so the pool does
    // not recognise it as its own.
    Pool().Recycle(&a->GetTransform());
    Pool().Recycle(nullptr);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "Recycle component is null!"));
    Frame();
    EXPECT_FALSE(strangerRef);
    EXPECT_FALSE(aRef);
    EXPECT_TRUE(Free().empty());
}

TEST_F(ObjectPoolTest, ARemovedPoolDestroysAnInstanceRecycledLater) {
    Item* a = Pool().Spawn(*templ);
    engine::Ref<Item> aRef = a;
    Pool().Recycle(a, 0.1f);
    // With false the instance stays alive but is no longer listed as spawned. When its delay ends
    // in the next frame there is no pool to return to, so a warning is logged and it is destroyed.
    Pool().RemovePool(*templ, false);
    EXPECT_FALSE(Pool().Spawned().contains(a->InstanceId()));
    Frame();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "Pool dont exist this spawn instance!"));
    Frame();
    Frame();
    EXPECT_FALSE(aRef);
}

TEST_F(ObjectPoolTest, SceneChangeKeepsOnlyPersistentInstances) {
    // Saved here because the template lives in the scene unloaded below, after which Free() could
    // no longer ask it for its id.
    const auto key = templ->InstanceId();
    Item* local = Pool().Spawn(*templ);
    Item* kept = Pool().Spawn(*templ, Params::DoNotDestroyOnLoad);
    engine::Ref<Item> keptRef = kept;
    Pool().Recycle(local);
    Pool().Recycle(kept);
    auto& old = world.ActiveScene();
    auto& next = world.CreateScene("Next");
    world.SetActiveScene(next);
    world.UnloadScene(old);
    Frame();
    // Raised by hand, as the scene was created rather than loaded. On this event the pool drops
    // entries whose objects are gone.
    world.SceneLoaded.Raise(next);
    ASSERT_TRUE(keptRef);
    ASSERT_EQ(Pool().FreeList(key).size(), 1u) << "the dead local entry was dropped";
    EXPECT_EQ(Pool().FreeList(key).front().Component.Get(), kept);
}

TEST_F(ObjectPoolTest, DestroyPoolForgetsEverythingAndUnsubscribes) {
    Item* a = Pool().Spawn(*templ);
    engine::Ref<Item> aRef = a;
    engine::Ref<engine::Transform> root = &Pool().LocalRoot();
    ObjectPool::DestroyPool();
    Frame();
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(root);
    // A handler left on the world's event would still be called after the pool had been destroyed.
    EXPECT_EQ(world.SceneLoaded.Count(), 0u);
    EXPECT_FALSE(Pool().HasPool(templ->InstanceId()));
}

TEST_F(ObjectPoolTest, ClearRecyclesChildrenSpawnedThroughTheirTransforms) {
    auto& parent = world.CreateObject("List");
    // Spawning from the object instead of the Item pools by its transform, so the free list below
    // is looked up under the transform's id. Clear finds children by their transforms, which is
    // why it can recycle these.
    auto& card = templ->Owner();
    std::vector<engine::Transform*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(ObjectPoolExtensions::Spawn(card, &parent.GetTransform()));
    ObjectPoolExtensions::Clear(parent.GetTransform());
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    const auto& free = Pool().FreeList(card.GetTransform().InstanceId());
    EXPECT_EQ(free.size(), 3u);
    for (auto* item : items) {
        // Clear leaves the items with no parent at all, not under the pool's root.
        EXPECT_EQ(item->Parent(), nullptr);
        EXPECT_FALSE(item->Owner().ActiveSelf());
    }
}

TEST_F(ObjectPoolTest, CreatePoolPreCreatesInactiveInstancesOnce) {
    Pool().CreatePool(*templ, 3, Params::DoNotDestroyOnLoad);
    // The pool for this template exists already, so the call changes nothing: neither the count of
    // 3 nor the persistent root gives way to the new values.
    Pool().CreatePool(*templ, 5, Params::Default);
    ASSERT_EQ(Free().size(), 3u);
    for (auto& e : Free()) {
        EXPECT_FALSE(e.SceneObject->ActiveSelf());
        EXPECT_EQ(e.Transform->Parent(), &Pool().GlobalRoot());
        // The cast holds because the instances are copies of an Item. Pre-creation has run OnSpawn
        // once, yet they do not count as spawned.
        EXPECT_EQ(static_cast<Item*>(e.Poolable)->spawns, 1);
    }
    EXPECT_TRUE(Pool().Spawned().empty());
}

} // namespace
} // namespace toolkit
