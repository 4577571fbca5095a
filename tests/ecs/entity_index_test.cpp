/*
 * Checks that entity indexes stay in step with a group while the indexed component is set, edited
 * in place, replaced or removed. Entities are made with a CCount value, the group of CCount
 * holders feeds the index, and a key function turns the component into one key or several. Retain
 * counts serve as the second witness: the context, the group and the index hold one each, so a
 * leaked or missing retain shows up as a wrong number.
 */
#include "ecs_fixture.hpp"

using namespace ecs;
using namespace ecs_test;

namespace {

class EntityIndexTest : public EcsTest {
protected:
    Group& counted() { return context->AllOf<CCount>(); }
    // The component passed in decides the key, and the entity is read only when c is null. The
    // static_cast is unchecked, so this function fits only groups whose events carry a CCount.
    static int Key(Entity& e, const IComponent* c) {
        return c ? static_cast<const CCount*>(c)->Value : e.GetInt<CCount>();
    }
    Entity& With(int value) {
        Entity& e = context->CreateEntity();
        e.Set<CCount>(value);
        return e;
    }
};

std::vector<int> Members(const EntitySet& set) {
    std::vector<int> out;
    set.ForEach([&](Entity& e) { out.push_back(e.creationIndex()); });
    return out;
}

TEST_F(EntityIndexTest, KeysFollowTheComponentAndEachEntityIsRetainedOnce) {
    Entity& a = With(1);
    Entity& b = With(1);
    // Built after the entities exist, so the index has to pick up the members already in the
    // group.
    EntityIndex<int> index("count", counted(), &Key);
    EXPECT_EQ(index.ToString(), "EntityIndex(count)");
    EXPECT_EQ(Members(index.GetEntities(1)), (std::vector<int>{1, 2}));
    EXPECT_EQ(a.retainCount(), 3);

    // Members under the keys 1, 2 and 5 after each step (a is 1, b is 2).
    struct Step {
        std::function<void()> act;
        std::vector<int> under1, under2, under5;
    };
    // Carries key 1, so the replace step takes a from key 5 back to key 1, next to b.
    auto replacement = std::make_shared<CCount>();
    replacement->Value = 1;
    std::vector<Step> steps = {
        {[&] { a.Set<CCount>(2); }, {2}, {1}, {}}, // a commit moves it
        {[&] {
             a.Get<CCount>()->Value = 5; // in place: the stored key is what is removed
             a.CommitChanges<CCount>();
         },
         {2},
         {},
         {1}},
        {[&] { a.ReplaceComponent(IndexOf<CCount>(), replacement); }, {1, 2}, {}, {}},
        {[&] { b.Remove<CCount>(); }, {1}, {}, {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(Members(index.GetEntities(1)), steps[i].under1) << i;
        EXPECT_EQ(Members(index.GetEntities(2)), steps[i].under2) << i;
        EXPECT_EQ(Members(index.GetEntities(5)), steps[i].under5) << i;
    }
    // Losing the component took b out of the group and the index; just the context still holds it.
    EXPECT_EQ(b.retainCount(), 1);
    EXPECT_EQ(a.retainCount(), 3);
    index.Deactivate();
    EXPECT_EQ(a.retainCount(), 2);
    EXPECT_TRUE(index.GetEntities(1).empty());
    // Activating again fills the index from the group's present members and takes the retain back.
    index.Activate();
    EXPECT_EQ(a.retainCount(), 3);
}

TEST_F(EntityIndexTest, MultiKeyEntryRetainsWhileAnyKeyRemains) {
    Entity& a = With(3);
    // Returning a vector files an entity under several keys: the value 3 gives keys 3 and 4.
    EntityIndex<int> index("near", counted(), [](Entity& e, const IComponent* c) {
        int v = c ? static_cast<const CCount*>(c)->Value : e.GetInt<CCount>();
        return std::vector<int>{v, v + 1};
    });
    EXPECT_EQ(Members(index.GetEntities(3)), (std::vector<int>{1}));
    EXPECT_EQ(Members(index.GetEntities(4)), (std::vector<int>{1}));
    // Two keys still cost one retain: context, group, index.
    EXPECT_EQ(a.retainCount(), 3);
    a.Destroy();
    EXPECT_TRUE(index.GetEntities(3).empty());
    EXPECT_TRUE(index.GetEntities(4).empty());
    // The entity becomes reusable once nobody retains it, so this shows that the index let go
    // after its last key went.
    EXPECT_EQ(context->reusableEntitiesCount(), 1);
}

TEST_F(EntityIndexTest, PrimaryIndexOneEntityPerKey) {
    Entity& a = With(7);
    Entity& b = With(8);
    {
        PrimaryEntityIndex<int> index("id", counted(), &Key);
        EXPECT_EQ(index.ToString(), "PrimaryEntityIndex(id)");
        EXPECT_EQ(index.GetEntity(7), &a);
        EXPECT_EQ(index.GetEntity(9), nullptr);
        EXPECT_THROW(b.Set<CCount>(7), EntityIndexException);
        // b's old entry went with the commit's removal; its new key was refused, and a keeps 7.
        EXPECT_EQ(index.GetEntity(7), &a);
        EXPECT_EQ(index.GetEntity(8), nullptr);
        // The refused entity can be indexed again under a free key, and moving a to 10 then frees
        // 7.
        b.Set<CCount>(9);
        a.Set<CCount>(10);
        EXPECT_EQ(index.GetEntity(9), &b);
        EXPECT_EQ(index.GetEntity(10), &a);
        EXPECT_EQ(index.GetEntity(7), nullptr);
    }
    EXPECT_EQ(a.retainCount(), 2);
    // No index is alive here, so nothing objects to a and b sharing 10. The constructor below
    // meets the duplicate while taking in existing members.
    b.Set<CCount>(10);
    try {
        PrimaryEntityIndex<int> index("id", counted(), &Key);
        FAIL();
    } catch (const EntityIndexException& e) {
        EXPECT_STREQ(e.what(),
                     "Entity for key '10' already exists!\nOnly one entity for a primary key is allowed.");
    }
    EXPECT_EQ(a.retainCount(), 2); // nothing kept by the failed index
    // Neither the destroyed index nor the one whose constructor threw has left a handler on the
    // group.
    EXPECT_EQ(counted().OnEntityAdded.Count(), 0u);
}

TEST_F(EntityIndexTest, RegisteredInTheContextByName) {
    With(1);
    context->AddEntityIndex(std::make_unique<PrimaryEntityIndex<int>>("id", counted(), &Key));
    auto& index = dynamic_cast<PrimaryEntityIndex<int>&>(context->GetEntityIndex("id"));
    EXPECT_NE(index.GetEntity(1), nullptr);
}

} // namespace
