/*
 * Exercises typed, prototype-cloning and scene pools, and the manager that keeps pools by string
 * id. Each test first builds a type registry, because pools find types by registered name and
 * print those names in errors. Items leave through GetItem and come back through their own Dispose
 * or the pool's DisposeItem, and the tests follow that loop with the free and created counters.
 * Refusals are checked by exception type or by exact message.
 */
#include "../message_of.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/world.hpp"
#include "framework/managers/register_manager_types.hpp"
#include "framework/pools/generic_pool.hpp"
#include "framework/pools/pool_manager.hpp"
#include "framework/pools/register_pool_types.hpp"
#include "framework/pools/scene_objects_pool.hpp"
#include "framework/pools/untyped_pool.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace framework {
namespace {

using testing::MessageOf;

// Left out of the registry on purpose: the manager test expects this type to be printed as
// "<unregistered type>".
class Widget : public GenericPoolable {
public:
    int uses = 0;
    // Runs once per hand-out, so the counter tells how often the pool gave this object away;
    // preloading does not raise it.
    void Use() override { ++uses; }
};

class Clonable : public GenericPoolable, public ICloneable {
public:
    // Copies into a Clonable whatever the runtime type is. Called on a LazyClonable it yields a
    // plain Clonable, which is the mismatch UntypedPool has to refuse.
    std::shared_ptr<ICloneable> Clone() const override { return std::make_shared<Clonable>(*this); }
};
class LazyClonable final : public Clonable {}; // inherits the parent's cloning
class NotPoolable final {};

class Marker final : public engine::Behaviour {};

// Tests keep one of these alive for their whole body, as the registrations belong to the scoped
// registry inside it. Framework and engine types go in before the test types that name them as
// bases.
struct Registry {
    runtime::ScopedTypeRegistry registry;
    Registry() {
        runtime::RegisterTypes(*registry);
        engine::RegisterTypes(*registry);
        RegisterManagerTypes(*registry);
        RegisterPoolTypes(*registry);
        auto m = registry->Module("PoolTests");
        m.Class<Clonable>("PoolTests.Clonable").Base<GenericPoolable>().Implements<ICloneable>();
        m.Class<LazyClonable>("PoolTests.LazyClonable").Base<Clonable>();
        m.Class<NotPoolable>("PoolTests.NotPoolable");
        m.Class<Marker>("PoolTests.Marker").Base<engine::Behaviour>();
    }
};

// Builds a fresh settings object on each call, so tests never share one. Without a tag argument
// the optional stays empty, which puts the pool in the untagged group.
std::shared_ptr<PoolSettings> Settings(int preload, bool pooling = true,
                                       std::optional<std::string> tag = {}) {
    auto s = std::make_shared<PoolSettings>();
    s->PreloadCount = preload;
    s->Pooling = pooling;
    s->Tag = std::move(tag);
    return s;
}

TEST(GenericPoolTest, PreloadsHandsOutLastReturnedFirstAndListensOnlyWhileOut) {
    Registry r;
    GenericPool<Widget> pool;
    pool.Init(Settings(3));
    EXPECT_EQ(pool.FreeItemsCount(), 3);
    EXPECT_EQ(pool.TotalCreatedItemsCount(), 3);

    std::vector<std::shared_ptr<Widget>> taken;
    // Three items are preloaded and four are taken: the fourth finds no free item and is created
    // on demand, giving 4 created and 0 free.
    for (int i = 0; i < 4; ++i)
        taken.push_back(pool.GetItem());
    EXPECT_EQ(pool.TotalCreatedItemsCount(), 4);
    EXPECT_EQ(pool.FreeItemsCount(), 0);
    EXPECT_EQ(taken[0]->uses, 1);

    taken[0]->Dispose(); // A
    taken[1]->Dispose(); // B
    EXPECT_EQ(pool.FreeItemsCount(), 2);
    taken[1]->Dispose(); // already free: the pool no longer listens
    EXPECT_EQ(pool.FreeItemsCount(), 2);
    // Free items form a stack. A went back first and B second, so B comes out first and A after
    // it.
    EXPECT_EQ(pool.GetItem(), taken[1]);
    EXPECT_EQ(pool.GetItem(), taken[0]);
    EXPECT_EQ(taken[0]->uses, 2);

    // Returning through the pool has the same effect as the item's own Dispose. Both items were
    // out, so one is free now.
    pool.DisposeItem(taken[0]);
    EXPECT_EQ(pool.FreeItemsCount(), 1);
    pool.ClearFromFreeItems();
    EXPECT_EQ(pool.FreeItemsCount(), 0);
    taken[1]->Dispose(); // in use while cleared: comes back to the emptied list
    EXPECT_EQ(pool.FreeItemsCount(), 1);
}

TEST(GenericPoolTest, WithoutPoolingAReturnedItemIsDroppedAndAHandleMayOutliveItsPool) {
    Registry r;
    std::shared_ptr<Widget> item;
    {
        // The inner scope destroys the pool while the item is still held outside, which sets up
        // the last Dispose.
        GenericPool<Widget> pool;
        pool.Init(Settings(0, false));
        item = pool.GetItem();
        item->Dispose();
        EXPECT_EQ(pool.FreeItemsCount(), 0);
        item = pool.GetItem();
        // With pooling off the first item was not kept on its return, so the second GetItem had to
        // create another: 2 in total.
        EXPECT_EQ(pool.TotalCreatedItemsCount(), 2);
    }
    item->Dispose(); // the pool is gone: nobody listens
}

TEST(UntypedPoolTest, HandsOutThePrototypeFirstThenClones) {
    Registry r;
    UntypedPool pool;
    auto settings = std::make_shared<UntypedPoolSettings>("PoolTests.Clonable");
    settings->PreloadCount = 1;
    pool.Init(settings);
    EXPECT_EQ(pool.FreeItemsCount(), 2); // the prototype and one clone
    // The prototype sits among the free items but is not counted as created, so a preload of 1
    // gives 2 free and 1 created.
    EXPECT_EQ(pool.TotalCreatedItemsCount(), 1);
    auto first = pool.GetItem();  // the clone, added last
    auto second = pool.GetItem(); // the prototype
    // Both free items are out, so this call makes a new clone and raises the created count from 1
    // to 2.
    auto third = pool.GetItem();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<Clonable*>(third.get()), nullptr);
    EXPECT_EQ(pool.TotalCreatedItemsCount(), 2);
    // The settings were built from a name alone, so the ContextType part prints as empty.
    EXPECT_EQ(settings->ToString(), "ContextFullName:PoolTests.Clonable ContextType:");
}

