/*
 * Checks when the container creates, initializes, ticks, disposes and frees the objects it holds.
 * Recorder objects append each step to one journal of strings, and the tests compare that journal
 * with an exact expected order. The journal reaches them as an ordinary injected reference, so it
 * must outlive every recorder. Further tests cover child containers, steps that throw, and
 * disposal in the middle of a tick.
 */
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace runtime;
using namespace runtime::di;

using Journal = std::vector<std::string>;

/// Writes every step it takes into a journal, under its own name.
struct Recorder : IInitializable, ITickable, ILateTickable, IDisposable {
    Recorder(Journal& journal, std::string name)
        : journal(journal)
        , name(std::move(name)) {
        // Uses the member, because the parameter of the same name has already been moved from.
        journal.push_back("make " + this->name);
    }
    ~Recorder() override { journal.push_back("free " + name); }
    void Initialize() override { journal.push_back("init " + name); }
    void Tick() override { journal.push_back("tick " + name); }
    void LateTick() override { journal.push_back("late " + name); }
    void Dispose() override { journal.push_back("dispose " + name); }
    Journal& journal;
    std::string name;
};

// Each letter gives a distinct class, so several recorders can be bound separately and told apart
// in the journal.
template <char Name>
struct Named : Recorder {
    using Inject = di::Inject<Journal&>;
    explicit Named(Journal& journal)
        : Recorder(journal, std::string(1, Name)) {}
};

/// Made by B's constructor, so it is made before B although bound after it.
struct NeedsC : Recorder {
    using Inject = di::Inject<Journal&, Named<'C'>&>;
    NeedsC(Journal& journal, Named<'C'>&)
        : Recorder(journal, "B") {}
};

/// Disposable only: made on demand, never at Finish.
struct Lazy final : IDisposable {
    using Inject = di::Inject<Journal&>;
    explicit Lazy(Journal& journal)
        : journal(journal) {
        journal.push_back("make lazy");
    }
    void Dispose() override { journal.push_back("dispose lazy"); }
    Journal& journal;
};

class LifecycleTest : public ::testing::Test {
protected:
    // Declared before the container so that it is destroyed after it; recorders still write their
    // "free" lines while the container goes away.
    Journal journal;
    Container c;
    void SetUp() override { c.Bind<Journal>().FromInstance(journal); }

    /// A finished child of `c` holding one single of each class given.
    template <typename... Classes>
    std::unique_ptr<Container> Location() {
        auto child = c.CreateChild();
        (child->Bind<Classes>().AsSingle(), ...);
        child->Finish();
        return child;
    }
};

TEST_F(LifecycleTest, FinishMakesStepTakersThenInitializesInBindingOrder) {
    c.Bind<Named<'A'>>().AsSingle();
    c.Bind<NeedsC>().AsSingle();
    c.Bind<Named<'C'>>().AsSingle();
    c.Bind<Lazy>().AsSingle();
    EXPECT_TRUE(journal.empty());
    c.Finish();
    // B needs C, so making goes A, C, B, while initializing follows the bindings: A, B, C. Ticks
    // keep that second order.
    EXPECT_EQ(journal, (Journal{"make A", "make C", "make B", "init A", "init B", "init C"}));

    journal.clear();
    c.Tick();
    c.LateTick();
    EXPECT_EQ(journal, (Journal{"tick A", "tick B", "tick C", "late A", "late B", "late C"}));

    journal.clear();
    c.Resolve<Lazy>();
    c.Dispose();
    // Reverse order of making: first every Dispose(), then the release.
    EXPECT_EQ(journal, (Journal{"make lazy", "dispose lazy", "dispose B", "dispose C", "dispose A", "free B",
                                "free C", "free A"}));
    journal.clear();
    // Once disposed, ticking and disposing again do nothing and throw nothing.
    c.Tick();
    c.Dispose();
    EXPECT_TRUE(journal.empty());
}

// Steps are tracked per object, not per binding, so two statements for one object give a single
// init, tick and dispose. No "free X" appears, since the container does not own the local.
TEST_F(LifecycleTest, AnObjectBoundTwiceTakesEachStepOnce) {
    Named<'X'> shared(journal);
    c.Bind<Named<'X'>>().FromInstance(shared);
    c.Bind<ITickable, IDisposable>().FromInstance(shared);
    c.Finish();
    c.Tick();
    // Needed before the test ends, because the local dies before the fixture's container does.
    c.Dispose();
    EXPECT_EQ(journal, (Journal{"make X", "init X", "tick X", "dispose X"}));
}

