/*
 * Drives the state machine one frame at a time and checks the order in which states are left and
 * entered. EnterAsync only asks for a change; the next Frame call runs it, leaving the current
 * state before entering the next. The states write each step to a shared journal, and a factory
 * supplies them by their registered type, so the fixture registers the types before a machine is
 * built. The returned tasks show when a change has finished or why it failed.
 */
#include "app/states/base_state_machine.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace app {
namespace {

using runtime::Task;

struct Journal {
    std::vector<std::string> lines;
};

// A payload type that none of the states accepts, used to make an entry fail.
struct Ticket {
    std::string text;
};

class IGameState {
public:
    virtual ~IGameState() = default;
};

/// Records its entries and exits; an exit or entry waits while its gate is held.
class RecordingState : public IGameState, public IEnterState, public IExitState {
public:
    RecordingState(std::string name, Journal& journal)
        : name(std::move(name))
        , journal(journal) {}
    // The line is written before the wait, so the journal shows that an entry has begun even while
    // its gate holds the task open.
    Task<> OnEnterAsync() override {
        journal.lines.push_back("enter " + name);
        return entryGate ? entryGate->GetTask() : Task<>::CompletedTask();
    }
    Task<> OnExitAsync() override {
        journal.lines.push_back("exit " + name);
        return Task<>::CompletedTask();
    }
    std::string name;
    Journal& journal;
    std::optional<runtime::TaskCompletionSource<>> entryGate;
};

// Can be entered with or without an int. The using line for OnEnterAsync is needed because the
// overload below would otherwise hide the inherited one without a payload.
struct LoadState final : RecordingState, IPayloadedState<int> {
    using RecordingState::OnEnterAsync;
    using RecordingState::RecordingState;
    Task<> OnEnterAsync(int payload) override {
        journal.lines.push_back("enter load " + std::to_string(payload));
        return Task<>::CompletedTask();
    }
};
struct MenuState : RecordingState {
    using RecordingState::RecordingState;
};
struct SpecialMenuState final : MenuState {
    using MenuState::MenuState;
};

class Factory final : public IStateFactory<IGameState> {
public:
    explicit Factory(Journal& journal, bool empty = false)
        : _journal(journal)
        , _empty(empty) {}
    // The listed types are those a machine can be asked for. SpecialMenuState is not among them,
    // though Create hands one out; an empty list makes the machine's constructor throw.
    std::vector<const runtime::TypeInfo*> GetAllTypes() const override {
        if (_empty)
            return {};
        auto& r = runtime::TypeRegistry::Current();
        return {&r.Get<LoadState>(), &r.Get<MenuState>()};
    }
    std::shared_ptr<IGameState> Create(const runtime::TypeInfo& type) override {
        ++created;
        auto& r = runtime::TypeRegistry::Current();
        // Types are compared by address, which works because both sides come from the same current
        // registry.
        if (&type == &r.Get<LoadState>())
            return std::make_shared<LoadState>("load", _journal);
        // Deliberately gives a subclass of the type asked for, so tests can tell the requested
        // class from the actual one.
        if (&type == &r.Get<MenuState>())
            return std::make_shared<SpecialMenuState>("menu", _journal);
        return nullptr;
    }
    int created = 0;

private:
    Journal& _journal;
    bool _empty;
};

struct GameStates : ::testing::Test {
    GameStates() {
        auto m = registry->Module("Game");
        m.Interface<IGameState>("Game.States.IGameState");
        m.Class<RecordingState>("Game.States.RecordingState").Implements<IGameState>();
        m.Class<LoadState>("Game.States.LoadState").Base<RecordingState>();
        m.Class<MenuState>("Game.States.MenuState").Base<RecordingState>();
        m.Class<SpecialMenuState>("Game.States.SpecialMenuState").Base<MenuState>();
        m.Struct<Ticket>("Game.States.Ticket");
    }
    // Declared ahead of the other members, so it is there for the constructor body to fill and is
    // destroyed last. The journal likewise precedes the factory, which keeps a reference to it.
    runtime::ScopedTypeRegistry registry;
    runtime::FrameScheduler frames;
    Journal journal;
    Factory factory{journal};
    void Frame() { frames.Tick(0.016, 0.016); }
};

TEST_F(GameStates, ChangesWaitAFrameExitBeforeEnterAndReuseStates) {
    BaseStateMachine<IGameState> machine(factory, frames);
    std::vector<std::string> events;
    // The first change has no state to leave, so from is null; payload is null unless the change
    // was asked for with one.
    auto c = machine.OnBeforeStateChanged().Subscribe([&](IGameState* from, IGameState*,
                                                          const std::any* payload) {
        events.push_back(std::string(from ? "from state" : "from none") + (payload ? " with payload" : ""));
    });
    auto first = machine.EnterAsync<LoadState>();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(machine.CurrentState(), nullptr);
    Frame();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(machine.IsActive<LoadState>());

    auto toMenu = machine.EnterAsync<MenuState>();
    Frame();
    auto back = machine.EnterAsync<LoadState, int>(7);
    Frame();
    back.Result();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter load", "exit load", "enter menu", "exit menu",
                                                       "enter load 7"}));
    EXPECT_EQ(events, (std::vector<std::string>{"from none", "from state", "from state with payload"}));
    // Three entries needed only two objects: the second visit to LoadState reuses the first one.
    EXPECT_EQ(factory.created, 2);

    // The same state again: one frame later, nothing happens and the payload is dropped.
    journal.lines.clear();
    // The change still takes its frame and succeeds, but there is no exit, no entry and no event,
    // so the 8 is never seen.
    auto again = machine.EnterAsync<LoadState, int>(8);
    Frame();
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(GameStates, ExactClassForIsActiveAndAnyBaseForTheExtension) {
    BaseStateMachine<IGameState> machine(factory, frames);
    auto enter = machine.EnterAsync<MenuState>();
    Frame();
    // The factory made a subclass for MenuState: the current class is that subclass.
    EXPECT_FALSE(machine.IsActive<MenuState>());
    EXPECT_TRUE(machine.IsActive<SpecialMenuState>());
    auto& r = runtime::TypeRegistry::Current();
    // The extension also accepts base types: the current SpecialMenuState counts as a MenuState
    // and as an IGameState, but not as a LoadState.
    EXPECT_TRUE(StateMachineExtensions::IsActive(machine, r.Get<MenuState>()));
    EXPECT_TRUE(StateMachineExtensions::IsActive(machine, r.Get<IGameState>()));
    EXPECT_FALSE(StateMachineExtensions::IsActive(machine, r.Get<LoadState>()));
}

