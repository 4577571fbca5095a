/*
 * Exercises the life of entities inside a context: creation, numbering, destruction, reuse and
 * lookup. Holds placed on an entity decide whether a destroyed object goes straight back to the
 * reusable pool or waits among the retained ones, and several tests follow that path through the
 * context's counters. Others cover handlers that change the context while it is being emptied,
 * wrong construction data, entities from another context, unique components and named indices. The
 * context, its info and the sample components come from the shared fixture, whose context numbers
 * its entities from 1.
 */
#include "ecs_fixture.hpp"

using namespace ecs;
using namespace ecs_test;

namespace {

class ContextTest : public EcsTest {};

// An owner outside the context. Its text is what the error about retained entities prints after
// the entity, as in "Entity_2() - Collector".
struct Holder : RetainOwner {
    std::string ToString() const override { return "Collector"; }
};

TEST_F(ContextTest, CreationIndicesReuseAndLookup) {
    Entity& e1 = context->CreateEntity("first");
    Entity& e2 = context->CreateEntity();
    EXPECT_EQ(e1.creationIndex(), 1);
    EXPECT_EQ(e2.creationIndex(), 2);
    EXPECT_EQ(e1.name(), "first");
    EXPECT_EQ(context->GetEntity(1), &e1);
    e1.Add<CA>();
    // Destroying e1 before e2 matters for the reuse check below: the pool hands back the last one
    // in, so the next creation gets e2's object.
    e1.Destroy();
    EXPECT_EQ(context->GetEntity(1), nullptr);
    EXPECT_EQ(context->reusableEntitiesCount(), 1);
    e2.Destroy();
    Entity& e3 = context->CreateEntity();
    EXPECT_EQ(&e3, &e2) << "the most recently released object comes back first";
    // The object is recycled but its number is not. The count moves on to 3, and the name and
    // components of the earlier life are gone.
    EXPECT_EQ(e3.creationIndex(), 3);
    EXPECT_EQ(e3.name(), "");
    EXPECT_EQ(e3.GetComponentIndices().size(), 0u);
    EXPECT_EQ(context->GetEntity(3), &e3);
    // One live entity plus one in the pool makes two, the number of objects made so far, so none
    // has been lost or counted twice.
    EXPECT_EQ(context->count() + context->reusableEntitiesCount() + context->retainedEntitiesCount(), 2);
    context->Reset(false);
    // After the reset numbering begins at 0, not at the 1 that the fixture's context started with.
    EXPECT_EQ(context->CreateEntity().creationIndex(), 0);
    EXPECT_EQ(context->CreateEntity().creationIndex(), 1);
}

TEST_F(ContextTest, ARetainedDestroyedEntityIsReusedOnlyAfterItsLastRelease) {
    Holder collector;
    Entity& e = context->CreateEntity();
    // This second hold, beside the context's own, is what keeps the destroyed entity out of the
    // pool.
    e.Retain(&collector);
    std::vector<std::string> seen;
    auto sub = e.OnEntityReleased.Subscribe([&](Entity&) { seen.push_back("released"); });
    e.Destroy();
    EXPECT_EQ(context->retainedEntitiesCount(), 1);
    EXPECT_EQ(context->reusableEntitiesCount(), 0);
    // While the collector still holds e, a new entity must be a different object, or the collector
    // would find its entity living another life.
    EXPECT_NE(&context->CreateEntity(), &e);
    e.Release(&collector);
    EXPECT_EQ(seen, (std::vector<std::string>{"released"}));
    EXPECT_EQ(context->retainedEntitiesCount(), 0);
    EXPECT_EQ(context->reusableEntitiesCount(), 1);
    // The last release put e into the pool, so the same address comes back now.
    EXPECT_EQ(&context->CreateEntity(), &e);
}

TEST_F(ContextTest, ReleasingTheContextsHoldOnALiveEntityFails) {
    Holder other;
    Entity& e = context->CreateEntity();
    e.Retain(&other);
    e.Destroy(); // retained by `other`
    Entity& live = context->CreateEntity();
    // The context is itself an owner of its live entities, and that hold may be given up only by
    // destroying the entity. Releasing it directly must throw.
    EXPECT_THROW(live.Release(context.get()), EntityIsNotDestroyedException);
    // Ends the last hold on e while `other` still exists; the holder is a local and is gone before
    // the fixture is torn down.
    e.Release(&other);
}

TEST_F(ContextTest, DestroyAllReportsRetainedEntitiesWithTheirOwners) {
    Holder collector;
    context->CreateEntity();
    Entity& kept = context->CreateEntity();
    kept.Add<CA>();
    kept.Retain(&collector);
    try {
        context->DestroyAllEntities();
        FAIL();
    } catch (const ContextStillHasRetainedEntitiesException& error) {
        // The first entity has no outside owner and is not listed. The second prints with empty
        // brackets although it was given CA, because destruction has already stripped its
        // components.
        EXPECT_STREQ(
            error.what(),
            "'Game' detected retained entities although all entities got destroyed!\nDid you release all "
            "entities? Try calling systems.ClearReactiveSystems()before calling "
            "context.DestroyAllEntities() to avoid memory leaks.\nEntity_2() - Collector");
    }
    // The exception comes after the work: no entity is alive any more, and the throw merely
    // reports who still holds one.
    EXPECT_EQ(context->count(), 0);
    kept.Release(&collector);
}

TEST_F(ContextTest, DestroyAllGoesOnWhenHandlersDestroyAndCreate) {
    std::vector<Entity*> es;
    for (int i = 0; i < 4; ++i)
        es.push_back(&context->CreateEntity());
    // The group is created up front so that the entity spawned by the handler joins it through CA
    // and has to leave it again.
    Group& g = context->AllOf<CA>();
    bool spawned = false;
    // The isEnabled check keeps es[2] from being destroyed twice, whichever of the two goes first.
    // The flag limits the handler to one new entity; without it each destruction would create
    // another and the context could not run empty.
    auto sub = context->OnEntityWillBeDestroyed.Subscribe([&](Context& c, Entity& e) {
        if (&e == es[0] && es[2]->isEnabled())
            es[2]->Destroy();
        if (!spawned) {
            spawned = true;
            c.CreateEntity().Add<CA>();
        }
    });
    context->DestroyAllEntities();
    EXPECT_EQ(context->count(), 0);
    EXPECT_EQ(g.count(), 0);
    // Four entities from the loop and one from the handler make five, all back in the pool.
    EXPECT_EQ(context->reusableEntitiesCount(), 5);
}

TEST_F(ContextTest, ConstructionChecksTheInformation) {
    try {
        // Two components are announced but one name is supplied, and the constructor must refuse
        // the mismatch.
        Context bad(2, 0,
                    std::make_shared<const ContextInfo>("Bad", std::vector<std::string>{"X"},
                                                        std::vector<ComponentType>{}, false));
        FAIL();
    } catch (const ContextInfoException& error) {
        EXPECT_STREQ(error.what(),
                     "Invalid ContextInfo for 'Bad'!\nExpected 2 componentName(s) but got 1:\nX");
    }
    // Without an info object the context makes up its own name and component names, and numbering
    // starts at 0.
    Context plain(2);
    EXPECT_EQ(plain.ToString(), "Unnamed Context");
    EXPECT_EQ(plain.contextInfo().componentNames()[1], "Index 1");
    EXPECT_EQ(plain.CreateEntity().creationIndex(), 0);
}

TEST_F(ContextTest, DestroyingAnEntityOfAnotherContextFails) {
    Context other(info);
    Entity& foreign = other.CreateEntity();
    try {
        // This entity gets number 1, just like the foreign one. The refusal therefore has to rest
        // on the object itself, not on its number.
        context->CreateEntity();
        context->DestroyEntity(foreign);
        FAIL();
    } catch (const ContextDoesNotContainEntityException& error) {
        EXPECT_STREQ(error.what(), "'Game' cannot destroy Entity_1()!\nContext does not contain entity!\n"
                                   "The entity is not alive in this context.");
    }
}

TEST_F(ContextTest, UniqueComponentsLiveOnTheirCarrier) {
    EventLog log;
    int created = 0;
    // Must be subscribed before the first Add, because the carrier entity is created by that call
    // and its "added" event would otherwise be missed.
    auto sub = context->OnEntityCreated.Subscribe([&](Context&, Entity& e) {
        ++created;
        log.Watch(e);
    });
    CScore& score = context->Add<CScore>();
    EXPECT_EQ(&context->Add<CScore>(), &score) << "silent on a context";
    // A single event for two Add calls: the second returned the existing component and changed
    // nothing.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"added CScore"}));
    Entity* carrier = context->GetSingleEntity<CScore>();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->name(), "CScore");
    try {
        // Unlike Add, this call with false reports a component that is already there.
        context->AddUnique<CScore>(false);
        FAIL();
    } catch (const EntityAlreadyHasComponentException& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot add component 'CScore' to Entity_1(CScore)!\nEntity already has a "
                     "component at index 9!\nYou should check if an entity already has the component.");
    }
    int before = 0;
    auto b = carrier->OnEntityBeforeDestroy.Subscribe([&](Entity&) { ++before; });
    context->Remove<CScore>();
    EXPECT_EQ(before, 0) << "the carrier's own destroy events are bypassed";
    EXPECT_FALSE(context->Has<CScore>());
    // Removing an absent unique component is accepted quietly, and it does not bring a new carrier
    // into being.
    context->Remove<CScore>();
    EXPECT_EQ(created, 1);
    context->Set<CScore>(std::optional<int>(4));
    EXPECT_EQ(context->GetInt<CScore>(), 4);
    // An empty optional means removal, so this undoes the Set of 4 above.
    context->Set<CScore>(std::optional<int>());
    EXPECT_FALSE(context->Has<CScore>());
}

TEST_F(ContextTest, EntityIndicesByName) {
    // name() returns a reference, so the text has to be a member; returning a local string would
    // leave the caller with a dangling reference.
    struct Index : IEntityIndex {
        std::string n = "ByName";
        const std::string& name() const override { return n; }
        void Activate() override {}
        void Deactivate() override {}
    };
    context->AddEntityIndex(std::make_unique<Index>());
    EXPECT_EQ(context->GetEntityIndex("ByName").name(), "ByName");
    // The index has the same name as the one already owned by the context, and the name is the
    // key, so a different object does not help.
    EXPECT_THROW(context->AddEntityIndex(std::make_unique<Index>()),
                 ContextEntityIndexDoesAlreadyExistException);
    EXPECT_THROW(context->GetEntityIndex("Other"), ContextEntityIndexDoesNotExistException);
}

} // namespace
