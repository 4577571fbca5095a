/*
 * Builds the set of contexts from types registered by hand and checks what the scan makes of them.
 * Context classes become named contexts, and components are placed in them by their attributes and
 * sorted, which fixes the index each one has in a given context. The later tests work on the
 * shared instance made by the fixture, through static lookups, typed matchers and a wrapper, and
 * cover value components, cloning and waiting on a group. The registry must be filled before the
 * instance is created, because the scan takes what it finds at that moment.
 */
#include "ecs/ecs.hpp"
#include "runtime/log.hpp"
#include "runtime/numeric/big_integer.hpp"
#include "runtime/tasks/task.hpp"

#include <gtest/gtest.h>

using namespace ecs;

namespace {

// This name and the next cover both naming cases: "GameCtx" has no suffix and stays as it is,
// while "VisualContextAttribute" is shortened to "Visual".
class GameCtx final : public ContextAttribute {};
class VisualContextAttribute final : public ContextAttribute {};

struct CPosition : IComponent {};
struct CHealth : IComponent {
    int hp = 0;
};
struct CBoth : IComponent {};
struct CEverywhere : IComponent {};
struct CLoose : IComponent {};
struct CWrongCtx : IComponent {};
struct CInner : IComponent {};
// A value component that is also unique can be read and changed through the context as well as on
// the entity that carries it.
struct CMoney : ValueComponent<runtime::BigInteger>, IUnique {};
struct CSince : ValueComponent<runtime::DateTime>, IUnique {};
struct CLevel : ValueComponent<int>, IUnique {};

class UnknownCtx final : public ContextAttribute {}; // registered in no scanned module as a context

// Its shortened name is "GameCtx", the same as that of the class above. It stays out of the
// fixture's registry, or building the contexts would fail in each test.
class GameCtxAttribute final : public ContextAttribute {};

class Game final : public ContextWrapper<GameCtx> {};

class ContextsTest : public ::testing::Test {
protected:
    // The members declared below are ready before this body runs, so the log already captures what
    // the scan reports during CreateInstance.
    ContextsTest() {
        RegisterTypes(*registry);
        auto m = registry->Module("Tests.Game");
        m.Class<GameCtx>("Tests.GameCtx").Base<ContextAttribute>();
        m.Class<VisualContextAttribute>("Tests.VisualContextAttribute").Base<ContextAttribute>();
        DeclareComponent<CPosition>(m, "A.CPosition").Attr<GameCtx>();
        // Naming the field here is what lets cloning carry hp over to another entity.
        DeclareComponent<CHealth>(m, "A.CHealth").Attr<GameCtx>().Field("hp", &CHealth::hp);
        DeclareComponent<CBoth>(m, "B.CBoth").Attr<GameCtx>().Attr<VisualContextAttribute>();
        // Shared puts the component into each context, the default one included, where it is the
        // sole entry.
        DeclareComponent<CEverywhere>(m, "Z.CEverywhere").Attr<Shared>();
        DeclareComponent<CLoose>(m, "A.CLoose");
        DeclareComponent<CInner>(m, "A.Outer+CInner");
        DeclareComponent<CMoney>(m, "A.CMoney").Attr<GameCtx>();
        DeclareComponent<CSince>(m, "A.CSince").Attr<GameCtx>();
        DeclareComponent<CLevel>(m, "A.CLevel").Attr<GameCtx>();
        // Registered without the ContextAttribute base, so the scan does not take it for a
        // context, and the component that refers to it on the next line is reported.
        registry->Module("Tests.Late").Class<UnknownCtx>("Tests.UnknownCtx");
        DeclareComponent<CWrongCtx>(m, "A.CWrongCtx").Attr<UnknownCtx>();
        Contexts::CreateInstance();
    }
    // Runs before the members are destroyed, so the shared instance goes while the registry is
    // still there.
    ~ContextsTest() override { Contexts::DestroyInstance(); }

    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
};

std::vector<std::string> NamesOf(const Context& c) {
    return c.contextInfo().componentNames();
}

TEST_F(ContextsTest, ScanBuildsOneContextPerClassWithSortedComponents) {
    Contexts& contexts = *Contexts::SharedInstance();
    std::vector<std::string> names;
    for (const auto& c : contexts.allContexts())
        names.push_back(c->contextInfo().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Default", "GameCtx", "Visual"}));
    EXPECT_TRUE(contexts.defaultContext().contextInfo().isDefault());
    EXPECT_EQ(NamesOf(contexts.defaultContext()), (std::vector<std::string>{"CEverywhere"}));
    // Sorting goes by the full name, not by the short one shown: "B.CBoth" follows "A.CSince", and
    // "Z.CEverywhere" comes last.
    EXPECT_EQ(NamesOf(Contexts::Get<GameCtx>()),
              (std::vector<std::string>{"CHealth", "CLevel", "CMoney", "CPosition", "CSince", "CBoth",
                                        "CEverywhere"}));
    EXPECT_EQ(NamesOf(Contexts::Get<VisualContextAttribute>()),
              (std::vector<std::string>{"CBoth", "CEverywhere"}));
    // The same component has a different index in each context: sixth of seven in GameCtx gives 5,
    // first of two in Visual gives 0. The extra parentheses keep the macro from splitting its
    // argument at the template's comma.
    EXPECT_EQ((ContextComponentIndex<GameCtx, CBoth>::value()), 5);
    EXPECT_EQ((ContextComponentIndex<VisualContextAttribute, CBoth>::value()), 0);
    EXPECT_THROW((ContextComponentIndex<VisualContextAttribute, CHealth>::value()),
                 ComponentIsNotInContextException);
    // Without a context info there is nothing to search, and the lookup answers -1 instead of
    // throwing.
    EXPECT_EQ(FindComponentIndexIn<CHealth>(nullptr), -1);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Component A.CLoose has no Context attribute!"));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "Unknown context name 'UnknownCtx' on component 'A.CWrongCtx'"));
    // CInner has no context attribute either, but it was registered under a nested name,
    // "A.Outer+CInner", and is passed over without a complaint.
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Error, "CInner"));
    EXPECT_EQ(ContextAttribute::GetName<VisualContextAttribute>(), "Visual");
    EXPECT_EQ(ContextAttribute::GetName<GameCtx>(), "GameCtx");
}