TEST_F(GameStates, PayloadIntoAStateWithoutThatEntryFailsAfterTheExit) {
    BaseStateMachine<IGameState> machine(factory, frames);
    auto first = machine.EnterAsync<LoadState>();
    Frame();
    // The mismatch shows up only when the change runs. By then LoadState has been left and the
    // menu is already current, and it stays current although its entry failed; the exception comes
    // out of Result.
    auto change = machine.EnterAsync<MenuState, Ticket>(Ticket{"x"});
    Frame();
    try {
        change.Result();
        FAIL();
    } catch (const StateException& e) {
        EXPECT_STREQ(e.what(),
                     "State Game.States.SpecialMenuState mut be instance of IPayloadedState<Ticket>!");
    }
    EXPECT_EQ(journal.lines.back(), "exit load");
    EXPECT_TRUE(machine.IsActive<SpecialMenuState>());

    Factory none(journal, true);
    EXPECT_THROW(BaseStateMachine<IGameState>(none, frames), StateException);
}

TEST_F(GameStates, AnExitDuringAWaitingEntryKeepsEachChangeOnItsOwnStates) {
    BaseStateMachine<IGameState> machine(factory, frames);
    std::vector<std::string> after;
    auto c = machine.OnAfterStateChanged().Subscribe([&](IGameState* from, IGameState* to, const std::any*) {
        after.push_back(std::string(from ? static_cast<RecordingState*>(from)->name : "none") + " -> " +
                        static_cast<RecordingState*>(to)->name);
    });
    auto first = machine.EnterAsync<MenuState>();
    Frame();
    auto& menu = static_cast<RecordingState&>(*machine.CurrentState());
    auto toLoad = machine.EnterAsync<LoadState>();
    Frame();
    // The gate is set after the first visit to the menu, so only the second entry waits. The
    // reference stays good because the machine reuses the same menu object.
    menu.entryGate.emplace();
    auto toMenu = machine.EnterAsync<MenuState>();
    auto backToLoad = machine.EnterAsync<LoadState>();
    Frame(); // the menu's entry waits while the second change leaves it for the load state
    EXPECT_TRUE(backToLoad.IsCompletedSuccessfully());
    EXPECT_FALSE(toMenu.IsCompleted());
    // Releasing the gate finishes the waiting change inside this call, with no further frame.
    menu.entryGate->SetResult();
    EXPECT_TRUE(toMenu.IsCompletedSuccessfully());
    EXPECT_TRUE(machine.IsActive<LoadState>());
    // The last two lines come in order of completion, not of request: the change back to load
    // reports first, and the held one reports its own pair, load to menu, once released. The
    // active state is still load.
    EXPECT_EQ(after,
              (std::vector<std::string>{"none -> menu", "menu -> load", "menu -> load", "load -> menu"}));
}

} // namespace
} // namespace app