TEST(UntypedPoolTest, RefusesWhatItCannotClone) {
    Registry r;
    auto named = [](const char* name) { return std::make_shared<UntypedPoolSettings>(name); };
    struct Case {
        std::shared_ptr<PoolSettings> settings;
        std::string message;
    };
    // Each row satisfies the demand the previous one broke: right settings type, then a name that
    // resolves, then IPoolable, then ICloneable, and last a Clone() that returns the type's own
    // class. LazyClonable passes the interface checks and fails only because its clone is a
    // Clonable.
    const std::vector<Case> cases{
        {Settings(0), "This pool can work with only 'Framework.Pools.UntypedPoolSettings' type poolSettings"},
        {named("PoolTests.Missing"), "Type contextType ContextFullName:PoolTests.Missing ContextType:"},
        {named("PoolTests.NotPoolable"),
         "Context type: PoolTests.NotPoolable not implemented Framework.Pools.IPoolable "},
        {std::make_shared<UntypedPoolSettings>(r.registry->FindByName("Framework.Pools.GenericPoolable")),
         "Context type: Framework.Pools.GenericPoolable not implemented Framework.Pools.ICloneable "},
        {named("PoolTests.LazyClonable"), "InstanceType: PoolTests.LazyClonable\nClonableType: "
                                          "PoolTests.Clonable\nClass: PoolTests.LazyClonable "
                                          "doesn't implement method Clone() in inheritor"},
    };
    for (const auto& c : cases) {
        // A new pool per case keeps one failed Init from affecting the next.
        UntypedPool pool;
        EXPECT_EQ(MessageOf([&] { pool.Init(c.settings); }), c.message);
    }
}

// Registry is a base class, so its constructor has registered the types before the world and its
// objects are created. The world is declared ahead of the two references because their
// initialisers call it.
struct SceneFixture : Registry {
    engine::World world;
    engine::SceneObject& root = world.CreateObject("PoolRoot");
    engine::SceneObject& prefab = world.CreateObject("Prefab");