TEST_F(ContextsTest, UnknownNameGivesOneEmptyContextWithOneWarning) {
    Context& a = Contexts::Get("Nowhere");
    Context& b = Contexts::Get("Nowhere");
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.totalComponents(), 0);
    int warnings = 0;
    // Each comparison adds 0 or 1, so the sum counts the records whose text matches exactly. Two
    // lookups must leave one warning.
    for (const auto& r : log.Records())
        warnings += r.text == "No components registered in context 'Nowhere'!";
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Contexts::SharedInstance()->allContexts().size(), 3u);
}

TEST_F(ContextsTest, DuplicateContextNamesFail) {
    // Both classes shorten to "GameCtx". The fixture's instance was built before this
    // registration, so a second set is constructed on the next line to scan again.
    registry->Module("Tests.Dup").Class<GameCtxAttribute>("Other.GameCtxAttribute").Base<ContextAttribute>();
    EXPECT_THROW(Contexts c, ContextsException);
}

TEST_F(ContextsTest, WrapperAndTypedMatchersShareObjects) {
    Game game;
    EXPECT_EQ(&game.Raw(), &Contexts::Get<GameCtx>());
    using Pos = TypedMatcher<GameCtx, CPosition>;
    // Asking twice gives the same matcher object, and the lines below expect the same of groups,
    // whether reached through the wrapper or the static typed context.
    EXPECT_EQ(&Pos::All(), &Pos::All());
    Group& both = game.AllOf<CPosition, CHealth>();
    EXPECT_EQ(&both, (&game.AllOf<CPosition, CHealth>()));
    EXPECT_EQ(&TypedContext<GameCtx>::AnyOf<CPosition>(), &game.AnyOf<CPosition>());
    // Since that matcher is shared, NoneOf has to build a new one. Changing it in place would
    // alter the filter for everyone else who uses Pos::All().
    Matcher without = MatcherExtensions::NoneOf<GameCtx, CHealth>(Pos::All());
    EXPECT_EQ(without.ToString(), "AllOf(CPosition).NoneOf(CHealth)");
    EXPECT_EQ(Pos::All().ToString(), "AllOf(CPosition)"); // left alone
    // The fixture's destructor calls this once more at the end of the test, so it must also work
    // when the instance is already gone.
    Contexts::DestroyInstance();
    game.CreateEntity(); // the wrapper keeps its context
}

