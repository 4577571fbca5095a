/*
 * Pins down the events and values that the typed accessors of Entity and Context produce, then the
 * helpers around them: trackers, weak references, text functions and object pools. Two tests run a
 * table of steps and compare, after each step, what the event log has taken in. The steps build on
 * each other, so moving or removing one changes the values expected later.
 */
#include "ecs_fixture.hpp"
#include "runtime/log.hpp"

using namespace ecs;
using namespace ecs_test;

namespace {

class ValueApiTest : public EcsTest {};

TEST_F(ValueApiTest, EntityOperationsRaiseWhatTheyPromise) {
    Entity& e = context->CreateEntity();
    EventLog log;
    log.Watch(e);
    // Starts at -1, which the timer does not take here, so the 0 checked at the end proves that
    // the subscriber ran and met the default instead of the 3 being set.
    float seenOnAdd = -1;
    auto sub = e.OnComponentAdded.Subscribe([&](Entity&, int index, const ComponentPtr& c) {
        if (index == IndexOf<CTimer>())
            seenOnAdd = static_cast<CTimer*>(c.get())->Value;
    });
    struct Step {
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    std::vector<Step> steps = {
        {[&] { e.Set<CTimer>(3.0f); }, {"added CTimer", "modified CTimer"}},
        {[&] { e.Set<CTimer>(3.0f); }, {"modified CTimer"}}, // unchanged value still commits
        {[&] { e.Change<CCount>(1); }, {"added CCount", "modified CCount"}},
        {[&] { e.Change<CCount>(2); }, {"modified CCount"}},
        {[&] { e.Add<CA>(); }, {"added CA"}},
        {[&] { e.Add<CA>(); }, {"modified CA"}},
        {[&] { e.SetFlag<CA>(true); }, {"modified CA"}},
        {[&] { e.SetFlag<CA>(false); }, {"removed CA"}},
        {[&] { e.SetFlag<CA>(false); }, {}},
        {[&] { e.ReplaceNew<CB>(); }, {"added CB"}},
        {[&] { e.ReplaceNew<CB>(); }, {"replaced CB"}},
        {[&] { auto t = e.Change<CB>(); }, {"modified CB"}}, // a component without a single value
        {[&] { auto t = e.Change<CName>(); }, {"added CName", "modified CName"}},
        {[&] {
             // The tracker commits when t goes out of scope, so two writes give one event. The
             // count runs 1, 3, 13, 23: Change adds its argument and does not overwrite.
             auto t = e.Change<CCount>();
             t.Value(t.Value() + 10);
             t.Value(t.Value() + 10);
         },
         {"modified CCount"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        // Take has to empty the log as well, or step 1 would still show the events of step 0.
        EXPECT_EQ(log.Take(), steps[i].expected) << "step " << i;
    }
    EXPECT_EQ(seenOnAdd, 0.0f) << "added is raised before the value is written";
    EXPECT_EQ(e.GetFloat<CTimer>(), 3.0f);
    EXPECT_EQ(e.GetInt<CCount>(), 23);
    // With false, removing an absent component or adding a present one throws; the table's
    // repeated Add without an argument raised a modified event instead.
    EXPECT_THROW(e.Remove<CC>(false), EntityDoesNotHaveComponentException);
    EXPECT_THROW(e.Add<CB>(false), EntityAlreadyHasComponentException);
}

TEST_F(ValueApiTest, AbsentReadsGiveDefaults) {
    Entity& e = context->CreateEntity();
    EXPECT_EQ(e.Get<CTimer>(), nullptr);
    EXPECT_FALSE(e.Has<CTimer>());
    EXPECT_EQ(e.GetInt<CCount>(), 0);
    EXPECT_EQ(e.GetString<CName>(), "");
    // GetInt has read CCount above; that the fallback 42 still comes back shows that reading did
    // not add the component.
    EXPECT_EQ(e.Get<CCount>(42), 42);
    EXPECT_EQ(CCount::ValueOf(nullptr), 0);
    e.Set<CName>("rose");
    EXPECT_EQ(e.GetString<CName>(), "rose");
    EXPECT_EQ(context->Get<CScore>(5), 5);
}

TEST_F(ValueApiTest, ContextFormsAreSilentOnPresentComponents) {
    Entity* carrier = nullptr;
    EventLog log;
    // Watching starts while the carrier is being created, before it has its component; otherwise
    // the added event of the first step would be missed.
    auto sub = context->OnEntityCreated.Subscribe([&](Context&, Entity& e) {
        carrier = &e;
        log.Watch(e);
    });
    struct Step {
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // Unlike the entity forms, Add and SetFlag through the context raise nothing when the
    // component is present. Change still commits and adds up: 3, then 6, which the tracker doubles
    // to 12.
    std::vector<Step> steps = {
        {[&] { context->Change<CScore>(3); }, {"added CScore", "modified CScore"}},
        {[&] { context->Change<CScore>(3); }, {"modified CScore"}},
        {[&] { context->Add<CScore>(); }, {}},
        {[&] { context->SetFlag<CPausedComponent>(true); }, {"added CPaused"}},
        {[&] { context->SetFlag<CPausedComponent>(true); }, {}},
        {[&] {
             auto t = context->Change<CScore>();
             t.Value(t.Value() * 2);
         },
         {"modified CScore"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(log.Take(), steps[i].expected) << "step " << i;
    }
    EXPECT_EQ(context->GetInt<CScore>(), 12);
    IContextWrapper wrapper(*context);
    Group& ab = wrapper.AllOf<CA, CB>();
    // Equal matchers lead to the same group object. The extra parentheses keep the comma between
    // the template arguments from splitting the macro's arguments.
    EXPECT_EQ(&ab, (&wrapper.AllOf<CA, CB>()));
    EXPECT_EQ(&info->AllOf<CA>(), &info->AllOf<CA>());
    wrapper.Set<CScore>(1);
    EXPECT_EQ(context->GetInt<CScore>(), 1);
    // Clears the components and restarts the numbering, as the next entity created has index 0.
    wrapper.RemoveAll();
    EXPECT_FALSE(wrapper.Has<CScore>());
    EXPECT_EQ(wrapper.CreateEntity().creationIndex(), 0);
}

TEST_F(ValueApiTest, ATrackerCommitsOnceAlsoWhenItsScopeFails) {
    Entity& e = context->CreateEntity();
    e.Set<CCount>(1);
    int commits = 0;
    // Counts before throwing, so that a commit which fails is still counted.
    auto sub = e.OnComponentReplaced.Subscribe([&](Entity&, int, const ComponentPtr&, const ComponentPtr&) {
        ++commits;
        throw std::runtime_error("subscriber failed");
    });
    auto sink = runtime::Log::AddSink([](const runtime::LogRecord&) {});
    try {
        // The destructor of t commits while logic_error unwinds. An exception leaving it at that
        // moment would end the program through std::terminate, so the subscriber's error has to be
        // held back.
        auto t = e.Change<CCount>();
        t.Value(5);
        throw std::logic_error("scope failed");
    } catch (const std::logic_error&) {
    }
    EXPECT_EQ(commits, 1) << "committed while unwinding, the subscriber's failure logged";
    EXPECT_EQ(e.GetInt<CCount>(), 5);
    // The inner braces end the tracker's scope inside the macro. No other exception is under way,
    // so the destructor lets the subscriber's error through.
    EXPECT_THROW({ auto t = e.Change<CCount>(); }, std::runtime_error) << "outside unwinding it propagates";
}

TEST_F(ValueApiTest, MathOperatorAndDictionaries) {
    EXPECT_EQ(MathOperator::Add(2, 3), 5);
    EXPECT_EQ(MathOperator::Add(0.5, 0.25), 0.75);
    try {
        // int and double are accepted above; a 64-bit integer compiles but is refused at run time,
        // with the first parameter named in the error.
        MathOperator::Add<std::int64_t>(1, 2);
        FAIL();
    } catch (const runtime::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "a");
        EXPECT_NE(std::string(error.what()).find("Unsupported type System.Int64"), std::string::npos);
    }
    Entity& e = context->CreateEntity();
    auto& dict = e.Add<CDict>();
    EXPECT_EQ(dict.Get("tulip"), 0);
    // Change adds to the entry and starts from 0 when it is missing: 0 + 2 + 3 = 5. The text lists
    // entries in the order they were added, not by name.
    dict.Change("tulip", 2);
    dict.Change("tulip", 3);
    dict.Set("aster", 1);
    EXPECT_EQ(dict.ToString(), "CDict\n\ttulip=5\n\taster=1");
    // Removing pools the component with its contents, so code that needs an empty dictionary after
    // Add must clear it.
    e.Remove<CDict>();
    EXPECT_EQ(e.Add<CDict>().Get("tulip"), 5) << "a pooled dictionary keeps its entries";
    e.Set<CTimer>(1.5f);
    EXPECT_EQ(e.Get<CTimer>()->ToString(), "CTimer 1.5");
}

TEST_F(ValueApiTest, WeakReferencesClearWhenTheirEntityIsDestroyed) {
    Entity& holder = context->CreateEntity();
    Entity& a = context->CreateEntity();
    Entity& b = context->CreateEntity();
    holder.Set<CTarget>(&a);
    EXPECT_EQ(holder.Get<CTarget>(nullptr), &a);
    // Setting the same target again must not subscribe a second time; the count stays at 2.
    holder.Set<CTarget>(&a);
    EXPECT_EQ(a.OnEntityDestroyed.Count(), 2u) << "the context and one reference";
    // Moving to b gives up a, so destroying a leaves the reference alone.
    holder.Set<CTarget>(&b);
    a.Destroy();
    EXPECT_EQ(holder.Get<CTarget>(nullptr), &b);
    b.Destroy();
    EXPECT_EQ(holder.Get<CTarget>(nullptr), nullptr);

    // A unique carrier removed through the context does not tell its references.
    context->Add<CScore>();
    Entity* carrier = context->GetSingleEntity<CScore>();
    holder.Set<CTarget>(carrier);
    context->Remove<CScore>();
    // The reference keeps the carrier after its removal, so a non-null target does not prove that
    // the entity is still live.
    EXPECT_EQ(holder.Get<CTarget>(nullptr), carrier);
    {
        EntityWeakRef temporary(&holder);
    }
    EXPECT_EQ(holder.OnEntityDestroyed.Count(), 1u) << "a destroyed reference leaves no subscription";
}

TEST(EcsTextTest, SuffixesAndLists) {
    EXPECT_EQ(StringExtension::AddSuffix("Game", "Context"), "GameContext");
    EXPECT_EQ(StringExtension::AddSuffix("GameContext", "Context"), "GameContext");
    EXPECT_EQ(StringExtension::RemoveSuffix("Game", "Context"), "Game");
    EXPECT_EQ(ComponentStringExtension::RemoveComponentSuffix("CTimerComponent"), "CTimer");
    // Both directions trim the items and drop empty ones, so blank items do not survive a round
    // trip.
    EXPECT_EQ(StringExtension::ArrayFromCSV("a, b,,c "), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(StringExtension::ToCSV({" a", "", "b "}), "a, b");
    // A space goes in before an inner capital, but not where one already stands, and the first
    // letter is raised.
    EXPECT_EQ(StringExtension::ToSpacedCamelCase("helloWorld Now"), "Hello World Now");
    EXPECT_STREQ(EcsException("m").what(), "m");
    EXPECT_STREQ(EcsException("m", "h").what(), "m\nh");
}

TEST(ObjectCacheTest, PoolsHandOutWhatWasPushedLast) {
    int made = 0;
    ObjectPool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(++made); });
    auto first = pool.Get();
    EXPECT_EQ(made, 1);
    pool.Push(first);
    EXPECT_EQ(pool.Get(), first);
    ObjectCache cache;
    // The first Get settles the pool for this type. A custom pool has to be registered before
    // that, or registration throws.
    cache.Get<std::vector<int>>();
    EXPECT_THROW(cache.RegisterCustomObjectPool<std::vector<int>>(
                     std::make_shared<ObjectPool<std::vector<int>>>([] { return std::vector<int>(); })),
                 runtime::ArgumentException);
    auto list = EcsCache::GetIntList();
    list.push_back(3);
    EcsCache::PushIntList(std::move(list));
    // The pushed list held a 3, yet the one taken next is empty.
    EXPECT_TRUE(EcsCache::GetIntList().empty());
}

} // namespace
