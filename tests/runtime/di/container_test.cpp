/*
 * Checks the dependency injection container through its public calls: bindings are declared with
 * Bind, and objects come back through Resolve, TryResolve, ResolveAll or Instantiate. Small clock,
 * storage and uploader types stand for services and consumers, and tests compare addresses,
 * returned values and a construction counter to see which binding answered and how often it built
 * something. Finish is not required before resolving, so many tests leave it out. Later sections
 * cover child containers, shared WeakRef holders and the exact wording of resolve errors.
 */
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace {

using namespace runtime;
using namespace runtime::di;

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct IAlarm {
    virtual ~IAlarm() = default;
};

// Has two polymorphic bases, so one object can be bound under several contracts. Its IClock and
// IAlarm parts may sit at different addresses, so identity checks must cast to the contract first.
struct Clock final : IClock, IAlarm {
    // Static, so the count carries over between tests in one process. ClockTest zeroes it before
    // each test; ErrorTest does not, and must not rely on it.
    static inline int made = 0;
    Clock() { ++made; }
    int Now() const override { return 42; }
};

// Cannot be built from bindings alone because it needs a number, so tests pass it in as an
// instance or through a factory. The number then tells which binding answered.
struct FixedClock final : IClock {
    explicit FixedClock(int value)
        : value(value) {}
    int Now() const override { return value; }
    int value;
};

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::made = 0; }
    Container c;
};

// Clock takes no lifecycle steps, so Finish leaves it unmade. The first Resolve raises the count
// from 0 to 1 and the second returns the same object.
TEST_F(ClockTest, LazySingleIsMadeOnFirstResolveAndShared) {
    c.Bind<IClock>().To<Clock>().AsSingle();
    c.Finish();
    EXPECT_EQ(Clock::made, 0);
    auto a = c.Resolve<IClock>();
    EXPECT_EQ(a, c.Resolve<IClock>());
    EXPECT_EQ(Clock::made, 1);
}

TEST_F(ClockTest, EagerSingleIsMadeAtFinish) {
    c.Bind<IClock>().To<Clock>().AsEager();
    EXPECT_EQ(Clock::made, 0);
    c.Finish();
    EXPECT_EQ(Clock::made, 1);
    // Resolving an eager single returns the object made at Finish, so the count stays at 1.
    c.Resolve<IClock>();
    EXPECT_EQ(Clock::made, 1);
}

TEST_F(ClockTest, TransientMakesOnePerResolve) {
    c.Bind<IClock>().To<Clock>().AsTransient();
    // Both pointers live until the end of the full expression, so the second object cannot reuse
    // the first one's address and make the comparison meaningless.
    EXPECT_NE(c.Resolve<IClock>(), c.Resolve<IClock>());
    EXPECT_EQ(Clock::made, 2);
}

// A factory may take no argument or the Container&, and may return a unique_ptr or a shared_ptr.
// The lifetime still rules how often it runs: three resolves of the single call it once, while the
// transient calls it on each resolve.
TEST_F(ClockTest, FromMethodAsSingleOrTransient) {
    int calls = 0;
    c.Bind<IClock>()
        .FromMethod([&calls] {
            ++calls;
            return std::make_unique<FixedClock>(7);
        })
        .AsSingle();
    c.Bind<IClock>()
        .WithId("fresh")
        .FromMethod([](Container&) { return std::make_shared<FixedClock>(9); })
        .AsTransient();
    EXPECT_EQ(c.Resolve<IClock>()->Now(), 7);
    EXPECT_EQ(c.Resolve<IClock>(), c.Resolve<IClock>());
    EXPECT_EQ(calls, 1);
    EXPECT_NE(c.Resolve<IClock>("fresh"), c.Resolve<IClock>("fresh"));
}

TEST_F(ClockTest, InstancesOwnedOrNot) {
    FixedClock local(3);
    auto shared = std::make_shared<FixedClock>(4);
    std::weak_ptr<FixedClock> watch = shared;
    {
        Container inner;
        // Binding an lvalue object stores no ownership, so the local must outlive the container.
        // It is still usable after the inner scope ends.
        inner.Bind<IClock>().FromInstance(local);
        inner.Bind<FixedClock>().FromInstance(shared); // a shared_ptr lvalue shares, it is not the object
        // Leaves the container as the only owner. The weak pointer staying alive until the scope
        // closes is what proves the shared ownership.
        shared.reset();
        EXPECT_EQ(inner.Resolve<IClock>().get(), &local);
        EXPECT_EQ(inner.Resolve<FixedClock>()->Now(), 4);
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired()); // the container shared ownership and let go
    EXPECT_EQ(local.Now(), 3);
}