    // The component, the child and the non-zero position are there to be recognised in clones: the
    // child shows that the whole tree was copied, and (5, 6, 0) tells the template's placement
    // from the parking place.
    SceneFixture() {
        prefab.AddComponent<Marker>();
        world.CreateObject("Child", prefab.GetTransform());
        prefab.GetTransform().SetLocalPosition({5, 6, 0});
    }
    // Hides the free function of the same name inside the fixture, hence the qualified call. The
    // common fields are copied from plain settings, then the template and the parent for parked
    // clones are added.
    std::shared_ptr<ScenePoolSettings> Settings(int preload, bool pooling = true) {
        auto s = std::make_shared<ScenePoolSettings>(*framework::Settings(preload, pooling));
        s->Context = prefab;
        s->Root = root.GetTransform();
        return s;
    }
    // Steps one whole frame. Tests call it after a pool has destroyed objects and before they
    // check that those are gone.
    void EndFrame() {
        world.BeginFrame(0.016f);
        world.Update();
        world.EndFrame();
    }
};

TEST(SceneObjectsPoolTest, ParksClonesFarAwayUnderTheRootAndHandsThemOutAsTheyAre) {
    SceneFixture f;
    SceneObjectsPool<engine::SceneObject> pool;
    pool.Init(f.Settings(2));
    ASSERT_EQ(f.root.GetTransform().ChildCount(), 2);
    for (auto* child : f.root.GetTransform().Children()) {
        EXPECT_EQ(child->LocalPosition(), (engine::Vector3{0, 100000, 0}));
        // Parked clones stay active; being out of use shows only in their far position, not in a
        // switched-off object.
        EXPECT_TRUE(child->Owner().ActiveSelf());
        EXPECT_EQ(child->ChildCount(), 1); // the whole tree was cloned
        EXPECT_NE(child->Owner().GetComponent<ScenePoolableObject>(), nullptr);
    }
    engine::SceneObject* item = pool.GetItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(&item->GetTransform(), f.root.GetTransform().Children().back()); // the last one made
    // GetItem neither moves nor reparents the clone, so whoever takes it has to place it.
    EXPECT_EQ(item->GetTransform().LocalPosition(), (engine::Vector3{0, 100000, 0}));

    // Detached first, so that the parent check after the return proves the pool put it back under
    // the root.
    item->GetTransform().SetParent(nullptr);
    ScenePoolableObject::DisposeAny(item->GetComponent<Marker>()); // through a component of the clone
    EXPECT_EQ(item->GetTransform().Parent(), &f.root.GetTransform());
    EXPECT_EQ(item->GetTransform().LocalPosition(), (engine::Vector3{0, 100000, 0}));
    EXPECT_EQ(pool.FreeItemsCount(), 2);

    // Clearing destroys only the free clones; one that is out comes back to the emptied list.
    engine::Ref<engine::SceneObject> out = pool.GetItem();
    pool.ClearFromFreeItems();
    f.EndFrame();
    // Two clones were under the root. The free one is destroyed, and the one that is out still
    // counts as a child because GetItem left its parent alone: 1 remains.
    EXPECT_EQ(f.root.GetTransform().ChildCount(), 1);
    ASSERT_TRUE(out);
    pool.DisposeItem(engine::Ref<engine::Object>(*out));
    EXPECT_EQ(pool.FreeItemsCount(), 1);
}

TEST(SceneObjectsPoolTest, ComponentTemplatesYieldTheClonesComponentAndNoPoolingDestroys) {
    SceneFixture f;
    SceneObjectsPool<Marker> pool;
    auto settings = f.Settings(0, false);
    // The template is a component here, so the pool clones the object owning it and hands out the
    // matching component of the clone.
    settings->Context = *f.prefab.GetComponent<Marker>();
    pool.Init(settings);
    Marker* marker = pool.GetItem();
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(&marker->Owner(), &f.prefab);
    EXPECT_EQ(marker->GetTransform().LocalPosition(), (engine::Vector3{5, 6, 0})); // the template's placement
    // Taken before the return, because this reference turns false once the object is destroyed,
    // which the last check relies on.
    engine::Ref<engine::SceneObject> clone = marker->Owner();
    ScenePoolableObject::DisposeAny(&marker->Owner());
    EXPECT_EQ(pool.FreeItemsCount(), 0);
    f.EndFrame();
    EXPECT_FALSE(clone);
}

