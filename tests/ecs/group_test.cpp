/*
 * Checks how groups follow entities: which events a component change raises and in what order, how
 * members are stored and listed, and which entities a matcher selects. A change on an entity
 * passes through the context to the groups concerned, which settle their membership before
 * subscribers hear of it. The tests record those events as text or compare snapshots after each
 * step. Matchers are also tested alone, since their equality and hash decide whether two requests
 * share one group.
 */
#include "ecs_fixture.hpp"

using namespace ecs;
using namespace ecs_test;

namespace {

class GroupTest : public EcsTest {};

TEST_F(GroupTest, ComponentChangesReachGroupsInTheirOrder) {
    // Requested before the other group, and its events come first in the steps below that touch
    // both.
    Group& ab = context->AllOf<CA, CB>();
    Group& noneA = context->GetGroup(Matcher::AnyOf({IndexOf<CB>()}).NoneOf({IndexOf<CA>()}));
    Entity& e = context->CreateEntity();
    EventLog log;
    log.Watch(ab, "AB");
    log.Watch(noneA, "B!A");
    auto replacement = std::make_shared<CB>();

    struct Step {
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // A commit or replacement keeps the entity in its group but still raises removed, added and
    // updated, in that order. Adding CA moves the entity from one group to the other, and removing
    // it moves it back.
    std::vector<Step> steps = {
        {[&] { e.Add<CB>(); }, {"B!A added e1"}},
        {[&] { e.Add<CA>(); }, {"AB added e1", "B!A removed e1"}}, // joins one, leaves the other
        {[&] { e.CommitChanges<CB>(); }, {"AB removed e1", "AB added e1", "AB updated e1"}},
        {[&] { e.ReplaceComponent(IndexOf<CB>(), replacement); },
         {"AB removed e1", "AB added e1", "AB updated e1"}},
        {[&] { e.Remove<CA>(); }, {"AB removed e1", "B!A added e1"}},
        // CA absent: the group that names CA and holds the entity still reports an update.
        {[&] { e.CommitChanges<CA>(); }, {"B!A removed e1", "B!A added e1", "B!A updated e1"}},
        {[&] { e.Destroy(); }, {"B!A removed e1"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(log.Take(), steps[i].expected) << "step " << i;
    }
}

TEST_F(GroupTest, EverySubscriberSeesAllGroupsOfTheIndexSettled) {
    Group& withA = context->AllOf<CA>();
    // Holds entities with CB and without CA, so adding CA must take the entity out of this group
    // and put it into the other in a single change.
    Group& withoutA = context->GetGroup(Matcher::AllOf({IndexOf<CB>()}).NoneOf({IndexOf<CA>()}));
    Entity& e = context->CreateEntity();
    e.Add<CB>();
    std::vector<std::string> seen;
    // Looks at the other group from inside the handler, which would catch events raised while only
    // one of the two groups was up to date.
    auto s1 = withA.OnEntityAdded.Subscribe([&](Group&, Entity& en, int, const ComponentPtr&) {
        seen.push_back("A added; other holds it: " + std::to_string(withoutA.ContainsEntity(en)) +
                       "; retains " + std::to_string(en.retainCount()));
    });
    auto s2 = withoutA.OnEntityRemoved.Subscribe([&](Group&, Entity& en, int, const ComponentPtr&) {
        seen.push_back("other removed; A holds it: " + std::to_string(withA.ContainsEntity(en)) +
                       "; retains " + std::to_string(en.retainCount()));
        // A subscriber added now to the first group is not called for this change.
        static_cast<void>(withA.OnEntityAdded.Subscribe(
            [&](Group&, Entity&, int, const ComponentPtr&) { seen.push_back("late"); }));
    });
    // Both handlers see the final state and a count of 2. A count of 3 would mean that the leaving
    // group still held its retain.
    e.Add<CA>();
    // Context, the A group; the other group has already let go when its subscribers run.
    EXPECT_EQ(seen, (std::vector<std::string>{"A added; other holds it: 0; retains 2",
                                              "other removed; A holds it: 1; retains 2"}));
}

TEST_F(GroupTest, MembersIterateInSlotOrderReusingTheLastFreedSlot) {
    Group& g = context->AllOf<CA>();
    // Plain pointers; the entities belong to the context.
    std::vector<Entity*> es;
    for (int i = 0; i < 5; ++i)
        es.push_back(&context->CreateEntity()); // creation indices 1..5
    struct Step {
        std::function<void()> act;
        std::vector<int> expected;
    };
    // Freed slots are reused last in, first out. In the fifth step 5 takes the slot that 3 left
    // and 2 the one that 1 left, giving 2, 4, 5. After the group empties, old free slots must be
    // forgotten: reusing them would put 1 in the middle slot and 5 in the last, listing 1, 5
    // instead of 5, 1.
    std::vector<Step> steps = {
        {[&] { es[0]->Add<CA>(), es[1]->Add<CA>(), es[2]->Add<CA>(); }, {1, 2, 3}},
        {[&] { es[1]->Remove<CA>(); }, {1, 3}},
        {[&] { es[3]->Add<CA>(); }, {1, 4, 3}}, // takes the freed slot between 1 and 3
        {[&] { es[0]->Remove<CA>(), es[2]->Remove<CA>(); }, {4}},
        {[&] { es[4]->Add<CA>(), es[1]->Add<CA>(); }, {2, 4, 5}}, // last freed first: slot of 3, then of 1
        {[&] { es[1]->Remove<CA>(), es[3]->Remove<CA>(), es[4]->Remove<CA>(); }, {}},
        {[&] { es[4]->Add<CA>(), es[0]->Add<CA>(); }, {5, 1}}, // emptied: numbering restarts
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(CreationIndices(g.ToArray()), steps[i].expected) << "step " << i;
    }
}

TEST_F(GroupTest, SnapshotsAreSharedUntilMembershipChangesAndSurviveDestruction) {
    Group& g = context->AllOf<CA>();
    for (int i = 0; i < 4; ++i)
        context->CreateEntity().Add<CA>();
    // Kept alive through the test, so a later array cannot have the same address by chance.
    auto first = g.ToArray();
    EXPECT_EQ(first.get(), g.ToArray().get());
    EXPECT_EQ(first.get(), g.ToList().get());
    // A commit raises removed and added events but leaves membership as it was, so the cached
    // array must survive it.
    for (Entity* e : first)
        e->CommitChanges<CA>();
    EXPECT_EQ(first.get(), g.ToArray().get()) << "modifications keep the snapshot";
    int walked = 0;
    // Destroying members empties the group during the walk. The loop stays valid because it runs
    // over a snapshot that does not shrink with the group.
    for (Entity* e : g.ToArray()) {
        e->Destroy();
        ++walked;
    }
    EXPECT_EQ(walked, 4);
    EXPECT_EQ(g.count(), 0);
    EXPECT_NE(first.get(), g.ToArray().get());
    // Starts with a stale entry to show that the caller's vector is cleared rather than appended
    // to.
    std::vector<Entity*> cache{nullptr};
    EXPECT_TRUE(g.ToList(cache).empty());
}

TEST_F(GroupTest, NewGroupsTakeExistingEntitiesSilentlyAndAreSharedPerMatcher) {
    Entity& e = context->CreateEntity();
    e.Add<CA>();
    int created = 0;
    // Subscribed before the first request, so it counts creations: three requests for the same
    // condition give one.
    auto sub = context->OnGroupCreated.Subscribe([&](Context&, Group&) { ++created; });
    Group& g = context->GetGroup(Matcher::AllOf({IndexOf<CA>()}));
    // The repeated index is dropped, which makes this matcher equal to the one above.
    EXPECT_EQ(&g, &context->GetGroup(Matcher::AllOf({IndexOf<CA>(), IndexOf<CA>()})));
    EXPECT_EQ(&g, &context->AllOf<CA>());
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(g.ContainsEntity(e));
    // The context and the new group, which retained the entity while taking it in.
    EXPECT_EQ(e.retainCount(), 2);
}

TEST_F(GroupTest, SingleEntity) {
    Group& g = context->AllOf<CA>();
    // An empty group gives null; more than one member throws, and the text lists them.
    EXPECT_EQ(g.GetSingleEntity(), nullptr);
    Entity& one = context->CreateEntity();
    one.Add<CA>();
    EXPECT_EQ(g.GetSingleEntity(), &one);
    context->CreateEntity().Add<CA>();
    try {
        g.GetSingleEntity();
        FAIL();
    } catch (const GroupSingleEntityException& error) {
        EXPECT_STREQ(error.what(), "Cannot get the single entity from Group(AllOf(CA))!\nGroup contains 2 "
                                   "entities:\nEntity_1(CA)\nEntity_2(CA)");
    }
}

TEST_F(GroupTest, ADestroyedEntityNeverJoinsEvenWhenItsEmptyingMatchesNoneOf) {
    // Destroy strips CA, and an entity without CA would fit this matcher. It must be kept out all
    // the same, or the group would retain a destroyed entity and block its reuse.
    Group& notA = context->GetGroup(Matcher().NoneOf({IndexOf<CA>()}));
    Entity& e = context->CreateEntity();
    e.Add<CA>();
    int added = 0;
    auto sub = notA.OnEntityAdded.Subscribe([&](Group&, Entity&, int, const ComponentPtr&) { ++added; });
    e.Destroy();
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(notA.ContainsEntity(e));
    // Reusable means that no retain is left on it.
    EXPECT_EQ(context->reusableEntitiesCount(), 1);
}

TEST(MatcherTest, EqualityHashAndText) {
    // Indices are sorted and duplicates removed, so 3, 1, 3 equals 1, 3. Equal matchers must also
    // hash alike for groups to be shared.
    EXPECT_EQ(Matcher::AllOf({3, 1, 3}), Matcher::AllOf({1, 3}));
    EXPECT_EQ(Matcher::AllOf({3, 1, 3}).Hash(), Matcher::AllOf({1, 3}).Hash());
    EXPECT_EQ(*Matcher::AllOf({3, 1, 3}).allOfIndices(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(Matcher::AllOf({1}) == Matcher::AnyOf({1}));
    EXPECT_FALSE(Matcher::AllOf(std::vector<int>{}) == Matcher()) << "an empty list is not an absent one";
    EXPECT_EQ(Matcher::AnyOf({2}).ToString(), "AnyOf(2)");
    EXPECT_EQ(Matcher().NoneOf({4, 2}).ToString(), ".NoneOf(2, 4)");
    EXPECT_EQ(Matcher::AllOf({2}).WithAnyOf({0}).NoneOf({1}).ToString(), "AllOf(2).AnyOf(0).NoneOf(1)");
    // The union of the three lists in ascending order.
    EXPECT_EQ(Matcher::AllOf({2}).WithAnyOf({0}).NoneOf({1}).indices(), (std::vector<int>{0, 1, 2}));
    // The position in this list is the component index, so index 2 prints as CCleanup.
    auto names = std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"CTimer", "CPaused", "CCleanup"});
    Matcher m = Matcher::AllOf({0, 1}).NoneOf({2});
    m.SetComponentNames(names);
    EXPECT_EQ(m.ToString(), "AllOf(CTimer, CPaused).NoneOf(CCleanup)");
    // Merging takes exactly one index from each matcher. The second part has 0, 1 and 2, hence
    // "must be 1 but was 3".
    Matcher parts[] = {Matcher::AllOf({1}), m};
    try {
        Matcher::AllOf(parts);
        FAIL();
    } catch (const MatcherException& error) {
        EXPECT_STREQ(error.what(), "matcher.indices.Length must be 1 but was 3");
    }
    // Merging uses just the index of each part and not its kind: AllOf(2) and AnyOf(0) become
    // AnyOf(0, 2).
    Matcher singles[] = {Matcher::AllOf({2}), Matcher::AnyOf({0})};
    EXPECT_EQ(Matcher::AnyOf(singles), Matcher::AnyOf({0, 2}));
}

TEST_F(GroupTest, MatcherSelection) {
    Entity& e = context->CreateEntity();
    e.Add<CA>();
    e.Add<CB>();
    int a = IndexOf<CA>(), b = IndexOf<CB>(), c = IndexOf<CC>();
    struct Case {
        Matcher m;
        bool matches;
    };
    // The entity has CA and CB but not CC. Lists that are present must hold together, so a failing
    // NoneOf or AnyOf rejects the entity even if AllOf fits. A matcher without lists accepts it.
    std::vector<Case> cases = {
        {Matcher(), true},
        {Matcher::AllOf({a, b}), true},
        {Matcher::AllOf({a, c}), false},
        {Matcher::AnyOf({c, b}), true},
        {Matcher::AnyOf({c}), false},
        {Matcher::AllOf({a}).NoneOf({c}), true},
        {Matcher::AllOf({a}).NoneOf({b}), false},
        {Matcher::AllOf({a}).NoneOf({a}), false},
        {Matcher::AllOf({a}).WithAnyOf({c}), false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.m.Matches(e), test.matches) << test.m.ToString();
}

TEST_F(GroupTest, TypedNoneOfLeavesTheSharedMatcherAlone) {
    // A reference to the matcher the info keeps for this type list. Narrowing has to work on a
    // copy, since changing it in place would alter what later AllOf<CA>() calls get.
    const Matcher& shared = info->AllOf<CA>();
    Matcher narrowed = info->NoneOf<CB>(shared);
    EXPECT_EQ(&shared, &info->AllOf<CA>());
    EXPECT_EQ(shared.ToString(), "AllOf(CA)");
    EXPECT_EQ(narrowed.ToString(), "AllOf(CA).NoneOf(CB)");
    // The extra condition makes the matchers unequal, so they lead to separate groups.
    EXPECT_NE(&context->GetGroup(narrowed), &context->AllOf<CA>());
    EXPECT_THROW(info->AllOf<CNotInContext>(), ComponentIsNotInContextException);
    EXPECT_THROW(info->AllOf<CNotInContext>(), ComponentIsNotInContextException) << "failures are not cached";
}

} // namespace