TEST_F(ClockTest, OneStatementSharesOneObjectAmongItsContracts) {
    // The three contracts in this statement lead to one object, and the next statement adds
    // another, so the count ends at 2. ResolveAll follows binding order, which puts this
    // statement's object at index 0.
    c.Bind<IClock, IAlarm, Clock>().To<Clock>().AsSingle();
    c.Bind<IAlarm>().To<Clock>().AsSingle(); // a second statement: a second object
    Clock* asClass = c.Resolve<Clock>().get();
    EXPECT_EQ(static_cast<IClock*>(asClass), c.Resolve<IClock>().get());
    auto alarms = c.ResolveAll<IAlarm>();
    ASSERT_EQ(alarms.size(), 2u);
    EXPECT_EQ(alarms[0].get(), static_cast<IAlarm*>(asClass));
    EXPECT_NE(alarms[1], alarms[0]);
    EXPECT_EQ(Clock::made, 2);
}

TEST_F(ClockTest, IdsSeparateBindings) {
    FixedClock world(1), ui(2);
    c.Bind<IClock>().WithId("World").FromInstance(world);
    c.Bind<IClock>().WithId("UI").FromInstance(ui);
    EXPECT_EQ(c.Resolve<IClock>("World")->Now(), 1);
    EXPECT_EQ(c.Resolve<IClock>("UI")->Now(), 2);
    // Both clocks have ids, so a lookup without one finds nothing. TryResolve reports that as
    // null, where Resolve would throw.
    EXPECT_EQ(c.TryResolve<IClock>(), nullptr); // no id finds only bindings without one
    EXPECT_EQ(c.TryResolve<IClock>("Fx"), nullptr);
}

// --- injection -------------------------------------------------------------------------------------

struct Options {
    int retries = 1;
};

// The types in the Inject list must match the constructor parameters in order. The clock is kept
// as a plain reference, so it must outlive the Storage, while the options are shared.
struct Storage {
    using Inject = di::Inject<IClock&, std::shared_ptr<Options>>;
    Storage(IClock& clock, std::shared_ptr<Options> options)
        : clock(clock)
        , options(std::move(options)) {}
    IClock& clock;
    std::shared_ptr<Options> options;
};

struct Uploader {
    using Inject = di::Inject<const Options&>;
    explicit Uploader(const Options& options)
        : options(options) {}
    const Options& options;
};

// Asks for each special form in one constructor: the container itself, all bindings of a type, a
// binding by id, and a weak holder by value and by const reference.
struct Everything {
    using Inject = di::Inject<Container&, std::vector<std::shared_ptr<IClock>>, di::Id<"UI", IClock&>,
                              WeakRef<IAlarm>, const WeakRef<IAlarm>&>;
    Everything(Container& container, std::vector<std::shared_ptr<IClock>> clocks, IClock& ui,
               WeakRef<IAlarm> alarm, const WeakRef<IAlarm>& sameAlarm)
        : container(container)
        , clocks(std::move(clocks))
        , ui(ui)
        , alarm(alarm)
        , sameAlarm(sameAlarm) {}
    Container& container;
    std::vector<std::shared_ptr<IClock>> clocks;
    IClock& ui;
    WeakRef<IAlarm> alarm;
    // A copy, although the parameter is a reference. It still equals the other field because
    // copies of a WeakRef share one holder.
    WeakRef<IAlarm> sameAlarm;
};

TEST_F(ClockTest, ConstructorArgumentsComeFromTheInjectList) {
    FixedClock ui(5);
    // Lets WeakRef<IAlarm> be resolved without a binding of its own. No alarm is bound in this
    // test, so the holder is supplied although nothing could fill it.
    c.BindWeakRefs();
    c.Bind<IClock>().To<Clock>().AsSingle();
    c.Bind<IClock>().WithId("UI").FromInstance(ui);
    c.Bind<Options>().AsSingle();
    c.Bind<Storage>().AsSingle();
    c.Bind<Everything>().AsTransient();

    auto storage = c.Resolve<Storage>();
    EXPECT_EQ(&storage->clock, c.Resolve<IClock>().get());
    EXPECT_EQ(storage->options, c.Resolve<Options>());

    auto all = c.Resolve<Everything>();
    EXPECT_EQ(&all->container, &c);
    ASSERT_EQ(all->clocks.size(), 1u); // the "UI" clock has an id
    EXPECT_EQ(all->clocks[0], c.Resolve<IClock>());
    EXPECT_EQ(&all->ui, &ui);
    EXPECT_TRUE(all->alarm == all->sameAlarm);
    EXPECT_TRUE(all->alarm == *c.Resolve<WeakRef<IAlarm>>());
}