TEST(SceneObjectsPoolTest, RefusesWrongSettingsTemplatesAndItems) {
    SceneFixture f;
    SceneObjectsPool<engine::SceneObject> pool;
    // Inside a TEST body this is the free function, so the pool gets plain PoolSettings rather
    // than the scene kind from the fixture.
    EXPECT_EQ(
        MessageOf([&] { pool.Init(Settings(0)); }),
        "Settings type have to be Framework.Pools.ScenePoolSettings to use it with "
        "SceneObjectsPool<Engine.SceneObject, Framework.Pools.ScenePoolableObject>, but it's real type is "
        "Framework.Pools.PoolSettings");
    SceneObjectsPool<Marker> markers;
    EXPECT_EQ(MessageOf([&] { markers.Init(f.Settings(0)); }),
              "Pool context is NULL"); // an object, not a Marker
    pool.Init(f.Settings(0));
    EXPECT_THROW(pool.DisposeItem(engine::Ref<engine::Object>(f.prefab)), PoolException); // no handle
    // A Widget is poolable, but it is not a handle attached to a scene object, so this pool cannot
    // take it.
    EXPECT_THROW(pool.DisposeItem(std::shared_ptr<IPoolable>(std::make_shared<Widget>())), PoolException);
    EXPECT_THROW(ScenePoolableObject::DisposeAny(nullptr), PoolableException);
    EXPECT_THROW(ScenePoolableObject::DisposeAny(&f.prefab), PoolableException);
}

TEST(PoolManagerTest, RegistersFindsAndRefusesPools) {
    Registry r;
    PoolManager manager;
    manager.StartInit();
    auto first = manager.CreatePool<Widget, GenericPool<Widget>>("w", Settings(1));
    auto second = manager.CreatePool<Clonable, GenericPool<Clonable>>("c", Settings(0));
    EXPECT_EQ(MessageOf([&] { manager.CreatePool<Widget, GenericPool<Widget>>("w", Settings(5)); }),
              "Pool with id w already registered");
    EXPECT_EQ(&manager.GetPool<Widget>("w"), first.get());
    // Still 1, not 5: the refused second "w" left the first pool and its preload untouched.
    EXPECT_EQ(manager.GetPool<Widget>("w").FreeItemsCount(), 1);
    EXPECT_NE(manager.GetItemFromPool<Widget>("w"), nullptr);

    EXPECT_EQ(MessageOf([&] { manager.GetPool<Widget>("x"); }), "Missing pool with id: x in PoolManager");
    try {
        manager.GetPool<Widget>("c");
        FAIL();
    } catch (const PoolException& e) {
        // The exception carries the pool that was found under the id, so a handler can inspect
        // what is really there.
        EXPECT_EQ(e.Context(), second);
        EXPECT_EQ(std::string(e.what()), "Pool cast exception. Pool with id c isn't pool of type "
                                         "AbstractPool<<unregistered type>> and it's real type is "
                                         "GenericPool<PoolTests.Clonable>");
    }

    try {
        // UntypedPool rejects plain settings in its Init. The manager wraps that failure in an
        // exception naming the pool type, item type and id, and keeps the original one in Inner().
        manager.CreatePool<IPoolable, UntypedPool>("u", Settings(0));
        FAIL();
    } catch (const PoolException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Pool creating exception, while creating pool of type "
                  "Framework.Pools.UntypedPool, for type Framework.Pools.IPoolable with id u");
        ASSERT_NE(e.Context(), nullptr);
        EXPECT_THROW(std::rethrow_exception(e.Inner()), PoolException);
    }
    // A pool whose creation failed must not stay registered, so the id remains free.
    EXPECT_FALSE(manager.ExistPool("u"));

    // Uninit drops the registered pools, so their ids are unknown afterwards.
    manager.StartUninit();
    EXPECT_FALSE(manager.ExistPool("w"));
}

TEST(PoolManagerTest, DestroyingByTagRemovesExactlyThatGroup) {
    Registry r;
    PoolManager manager;
    manager.CreatePool<Widget, GenericPool<Widget>>("plain", Settings(0));
    manager.CreatePool<Widget, GenericPool<Widget>>("a1", Settings(0, true, "a"));
    manager.CreatePool<Widget, GenericPool<Widget>>("b", Settings(0, true, "b"));
    manager.CreatePool<Widget, GenericPool<Widget>>("a2", Settings(0, true, "a"));
    manager.DestroyPoolsWithTag("a");
    EXPECT_FALSE(manager.ExistPool("a1"));
    EXPECT_FALSE(manager.ExistPool("a2"));
    EXPECT_TRUE(manager.ExistPool("plain"));
    EXPECT_TRUE(manager.ExistPool("b"));
    // An empty tag selects the pools that have no tag, not all pools, so "b" survives.
    manager.DestroyPoolsWithTag(std::nullopt); // the untagged ones
    EXPECT_FALSE(manager.ExistPool("plain"));
    EXPECT_TRUE(manager.ExistPool("b"));
}

} // namespace
} // namespace framework