TEST_F(LifecycleTest, ObjectsArrivingAfterFinishTakeTheirStepsAtOnce) {
    c.Finish();
    c.Bind<Named<'I'>>().FromInstance(std::make_shared<Named<'I'>>(journal)); // initialized as it is bound
    c.Bind<Named<'S'>>().AsSingle();
    EXPECT_EQ(journal, (Journal{"make I", "init I"}));
    // Made after Finish, so it is initialized right after being made and joins the next tick.
    c.Resolve<Named<'S'>>();
    c.Tick();
    EXPECT_EQ(journal, (Journal{"make I", "init I", "make S", "init S", "tick I", "tick S"}));
}

// The container keeps no hold on a transient: it is neither initialized, ticked nor disposed, and
// is freed when the caller's pointer leaves the inner scope.
TEST_F(LifecycleTest, TransientsTakeNoSteps) {
    c.Bind<Named<'T'>>().AsTransient();
    c.Finish();
    {
        auto mine = c.Resolve<Named<'T'>>();
        c.Tick();
    }
    c.Dispose();
    EXPECT_EQ(journal, (Journal{"make T", "free T"}));
}

TEST_F(LifecycleTest, ChildrenTickAfterAndAreDisposedBeforeTheirParent) {
    c.Bind<Named<'P'>>().AsSingle();
    c.Finish();
    auto first = Location<Named<'1'>>();
    auto second = Location<Named<'2'>>();
    journal.clear();

    c.Tick();
    EXPECT_EQ(journal, (Journal{"tick P", "tick 1", "tick 2"}));

    journal.clear();
    // Children go in reverse order of creation, each fully disposed and freed before the next, and
    // the parent goes last. The test still owns the child containers, which are left disposed and
    // without a parent.
    c.Dispose();
    EXPECT_EQ(journal, (Journal{"dispose 2", "free 2", "dispose 1", "free 1", "dispose P", "free P"}));
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(first->Parent(), nullptr);
}

TEST_F(LifecycleTest, AChildDisposedEarlyLeavesItsParent) {
    c.Finish();
    auto location = Location<Named<'L'>>();
    location.reset(); // destroying disposes
    journal.clear();
    // The parent must have dropped the destroyed child, or this would tick freed memory.
    c.Tick();
    EXPECT_TRUE(journal.empty());
}

struct Faulty final : ITickable, IDisposable {
    void Tick() override { throw InvalidOperationException("tick broke"); }
    void Dispose() override { throw InvalidOperationException("dispose broke"); }
};

TEST_F(LifecycleTest, AFailingStepIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    // Bound before the recorder, so its exception would keep "tick N" from happening if it were
    // not caught for each object.
    c.Bind<Faulty>().AsSingle();
    c.Bind<Named<'N'>>().AsSingle();
    c.Finish();
    journal.clear();
    c.Tick();
    c.Dispose();
    EXPECT_EQ(journal, (Journal{"tick N", "dispose N", "free N"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Tick of (unregistered type) failed: tick broke"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Dispose of (unregistered type) failed: dispose broke"));
}

struct FailsToInitialize final : IInitializable {
    void Initialize() override { throw InvalidOperationException("no config"); }
};

// Unlike Tick and Dispose, an exception from Initialize reaches the caller of Finish. A was
// initialized before the failure, so Dispose must still dispose and free it.
TEST_F(LifecycleTest, AFailingInitializeFailsFinishAndWhatWasMadeIsStillDisposed) {
    c.Bind<Named<'A'>>().AsSingle();
    c.Bind<FailsToInitialize>().AsSingle();
    EXPECT_THROW(c.Finish(), InvalidOperationException);
    c.Dispose();
    EXPECT_EQ(journal, (Journal{"make A", "init A", "dispose A", "free A"}));
}

/// Disposes its own container while being ticked.
struct Unloader final : ITickable {
    using Inject = di::Inject<Container&>;
    explicit Unloader(Container& container)
        : container(container) {}
    void Tick() override { container.Dispose(); }
    Container& container;
};

TEST_F(LifecycleTest, AContainerMayBeDisposedFromInsideItsOwnTick) {
    c.Finish();
    // Unloader is bound first, so it disposes the container before Z gets its turn: Z is disposed
    // and freed without a tick. The parent's pass must survive this and go on to the next child,
    // which ticks W.
    auto location = Location<Unloader, Named<'Z'>>();
    auto after = Location<Named<'W'>>();
    journal.clear();
    c.Tick();
    EXPECT_TRUE(location->IsDisposed());
    EXPECT_EQ(journal, (Journal{"dispose Z", "free Z", "tick W"}));
}

} // namespace