// Instantiate builds a new object on each call but takes the arguments from the bindings, so two
// Storages share the single clock. The built type stays unbound, and TryResolve still finds
// nothing.
TEST_F(ClockTest, InstantiateBuildsAnUnboundObject) {
    c.Bind<IClock>().To<Clock>().AsSingle();
    c.Bind<Options>().AsSingle();
    auto a = c.Instantiate<Storage>();
    auto b = c.Instantiate<Storage>();
    EXPECT_NE(a, b);
    EXPECT_EQ(&a->clock, &b->clock);
    EXPECT_EQ(c.TryResolve<Storage>(), nullptr);
}

TEST_F(ClockTest, ConsumerBindingOutranksTheGeneralOne) {
    Options general{1}, forUploader{5};
    c.Bind<Options>().FromInstance(general);
    c.Bind<Options>().WhenInjectedInto<Uploader>().FromInstance(forUploader);
    c.Bind<IClock>().To<Clock>().AsSingle();
    c.Bind<Uploader>().AsTransient();
    c.Bind<Storage>().AsTransient();
    // Uploader gets the value bound for it, 5, while a direct request for Options sees only the
    // general binding, 1.
    EXPECT_EQ(c.Resolve<Uploader>()->options.retries, 5);
    EXPECT_EQ(c.Resolve<Options>()->retries, 1);

    // Only the consumer finds a conditional binding.
    Container other;
    other.Bind<Options>().WhenInjectedInto<Uploader>().FromInstance(forUploader);
    other.Bind<IClock>().To<Clock>().AsSingle();
    other.Bind<Storage>().AsTransient();
    EXPECT_EQ(other.TryResolve<Options>(), nullptr);
    // Storage needs Options too, but the only binding is reserved for Uploader, so the request
    // fails as if none existed.
    EXPECT_THROW(other.Resolve<Storage>(), ResolveException);
    // The condition looks at the class being built, so it also holds for Instantiate, where
    // Uploader has no binding here.
    EXPECT_EQ(other.Instantiate<Uploader>()->options.retries, 5);
}

// --- parent and child ------------------------------------------------------------------------------

TEST_F(ClockTest, ChildResolvesItsOwnFirstThenTheParents) {
    FixedClock app(1), location(2);
    c.Bind<IClock>().FromInstance(app);
    c.Bind<Options>().AsSingle();
    auto child = c.CreateChild();
    EXPECT_EQ(child->Parent(), &c);
    EXPECT_EQ(child->Resolve<IClock>()->Now(), 1);
    // Bound after the child has already answered with the parent's clock. The next lookup must see
    // it, so the answer goes from 1 to 2 while the parent still gives 1.
    child->Bind<IClock>().FromInstance(location);
    EXPECT_EQ(child->Resolve<IClock>()->Now(), 2);
    EXPECT_EQ(c.Resolve<IClock>()->Now(), 1);
    EXPECT_EQ(child->Resolve<Options>(), c.Resolve<Options>());
}

struct NeedsClock {
    using Inject = di::Inject<IClock&>;
    explicit NeedsClock(IClock& clock)
        : clock(clock) {}
    IClock& clock;
};

// An object is built with the container that holds its binding, not the one that was asked. The
// child's clock is 2, yet NeedsClock gets 1; otherwise a parent's single could keep a reference
// into a child that goes away sooner.
TEST_F(ClockTest, ParentBindingsAreBuiltFromTheParent) {
    FixedClock app(1), location(2);
    c.Bind<IClock>().FromInstance(app);
    c.Bind<NeedsClock>().AsSingle();
    auto child = c.CreateChild();
    child->Bind<IClock>().FromInstance(location);
    EXPECT_EQ(child->Resolve<NeedsClock>()->clock.Now(), 1);
}