TEST_F(ContextsTest, DateAndBigIntegerValues) {
    Game game;
    Entity& e = game.CreateEntity();
    struct Case {
        std::function<void()> act;
        std::int64_t ticks;
        bool present;
    };
    // The steps share one game and run in order, each starting from what the last one left. Zero,
    // negative ticks and an empty optional remove the value, which then reads as 0 ticks. The
    // change by one day therefore starts from an absent value and gives exactly TicksPerDay.
    std::vector<Case> cases = {
        {[&] { game.SetFromTicks<CSince>(5); }, 5, true},
        {[&] { game.SetFromTicks<CSince>(0); }, 0, false},
        {[&] { game.SetFromTicks<CSince>(1); }, 1, true},
        {[&] { game.SetFromTicks<CSince>(-5); }, 0, false},
        {[&] { game.Change<CSince>(runtime::TimeSpan::FromDays(1)); }, runtime::TimeSpan::TicksPerDay, true},
        {[&] { game.SetFromTicks<CSince>(std::nullopt); }, 0, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].act();
        EXPECT_EQ(game.GetTicks<CSince>(), cases[i].ticks) << i;
        EXPECT_EQ(game.Has<CSince>(), cases[i].present) << i;
    }
    game.SetFromTicks<CSince>(3);
    EXPECT_EQ(game.GetDateTime<CSince>().Kind(), runtime::DateTimeKind::Utc);

    // The entity counts from its own missing value, 0 + 10 = 10; the 3 ticks set through the game
    // do not enter into it.
    e.Change<CSince>(runtime::TimeSpan(10));
    EXPECT_EQ(e.GetTicks<CSince>(), 10);
    e.SetFromTicks<CSince>(0);
    EXPECT_FALSE(e.Has<CSince>());
    // With the component gone, the supplied fallback of 7 ticks is returned in place of 0.
    EXPECT_EQ(e.GetTicks<CSince>(runtime::DateTime(7)), 7);

    // The largest signed 64-bit number, so adding 1 gives a result that a plain 64-bit integer
    // could not hold.
    runtime::BigInteger big = runtime::BigInteger::Parse("9223372036854775807");
    e.Change<CMoney>(big);
    e.Change<CMoney>(runtime::BigInteger(1));
    EXPECT_EQ(e.GetBigInt<CMoney>().ToString(), "9223372036854775808");
    game.Change<CMoney>(runtime::BigInteger(3)); // e carries the unique component
    EXPECT_EQ(game.GetBigInt<CMoney>().ToString(), "9223372036854775811");
}

TEST_F(ContextsTest, CloneCopiesRegisteredMembers) {
    Context& ctx = Contexts::Get<GameCtx>();
    Entity& source = ctx.CreateEntity();
    source.Add<CHealth>().hp = 42;
    source.Add<CPosition>();
    Entity& clone = ContextExtension::CloneEntity(ctx, source);
    EXPECT_EQ(clone.Get<CHealth>()->hp, 42);
    // The clone must own a separate component, or a later change to one entity would show up on
    // the other.
    EXPECT_NE(clone.Get<CHealth>(), source.Get<CHealth>());
    EXPECT_TRUE(clone.Has<CPosition>());
    // The list of indices limits the copy to CPosition, so CHealth stays behind.
    Entity& partial = ContextExtension::CloneEntity(ctx, source, true,
                                                    {ComponentIndex<CPosition>::FindIn(&ctx.contextInfo())});
    EXPECT_FALSE(partial.Has<CHealth>());
    // Counts the source and the full clone; the partial clone has no CHealth and does not match.
    EXPECT_EQ(ContextExtension::GetEntities(ctx, TypedMatcher<GameCtx, CHealth>::All()).size(), 2u);
}

TEST_F(ContextsTest, WaitForAnUpdateLeavesNoSubscription) {
    Context& ctx = Contexts::Get<GameCtx>();
    Group& g = ctx.AllOf<CHealth>();
    Entity& e = ctx.CreateEntity();
    e.Add<CHealth>();
    auto wait = GroupExtension::WaitEntityUpdatedAsync(&g);
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_EQ(g.OnEntityUpdated.Count(), 1u);
    // The commit raises the group's update event and finishes the wait within the call, so the
    // next line can check it without waiting.
    e.CommitChanges<CHealth>();
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(g.OnEntityUpdated.Count(), 0u);

    runtime::CancellationTokenSource cancel;
    auto cancelled = GroupExtension::WaitEntityUpdatedAsync(&g, cancel.Token());
    cancel.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    // A cancelled wait must take its handler off the group too, or each abandoned wait would leave
    // one behind.
    EXPECT_EQ(g.OnEntityUpdated.Count(), 0u);
}

} // namespace
