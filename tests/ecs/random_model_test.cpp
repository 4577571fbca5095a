// A seeded run of creates, adds, sets, removes and destroys, with handlers that create and destroy from
// inside events, checked step by step against a brute-force model of group membership.
#include "ecs_fixture.hpp"

#include <map>
#include <random>
#include <set>

using namespace ecs;
using namespace ecs_test;

namespace {

class RandomModelTest : public EcsTest {};

TEST_F(RandomModelTest, GroupsAgreeWithABruteForceModel) {
    int a = IndexOf<CA>(), b = IndexOf<CB>(), c = IndexOf<CC>(), t = IndexOf<CTimer>();
    std::vector<Matcher> matchers = {
        Matcher::AllOf({a}),
        Matcher::AllOf({a, b}),
        Matcher::AnyOf({b, c}),
        Matcher::AllOf({t}).NoneOf({a}),
        Matcher::AnyOf({a, t}).NoneOf({c}), // a none-of part alone is only looked at on changes
    };
    std::vector<Group*> groups;
    for (const auto& m : matchers)
        groups.push_back(&context->GetGroup(m));

    std::mt19937 rng(20240607);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

    // Re-entrant handlers: joining the AnyOf(B, C) group sometimes spawns an entity with C; leaving the
    // AllOf(A, B) group sometimes destroys a random other live entity.
    int depth = 0;
    auto spawn = groups[2]->OnEntityAdded.Subscribe([&](Group&, Entity&, int, const ComponentPtr&) {
        if (depth > 2 || pick(4) != 0)
            return;
        ++depth;
        context->CreateEntity().Add<CC>();
        --depth;
    });
    auto kill = groups[1]->OnEntityRemoved.Subscribe([&](Group&, Entity& leaving, int, const ComponentPtr&) {
        if (depth > 2 || pick(3) != 0)
            return;
        auto live = context->GetEntities();
        Entity* victim = live[static_cast<std::size_t>(pick(static_cast<int>(live.size())))];
        if (victim != &leaving && victim->isEnabled()) {
            ++depth;
            victim->Destroy();
            --depth;
        }
    });
    // Every group's added/removed subscribers must see its membership already settled.
    std::vector<runtime::Connection> checks;
    for (auto* g : groups) {
        checks.push_back(g->OnEntityAdded.Subscribe(
            [](Group& grp, Entity& e, int, const ComponentPtr&) { EXPECT_TRUE(grp.ContainsEntity(e)); }));
        checks.push_back(g->OnEntityRemoved.Subscribe([](Group& grp, Entity& e, int, const ComponentPtr&) {
            if (e.isEnabled())
                EXPECT_EQ(grp.ContainsEntity(e), grp.matcher().Matches(e));
        }));
    }

    for (int step = 0; step < 4000; ++step) {
        auto live = context->GetEntities();
        int op = live.empty() ? 0 : pick(6);
        Entity* e =
            live.empty() ? nullptr : live[static_cast<std::size_t>(pick(static_cast<int>(live.size())))];
        switch (op) {
        case 0:
            context->CreateEntity();
            break;
        case 1:
            e->SetFlag<CA>(pick(2) == 0);
            break;
        case 2:
            e->SetFlag<CB>(pick(2) == 0);
            break;
        case 3:
            e->Set<CTimer>(static_cast<float>(pick(10)));
            break;
        case 4:
            e->Remove<CTimer>();
            e->SetFlag<CC>(pick(3) == 0);
            break;
        case 5:
            e->Destroy();
            break;
        }

        // The model: membership by brute force over the live entities, in the context's set order.
        auto all = context->GetEntities();
        for (std::size_t g = 0; g < groups.size(); ++g) {
            std::set<Entity*> expected;
            for (Entity* x : all)
                if (matchers[g].Matches(*x))
                    expected.insert(x);
            auto members = groups[g]->ToArray();
            std::set<Entity*> actual(members.begin(), members.end());
            ASSERT_EQ(actual, expected) << "group " << g << " at step " << step;
            for (Entity* x : members)
                ASSERT_TRUE(x->isEnabled());
        }
        // Retain counts: the context plus each group that holds the entity.
        for (Entity* x : all) {
            int holders = 1;
            for (auto* g : groups)
                holders += g->ContainsEntity(*x) ? 1 : 0;
            ASSERT_EQ(x->retainCount(), holders) << x->ToString();
        }
        ASSERT_EQ(context->retainedEntitiesCount(), 0);
    }
    context->DestroyAllEntities();
    for (auto* g : groups)
        EXPECT_EQ(g->count(), 0);
}

} // namespace