// Unlike Resolve, where the nearest container wins, ResolveAll adds up the whole line of
// ancestors. The root gives 1 and 2, the child 3 and the grandchild 4. The root never looks down,
// so it finds only its own two.
TEST_F(ClockTest, ResolveAllGathersTheRootFirstInBindingOrder) {
    FixedClock a(1), b(2), x(3), y(4);
    c.Bind<IClock>().FromInstance(a);
    c.Bind<IClock>().FromInstance(b);
    auto child = c.CreateChild();
    child->Bind<IClock>().FromInstance(x);
    auto grandchild = child->CreateChild();
    grandchild->Bind<IClock>().FromInstance(y);
    std::vector<int> seen;
    for (const auto& clock : grandchild->ResolveAll<IClock>())
        seen.push_back(clock->Now());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(c.ResolveAll<IClock>().size(), 2u);
}

TEST_F(ClockTest, BindingDuringInstallAndAfterFinish) {
    c.Bind<Options>().AsSingle();
    c.Resolve<Options>()->retries = 9; // an installer reads what an earlier one bound
    c.Bind<IClock>().To<Clock>().AsSingle();
    c.Finish();
    c.Bind<Storage>().AsSingle();
    EXPECT_EQ(c.Resolve<Storage>()->options->retries, 9);
    c.Bind<IAlarm>().To<Clock>().AsEager(); // made as it is bound
    // One Clock was made for the Storage, which needs an IClock&, and one for the eager alarm.
    EXPECT_EQ(Clock::made, 2);
}

// --- WeakRef ---------------------------------------------------------------------------------------

TEST(WeakRefTest, OnDemandHoldersAreSharedPerTypeAcrossTheTree) {
    Container app;
    app.BindWeakRefs();
    auto location = app.CreateChild();
    // Asked through the child first, yet the root returns the same holder. An empty holder
    // converts to false, and Value() throws.
    auto holder = *location->Resolve<WeakRef<IClock>>();
    EXPECT_TRUE(holder == *app.Resolve<WeakRef<IClock>>());
    EXPECT_FALSE(holder);
    EXPECT_THROW(holder.Value(), InvalidOperationException);

    location->Bind<IClock>().FromMethod([] { return std::make_shared<FixedClock>(8); }).AsSingle();
    // Fills the shared holder from the child's bindings. The root has no IClock binding, but its
    // WeakRef now gives 8, because every copy reads the same holder.
    holder.Resolve(location.get());
    EXPECT_EQ(app.Resolve<WeakRef<IClock>>()->Value().Now(), 8);
    // Resolving against null empties the holder for everyone; Get() then returns null instead of
    // throwing.
    holder.Resolve(nullptr);
    EXPECT_EQ(app.Resolve<WeakRef<IClock>>()->Get(), nullptr);
}

TEST(WeakRefTest, WithoutOnDemandHoldersAWeakRefMustBeBound) {
    Container app;
    EXPECT_THROW(app.Resolve<WeakRef<IClock>>(), ResolveException);
    app.Bind<WeakRef<IClock>>().WithId("World").AsSingle(); // a holder of its own under an id
    // Equality compares holders, not contents: neither side has been given a clock, yet they
    // differ.
    EXPECT_FALSE(*app.Resolve<WeakRef<IClock>>("World") == WeakRef<IClock>());
}

// --- errors ----------------------------------------------------------------------------------------

struct ILeft {
    virtual ~ILeft() = default;
};
struct IRight {
    virtual ~IRight() = default;
};
// Left needs an IRight and Right needs an ILeft, so binding both closes a cycle. Top is the way
// into it.
struct Left final : ILeft {
    using Inject = di::Inject<std::shared_ptr<IRight>>;
    explicit Left(std::shared_ptr<IRight>) {}
};
struct Right final : IRight {
    using Inject = di::Inject<ILeft&>;
    explicit Right(ILeft&) {}
};
struct Top {
    using Inject = di::Inject<std::shared_ptr<ILeft>>;
    explicit Top(std::shared_ptr<ILeft>) {}
};
struct WantsUiClock {
    using Inject = di::Inject<di::Id<"UI", IClock&>>;
    explicit WantsUiClock(IClock&) {}
};

// Returns a fixed text when nothing is thrown, so a missing error shows up as a text mismatch.
// Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ResolveException& e) {
        return e.Message();
    }
    return "no error";
}

