/*
 * Exercises a single entity through its whole life: component changes and their events, hooks and
 * pooling, cached reads, text form, error messages, retain counting, destruction and reuse.
 * Several tests run a table of steps, where an action is followed by the exact events it must
 * raise. Entities come from the fixture's context, which holds the first retain and hands a
 * destroyed entity out again, so references stay usable after Destroy. One test also sets up an
 * entity by hand, without a context, to try the unsafe counter.
 */
#include "ecs_fixture.hpp"

using namespace ecs;
using namespace ecs_test;

namespace {

class EntityTest : public EcsTest {};

// Its text is what the retain errors quote, as in 'A' cannot retain Entity_1()!
struct Owner : RetainOwner {
    std::string text;
    explicit Owner(std::string t)
        : text(std::move(t)) {}
    std::string ToString() const override { return text; }
};

TEST_F(EntityTest, IndexOperationsRaiseTheirEventsInOrder) {
    Entity& e = context->CreateEntity();
    EventLog log;
    log.Watch(e);
    int a = IndexOf<CA>();
    // Two instances of the same type, since the events and the pool tell components apart by
    // identity.
    auto first = std::make_shared<CA>();
    auto second = std::make_shared<CA>();

    struct Step {
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // The steps build on one another, so their order matters. Replacing a component by itself
    // counts as a modification, replacing by null as a removal, and replacing an absent one as an
    // addition.
    std::vector<Step> steps = {
        {[&] { e.AddComponent(a, first); }, {"added CA"}},
        {[&] { e.ReplaceComponent(a, first); }, {"modified CA"}},
        {[&] { e.ReplaceComponent(a, second); }, {"replaced CA"}},
        {[&] { e.CommitChanges(a); }, {"modified CA"}},
        {[&] { e.ReplaceComponent(a, nullptr); }, {"removed CA"}},
        {[&] { e.ReplaceComponent(a, nullptr); }, {}},
        {[&] { e.CommitChanges(a); }, {"modified CA"}}, // absent: null on both sides
        {[&] { e.ReplaceComponent(a, first); }, {"added CA"}},
        {[&] { e.RemoveComponent(a); }, {"removed CA"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(log.Take(), steps[i].expected) << "step " << i;
    }
    // The same instance replaced was not pooled; the replaced and removed ones were, last first.
    EXPECT_EQ(e.GetComponentPool(a).size(), 3u);
    // The pool received first when second replaced it, then second on the removal by null, then
    // first again on the last removal. Taking from the end gives first, second, first.
    EXPECT_EQ(e.CreateComponent<CA>(a), first);
    EXPECT_EQ(e.CreateComponent<CA>(a), second);
    EXPECT_EQ(e.CreateComponent<CA>(a), first);
}

TEST_F(EntityTest, HooksRunAroundTheEventsAndPooledInstancesComeBackToAnyEntity) {
    Entity& e = context->CreateEntity();
    Entity& other = context->CreateEntity();
    int h = IndexOf<CHooked>();
    auto c = std::make_shared<CHooked>();
    c->payload = 7;
    e.AddComponent(h, c);
    // Adding alone sets the modified flag and the entity id; the test touched neither.
    EXPECT_TRUE(c->mod);
    EXPECT_EQ(c->id, e.creationIndex());

    // resetsSeen starts at -1, so the 0 expected later also proves that the handler ran.
    int seenPayload = 0, seenId = 0, resetsSeen = -1;
    // Copies the state at the moment of the event. Handlers must still find the payload and id of
    // the removed component, so resetting and clearing have to come after the event.
    auto sub = e.OnComponentRemoved.Subscribe([&](Entity&, int, const ComponentPtr& removed) {
        auto* hooked = static_cast<CHooked*>(removed.get());
        seenPayload = hooked->payload;
        seenId = hooked->id;
        resetsSeen = hooked->resets;
    });
    e.RemoveComponent(h);
    EXPECT_EQ(seenPayload, 7);
    EXPECT_EQ(seenId, e.creationIndex());
    EXPECT_EQ(resetsSeen, 0);
    // Once RemoveComponent has returned, the instance was reset once, its id is back to 0 and its
    // flag is cleared.
    EXPECT_EQ(c->resets, 1);
    EXPECT_EQ(c->id, 0);
    EXPECT_FALSE(c->mod);
    // The pool is shared by the context: the other entity gets the same instance, contents kept.
    auto& reused = other.Add<CHooked>();
    EXPECT_EQ(&reused, c.get());
    EXPECT_EQ(reused.payload, 7);
    EXPECT_EQ(reused.id, other.creationIndex());
}

TEST_F(EntityTest, ReadsOfAbsentOrNegativeIndicesAndListTests) {
    Entity& e = context->CreateEntity();
    // Added against index order, so the ascending list expected below cannot come from insertion
    // order.
    e.Add<CB>();
    e.Add<CA>();
    // A negative index reads as absent, while an index at or past totalComponents() throws.
    EXPECT_EQ(e.GetComponent(-1), nullptr);
    EXPECT_FALSE(e.HasComponent(-1));
    // With no indices to test, "has all" holds and "has any" does not.
    EXPECT_TRUE(e.HasComponents({}));
    EXPECT_FALSE(e.HasAnyComponent({}));
    EXPECT_TRUE(e.HasComponents({IndexOf<CA>(), IndexOf<CB>()}));
    EXPECT_FALSE(e.HasComponents({IndexOf<CA>(), IndexOf<CC>()}));
    EXPECT_TRUE(e.HasAnyComponent({IndexOf<CC>(), IndexOf<CB>()}));
    EXPECT_THROW(e.GetComponent(e.totalComponents()), runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(e.GetComponentIndices().items(), (std::vector<int>{IndexOf<CA>(), IndexOf<CB>()}));
    // Held to the end of the test: while the old array is alive, a new one cannot get the same
    // address, which keeps the pointer comparisons meaningful.
    auto comps = e.GetComponents();
    EXPECT_EQ(comps.size(), 2u);
    EXPECT_EQ(comps.get(), e.GetComponents().get()) << "cached until a change";
    e.CommitChanges<CA>();
    EXPECT_EQ(comps.get(), e.GetComponents().get()) << "a modification keeps the cache";
    e.Remove<CA>();
    EXPECT_NE(comps.get(), e.GetComponents().get());
    EXPECT_EQ(comps.size(), 2u) << "an old snapshot stays whole";
}

TEST_F(EntityTest, TextFormNamesComponentsInIndexOrder) {
    Entity& e = context->CreateEntity();
    EXPECT_EQ(e.ToString(), "Entity_1()");
    // Added before CTimer but printed after it, as the text follows the index. The "Component"
    // ending is dropped from the name.
    e.Add<CPausedComponent>();
    e.Add<CTimer>();
    EXPECT_EQ(e.ToString(), "Entity_1(CTimer, CPaused)");
    e.Remove<CTimer>();
    EXPECT_EQ(e.ToString(), "Entity_1(CPaused)");
    EXPECT_EQ(info->componentNames()[IndexOf<CPausedComponent>()], "CPaused");
}

TEST_F(EntityTest, MisuseGivesTheFrameworkErrors) {
    Entity& e = context->CreateEntity();
    e.Add<CA>();
    // Turns the outcome into text, so a call that fails to throw shows up as "no error" in the
    // comparison. Exceptions of other kinds pass through and fail the test.
    auto message = [](auto&& act) -> std::string {
        try {
            act();
        } catch (const EcsException& error) {
            return error.what();
        }
        return "no error";
    };
    int a = IndexOf<CA>(), b = IndexOf<CB>();
    EXPECT_EQ(message([&] { e.AddComponent(a, std::make_shared<CA>()); }),
              "Cannot add component 'CA' to Entity_1(CA)!\nEntity already has a component at index 0!\n"
              "You should check if an entity already has the component before adding it or use "
              "entity.ReplaceComponent().");
    EXPECT_EQ(
        message([&] { e.RemoveComponent(b); }),
        "Cannot remove component 'CB' from Entity_1(CA)!\nEntity does not have a component at index 1!\n"
        "You should check if an entity has the component before removing it.");
    // The type has a registered name but no index in "Game", so the lookup itself fails before the
    // entity is touched.
    EXPECT_EQ(message([&] { e.Get<CNotInContext>(); }), "Tests.CNotInContext is not in Context Game\n");
    EXPECT_EQ(e.ToString(), "Entity_1(CA)") << "failed operations change nothing";

    e.Destroy();
    // Shared ending of the messages below. Destroy has removed CA by then, hence Entity_1() with
    // empty brackets.
    const std::string notEnabled = "\nEntity is not enabled!\nThe entity has already been destroyed. You "
                                   "cannot modify destroyed entities.";
    EXPECT_EQ(message([&] { e.Destroy(); }), "Cannot destroy Entity_1()!" + notEnabled);
    // Set and Change name the operation they come down to: the entity lacks the component, so the
    // message speaks of adding.
    EXPECT_EQ(message([&] { e.Set<CTimer>(1.0f); }),
              "Cannot add component 'CTimer' to Entity_1()!" + notEnabled);
    EXPECT_EQ(message([&] { e.ReplaceComponent(a, nullptr); }),
              "Cannot replace component 'CA' on Entity_1()!" + notEnabled);
    EXPECT_EQ(message([&] { auto t = e.Change<CCount>(); }),
              "Cannot add component 'CCount' to Entity_1()!" + notEnabled);
    // With true, removing an absent component is tolerated, even on a destroyed entity.
    EXPECT_NO_THROW(e.Remove<CA>(true));
    EXPECT_EQ(e.Get<CA>(), nullptr);
}

TEST_F(EntityTest, SafeRetainCountingChecksOwnersAndUnsafeOnlyCounts) {
    Entity& e = context->CreateEntity();
    Owner a("A"), b("B");
    int released = 0;
    auto sub = e.OnEntityReleased.Subscribe([&](Entity&) { ++released; });
    e.Retain(&a);
    // The context's own retain and the one by a.
    EXPECT_EQ(e.retainCount(), 2);
    try {
        e.Retain(&a);
        FAIL();
    } catch (const EntityIsAlreadyRetainedByOwnerException& error) {
        EXPECT_STREQ(error.what(),
                     "'A' cannot retain Entity_1()!\nEntity is already retained by this object!\n"
                     "The entity must be released by this object first.");
    }
    try {
        e.Release(&b);
        FAIL();
    } catch (const EntityIsNotRetainedByOwnerException& error) {
        EXPECT_STREQ(error.what(), "'B' cannot release Entity_1()!\nEntity is not retained by this object!\n"
                                   "An entity can only be released from objects that retain it.");
    }
    // Both refused calls left the count alone.
    EXPECT_EQ(e.retainCount(), 2);
    e.Release(&a);
    // The context still retains the entity, so the release by a does not raise the event.
    EXPECT_EQ(released, 0);

    // A standalone entity with an unsafe counter: only the count moves, released at each 0.
    ComponentPools pools(2);
    // Declared after pools, whose address it is given, so it is destroyed first.
    Entity loose;
    loose.Initialize(5, 2, &pools, nullptr, std::make_unique<UnsafeRetainCounter>());
    int looseReleased = 0;
    auto sub2 = loose.OnEntityReleased.Subscribe([&](Entity&) { ++looseReleased; });
    // The count goes 1, 2, 1, 0. The same owner may retain twice and b may release what a
    // retained, because this counter ignores who calls.
    loose.Retain(&a);
    loose.Retain(&a);
    loose.Release(&b);
    loose.Release(&b);
    EXPECT_EQ(loose.retainCount(), 0);
    EXPECT_EQ(looseReleased, 1);
    // Going up from 0 and back raises the release event a second time.
    loose.Retain(&a);
    loose.Release(&a);
    EXPECT_EQ(looseReleased, 2);
    EXPECT_EQ(loose.contextInfo().name(), "No Context");
    EXPECT_EQ(loose.contextInfo().componentNames(), (std::vector<std::string>{"0", "1"}));
}

TEST_F(EntityTest, DestroySequenceAndSubscribersOfALaterLife) {
    Entity& e = context->CreateEntity();
    e.Add<CA>();
    std::vector<std::string> seen;
    auto before = e.OnEntityBeforeDestroy.Subscribe([&](Entity& en) {
        // The two digits are HasComponent(0), which is CA, and isEnabled().
        seen.push_back("before " + std::to_string(en.HasComponent(0)) + std::to_string(en.isEnabled()));
    });
    auto after = e.OnEntityDestroyed.Subscribe([&](Entity& en) {
        seen.push_back("destroyed " + std::to_string(en.HasComponent(0)) + std::to_string(en.isEnabled()));
    });
    auto removed =
        e.OnComponentRemoved.Subscribe([&](Entity&, int, const ComponentPtr&) { seen.push_back("removed"); });
    e.Destroy();
    // "before 11" means that handlers there can still read the components of an enabled entity. By
    // the destroyed event, both are gone.
    EXPECT_EQ(seen, (std::vector<std::string>{"before 11", "removed", "destroyed 00"}));
    Entity& again = context->CreateEntity();
    // The rest makes sense only if the context hands back the same object, so the test stops here
    // otherwise. The connections above are still in scope, yet must not fire in the new life.
    ASSERT_EQ(&again, &e);
    seen.clear();
    again.Add<CA>();
    again.Destroy();
    EXPECT_TRUE(seen.empty()) << "subscribers of a previous life are gone: "
                              << ::testing::PrintToString(seen);
}

TEST_F(EntityTest, EventSnapshotRulesDuringARaise) {
    Entity& e = context->CreateEntity();
    std::vector<std::string> seen;
    // Declared ahead of the first handler, which captures them by reference. They are filled in
    // before the raise that uses them.
    runtime::Connection second, third;
    auto first = e.OnComponentAdded.Subscribe([&](Entity&, int, const ComponentPtr&) {
        seen.push_back("first");
        second.Unsubscribe(); // still called in this raise
        third.Disconnect();   // ended by destruction: skipped at once
        // Subscribed while the event is being raised, so "late" must not appear in the result.
        static_cast<void>(
            e.OnComponentAdded.Subscribe([&](Entity&, int, const ComponentPtr&) { seen.push_back("late"); }));
    });
    second =
        e.OnComponentAdded.Subscribe([&](Entity&, int, const ComponentPtr&) { seen.push_back("second"); });
    third = e.OnComponentAdded.Subscribe([&](Entity&, int, const ComponentPtr&) { seen.push_back("third"); });
    e.Add<CA>();
    // The running raise keeps second although it was unsubscribed, drops the disconnected third
    // and does not reach the new subscriber.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

} // namespace
