// The mission states on their own: entering without the payload fails with the state's message, and
// a pause reaches the mission controller only once the mission's entry has completed. And a change
// the machine is led into from inside a task runs to its end even when that task's scope ends.
#include "game/shell/states/game_states.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// Stands in for the mission controller and records what reaches it. Its entry stays pending until
// the test completes it, which lets a test act in the middle of a mission's entry; its exit and
// the other requests complete at once.
class FakeMissionController final : public IPlayMissionController {
public:
    runtime::Task<> OnEnterMissionAsync(std::shared_ptr<MissionRuntimeModel> model) override {
        entered = std::move(model);
        // The task belongs to the completion source below, so whoever awaits the entry is held
        // until the test calls SetResult.
        return entry.GetTask();
    }
    runtime::Task<> OnExitMissionAsync() override {
        ++exits;
        return runtime::Task<>::CompletedTask();
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    bool IsStarted() const override { return false; }
    runtime::Event<>& StartedChanged() override { return started; }
    runtime::Task<> FailMissionAsync() override { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> CompleteMissionAsync() override { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> PaidMissionContinuationAsync() override { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> VideoMissionContinuationAsync() override { return runtime::Task<>::CompletedTask(); }

    runtime::Event<> started;

    runtime::TaskCompletionSource<> entry;
    std::shared_ptr<MissionRuntimeModel> entered;
    std::vector<bool> pauses;
    int exits = 0;
};

// Gives the states a container whose weak holder points to the fake controller. The holder does
// not keep the controller alive; the fixture's own shared pointer does, for the whole test.
class MissionStatesTest : public testing::Test {
protected:
    MissionStatesTest() {
        app.BindWeakRefs();
        app.Resolve<runtime::di::WeakRef<IPlayMissionController>>()->Set(controller);
    }
    runtime::di::Container app;
    std::shared_ptr<FakeMissionController> controller = std::make_shared<FakeMissionController>();
};

TEST_F(MissionStatesTest, EnteringWithoutPayloadFailsWithTheStatesMessage) {
    EnterMissionGameState enter(app);
    PlayMissionGameState play(app);
    // The states are called through the interface, which selects the entry without a payload. Both
    // must fail with a text naming the call that was required.
    for (auto [state, message] :
         {std::pair<IGameState*, const char*>{&enter, "Enter<EnterMissionGameState, Args> required!"},
          {&play, "Enter<PlayMissionGameState, MissionRuntimeModel> required!"}}) {
        // The exception has to come out of the call itself. The returned task is discarded, so a
        // failure stored in it would not reach the catch and the test would report a missing
        // failure.
        try {
            (void)state->OnEnterAsync();
            ADD_FAILURE() << "no failure for " << message;
        } catch (const runtime::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST_F(MissionStatesTest, APauseDuringTheMissionsEntryIsIgnoredAndLaterReachesTheController) {
    PlayMissionGameState play(app);
    auto model = std::make_shared<MissionRuntimeModel>();
    // The entry is not awaited. It must run far enough within the call to hand the model to the
    // controller, and then wait on the controller's pending task.
    auto entry = play.OnEnterAsync(model);
    EXPECT_EQ(controller->entered, model);
    EXPECT_TRUE(play.PauseDisabled());
    play.OnApplicationPause(true);
    EXPECT_TRUE(controller->pauses.empty());

    // Completing the source carries the state's entry to its end within this call; no frame is run
    // in between.
    controller->entry.SetResult();
    ASSERT_TRUE(entry.IsCompletedSuccessfully());
    play.OnApplicationPause(true);
    play.OnApplicationPause(false);
    // Just the two later calls arrive. The pause made during the entry is dropped, not kept and
    // delivered afterwards.
    EXPECT_EQ(controller->pauses, (std::vector<bool>{true, false}));

    (void)play.OnExitAsync();
    EXPECT_EQ(controller->exits, 1);
    app.Resolve<runtime::di::WeakRef<IPlayMissionController>>()->Clear();
    play.OnApplicationPause(true); // an empty holder: nothing
    EXPECT_EQ(controller->pauses.size(), 2u);
}

// A state whose exit ends a task scope and then waits a frame, as leaving a mission ends the
// mission's tasks and then hides its windows.
class LeftState final : public IGameState {
public:
    LeftState(runtime::FrameScheduler& frames, runtime::TaskScope& scope)
        : _frames(frames)
        , _scope(scope) {}
    runtime::Task<> OnEnterAsync() override { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> OnExitAsync() override { return ExitAsync(&_frames, &_scope); }

private:
    // Static and given pointers, so the suspended coroutine refers to the scheduler and the scope
    // and not to the state object.
    static runtime::Task<> ExitAsync(runtime::FrameScheduler* frames, runtime::TaskScope* scope) {
        // The cancel comes before the wait on purpose. The change is then still unfinished when
        // the scope ends, and it can go on only if it doesn't belong to that scope.
        scope->Cancel();
        co_await frames->NextFrame();
    }
    runtime::FrameScheduler& _frames;
    runtime::TaskScope& _scope;
};
class NextState final : public IGameState {
public:
    runtime::Task<> OnEnterAsync() override { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> OnExitAsync() override { return runtime::Task<>::CompletedTask(); }
};

// Hands the machine the same two state objects on every request. It looks the types up in the
// current registry, so that registry must be in place, with both states registered, before the
// factory is asked for them.
class TwoStates final : public app::IStateFactory<IGameState> {
public:
    TwoStates(runtime::FrameScheduler& frames, runtime::TaskScope& scope)
        : _left(std::make_shared<LeftState>(frames, scope)) {}
    std::vector<const runtime::TypeInfo*> GetAllTypes() const override {
        auto& r = runtime::TypeRegistry::Current();
        return {&r.Get<LeftState>(), &r.Get<NextState>()};
    }
    std::shared_ptr<IGameState> Create(const runtime::TypeInfo& type) override {
        // Types are compared by address, as the registry holds one record for each. A request for
        // anything but LeftState gets NextState.
        if (&type == &runtime::TypeRegistry::Current().Get<LeftState>())
            return _left;
        return _next;
    }

private:
    std::shared_ptr<IGameState> _left;
    std::shared_ptr<IGameState> _next = std::make_shared<NextState>();
};

// Starts the change while this task is the one running, then ends without waiting for it. The
// co_return is what makes the function a coroutine, as nothing in it suspends.
runtime::Task<> LeadFromATask(GameStateMachine* machine) {
    machine->Lead<NextState>();
    co_return;
}

TEST(GameStateMachineTest, AChangeLedFromATaskOutlivesThatTasksScope) {
    runtime::ScopedTypeRegistry registry;
    auto m = registry->Module("Game");
    m.Interface<IGameState>("Game.States.IGameState");
    m.Class<LeftState>("Game.States.LeftState").Implements<IGameState>();
    m.Class<NextState>("Game.States.NextState").Implements<IGameState>();
    runtime::FrameScheduler frames;
    runtime::TaskScope scope;
    // The factory's state keeps references to the scheduler and the scope, so both are declared
    // first and are destroyed after it.
    TwoStates factory(frames, scope);
    GameStateMachine machine(factory, frames);
    machine.Lead<LeftState>();
    // One tick is enough to bring the machine into its first state, whose entry completes at once.
    // The second change must start from there, because the exit of LeftState is what cancels the
    // scope.
    frames.Tick(0.016, 0.016);
    ASSERT_TRUE(machine.IsActive<LeftState>());

    (void)scope.Start(&LeadFromATask, &machine);
    // The exit needs one further frame after the cancel; three ticks leave room for the machine's
    // own steps. If the change had been cancelled along with the scope, NextState would not become
    // active.
    for (int frame = 0; frame < 3; ++frame)
        frames.Tick(0.016, 0.016);
    EXPECT_TRUE(machine.IsActive<NextState>());
}

} // namespace
} // namespace game