// Registers names for only some of the types. Messages print those names, and the others appear as
// "(unregistered type)", so registering another type here changes the expected texts.
class ErrorTest : public ::testing::Test {
protected:
    ScopedTypeRegistry registry;
    Container c;
    void SetUp() override {
        auto m = registry->Module("Petal.Tests");
        m.Interface<ILeft>("Petal.Tests.ILeft");
        m.Interface<IRight>("Petal.Tests.IRight");
        m.Interface<IClock>("Petal.Tests.IClock");
        m.Class<Top>("Petal.Tests.Top");
    }
};

TEST_F(ErrorTest, MessagesNameTheChain) {
    c.Bind<Top>().AsSingle();
    c.Bind<ILeft>().To<Left>().AsSingle();
    EXPECT_EQ(ErrorOf([&] { c.Resolve<Top>(); }),
              "No binding for Petal.Tests.IRight while resolving Petal.Tests.Top -> Petal.Tests.ILeft -> "
              "Petal.Tests.IRight");

    // Adding the missing binding lets the second attempt go one link further. Right then asks for
    // ILeft, which is still being built, and the message ends with the repeated contract. A
    // transient link does not hide the cycle.
    c.Bind<IRight>().To<Right>().AsTransient();
    EXPECT_EQ(
        ErrorOf([&] { c.Resolve<Top>(); }),
        "Circular dependency while resolving Petal.Tests.Top -> Petal.Tests.ILeft -> Petal.Tests.IRight "
        "-> Petal.Tests.ILeft");
}

TEST_F(ErrorTest, UnregisteredTypesIdsAndHoldersAreNamed) {
    c.Bind<WantsUiClock>().AsSingle();
    EXPECT_EQ(ErrorOf([&] { c.Resolve<WantsUiClock>(); }),
              "No binding for Petal.Tests.IClock (id \"UI\") while resolving (unregistered type) -> "
              "Petal.Tests.IClock (id \"UI\")");
    // Without BindWeakRefs a WeakRef is looked up like other types, and the error names the type
    // inside it.
    EXPECT_EQ(ErrorOf([&] { c.Resolve<WeakRef<ILeft>>(); }),
              "No binding for WeakRef<Petal.Tests.ILeft> while resolving WeakRef<Petal.Tests.ILeft>");
}

TEST_F(ErrorTest, TwoBindingsWhereOneIsExpected) {
    c.Bind<IClock>().To<Clock>().AsSingle();
    c.Bind<IClock>().To<Clock>().AsSingle();
    EXPECT_EQ(ErrorOf([&] { c.Resolve<IClock>(); }),
              "2 bindings for Petal.Tests.IClock where one is expected while resolving Petal.Tests.IClock");
    EXPECT_EQ(c.ResolveAll<IClock>().size(), 2u);
    // A child's single binding hides the parent's two.
    auto child = c.CreateChild();
    child->Bind<IClock>().To<Clock>().AsSingle();
    EXPECT_NO_THROW(child->Resolve<IClock>());
}

TEST_F(ErrorTest, TransientsCannotBeInjectedByReferenceAndFactoriesMustGiveAnObject) {
    // A transient belongs to whoever receives it. A bare reference would leave nobody owning the
    // object, so the request is refused.
    c.Bind<IClock>().To<Clock>().AsTransient();
    c.Bind<NeedsClock>().AsTransient();
    EXPECT_EQ(ErrorOf([&] { c.Resolve<NeedsClock>(); }),
              "Petal.Tests.IClock is made anew for each request and cannot be injected by reference while "
              "resolving (unregistered type) -> Petal.Tests.IClock");
    // A factory returning null is an error at resolve time, so callers of Resolve do not receive a
    // null single.
    c.Bind<ILeft>().FromMethod([] { return std::shared_ptr<Left>(); }).AsSingle();
    EXPECT_EQ(ErrorOf([&] { c.Resolve<ILeft>(); }),
              "The factory of Petal.Tests.ILeft gave no object while resolving Petal.Tests.ILeft");
}

// Finish may run only once. After Dispose, both resolving and binding throw.
TEST_F(ErrorTest, ADisposedContainerRefusesWork) {
    c.Finish();
    EXPECT_THROW(c.Finish(), InvalidOperationException);
    c.Dispose();
    EXPECT_TRUE(c.IsDisposed());
    EXPECT_THROW(c.Resolve<IClock>(), InvalidOperationException);
    EXPECT_THROW(c.Bind<IClock>().To<Clock>().AsSingle(), InvalidOperationException);
}

} // namespace
