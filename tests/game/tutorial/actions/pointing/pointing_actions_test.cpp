// The pointing and tap-guidance actions against the game's own overlay and arrow, with a tutorial gate
// and a mission controller that the test drives in place of the real ones.
#include "ecs/entity.hpp"
#include "engine/input/pointer/collider_2d.hpp"
#include "engine/widgets/button.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/tutorial_button.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/tutorial/actions/pointing/pointing_actions.hpp"
#include "game/tutorial/api/tutorial_arrow_view.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "game/tutorial/views/views_fixture.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <algorithm>
#include <map>

namespace tutorial_views_test {
namespace {

using game::TutorialViewName;

// The overlay can have several lockers at once, so the tests ask for one by id; IsLocked() alone
// would not tell whose lock is still in place.
bool Holds(const game::LockScreenView& lock, const std::string& id) {
    const auto& lockers = lock.Lockers();
    return std::find(lockers.begin(), lockers.end(), game::ScreenLockerId(id)) != lockers.end();
}

/// A tutorial gate whose targets and running step the test sets.
class FakeTutorial final : public game::ITutorialController {
public:
    // The gate's answer is whatever the test last wrote to active; nothing in the fake changes it
    // by itself.
    bool HasActiveStep() const override { return active; }
    bool IsTutorialPassed() const override { return false; }
    bool IsScreenLocked() const override { return false; }
    runtime::Task<> WaitForActiveStepFinishedAsync(runtime::CancellationToken) override {
        // With no step active the wait is over at once. With one active the caller gets the task
        // of finished, and clearing active later does not complete that task: the test has to call
        // SetResult() as well.
        return active ? finished.GetTask() : runtime::Task<>::CompletedTask();
    }
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialObjectAsync(TutorialViewName name, std::optional<app::DbEntityId>) override {
        auto at = targets.find(name);
        // A name without an entry gives a completed task with an empty reference instead of a
        // failure. The first test relies on this when it asks for Money, which Open() does not
        // register.
        return runtime::Task<engine::Ref<engine::SceneObject>>::FromResult(
            at == targets.end() ? engine::Ref<engine::SceneObject>() : at->second);
    }
    void TryStartTutorial(StepFilter) override {}
    runtime::Task<> CompleteAllTutorialAsync() override { return runtime::Task<>::CompletedTask(); }

    bool active = false;
    runtime::TaskCompletionSource<> finished;
    std::map<TutorialViewName, engine::Ref<engine::SceneObject>> targets;
};

class FakeMission final : public game::IPlayMissionController {
public:
    bool IsStarted() const override { return started; }
    runtime::Event<>& StartedChanged() override { return changed; }
    runtime::Task<> OnEnterMissionAsync(std::shared_ptr<game::MissionRuntimeModel>) override {
        return Done();
    }
    runtime::Task<> OnExitMissionAsync() override { return Done(); }
    void OnApplicationPause(bool) override {}
    runtime::Task<> FailMissionAsync() override { return Done(); }
    runtime::Task<> CompleteMissionAsync() override { return Done(); }
    runtime::Task<> PaidMissionContinuationAsync() override { return Done(); }
    runtime::Task<> VideoMissionContinuationAsync() override { return Done(); }
    // The flag drops before the event is raised, so a handler that reads IsStarted() from inside
    // the event already sees false.
    void End() {
        started = false;
        changed.Raise();
    }

    bool started = true;
    runtime::Event<> changed;

private:
    static runtime::Task<> Done() { return runtime::Task<>::CompletedTask(); }
};

class PointingActionsTest : public TutorialViewsFixture {
protected:
    // Must succeed before a test touches button, services or a view. When Start() fails, nothing
    // below it is set up and the test has to skip.
    bool Open() {
        if (!Start())
            return false;
        // The fakes are bound in a child container and the actions are injected from that child,
        // not from the location's own container.
        services = Location().CreateChild();
        services->Bind<game::ITutorialController>().FromInstance(tutorial);
        services->Bind<runtime::di::WeakRef<game::IPlayMissionController>>().FromInstance(missionHolder);
        missionHolder->Set(mission);
        auto& probe = Probe("Target", {-200, 60});
        button = engine::Ref<engine::Button>(probe.GetComponent<engine::Button>());
        // Counts what the button itself reports, so a tap that the overlay swallows leaves taps
        // unchanged, while one that gets through raises it by one.
        clicks = button->onClick.Subscribe([this] { ++taps; });
        tutorial->targets[TutorialViewName::PlayMissionButton] = engine::Ref<engine::SceneObject>(probe);
        return true;
    }
    // The order of the flags differs from the constructor's: there shading comes first, then a
    // fixed false, then afterStep and misclick. All of them are bool, so a swapped pair would
    // still compile.
    std::shared_ptr<game::Tutorial::ClickOnButton> Click(TutorialViewName name, bool afterStep, bool shading,
                                                         bool misclick) {
        auto action = std::make_shared<game::Tutorial::ClickOnButton>(name, game::TutorialArrowDirection::Top,
                                                                      shading, false, afterStep, misclick, 0,
                                                                      0, 0, false, std::nullopt);
        action->Inject(*services);
        return action;
    }

    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    std::shared_ptr<FakeMission> mission = std::make_shared<FakeMission>();
    std::shared_ptr<runtime::di::WeakRef<game::IPlayMissionController>> missionHolder =
        std::make_shared<runtime::di::WeakRef<game::IPlayMissionController>>();
    std::unique_ptr<runtime::di::Container> services;
    engine::Ref<engine::Button> button;
    runtime::Connection clicks;
    int taps = 0;
};

TEST_F(PointingActionsTest, ClickOnButtonWaitsForTheTapOnItsButtonThenSettles) {
    if (!Open())
        GTEST_SKIP() << "no off-screen context";
    auto& lock = View<game::LockScreenView>();
    auto& arrow = View<game::TutorialArrowView>();

    // No such target: done at once, nothing held.
    auto missing = Click(TutorialViewName::Money, false, true, false)->ExecuteAsync();
    EXPECT_TRUE(missing.IsCompleted());
    EXPECT_FALSE(Holds(lock, "ClickOnButton"));

    // The pointer returned by Click is a temporary that is gone after this statement, so the run
    // goes on without the test holding the action.
    auto run = Click(TutorialViewName::PlayMissionButton, false, true, false)->ExecuteAsync();
    host->Step(30);
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_TRUE(arrow.IsVisible());
    // Shading was asked for in the call, so the spotlight is there from the start; the next test
    // passes false and sees it only after a miss.
    EXPECT_TRUE(lock.IsSpotlight());
    host->TapAt({40, 40});
    EXPECT_EQ(taps, 0) << "a tap beside the button is swallowed";
    host->Tap("UiRoot/Target");
    EXPECT_EQ(taps, 1) << "the tap reaches the button through the overlay";
    // The tap has already been counted, yet the action is not done: it still has its arrow and its
    // lock to take down.
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(Holds(lock, "ClickOnButton")) << "held until the arrow has faded and a quarter second passed";
    // Bounded, so that an action that does not settle fails the test instead of hanging it.
    ASSERT_TRUE(host->StepUntil([&] { return run.IsCompleted(); }, 60));
    EXPECT_FALSE(Holds(lock, "ClickOnButton"));
    EXPECT_FALSE(arrow.IsVisible());
    EXPECT_FALSE(lock.IsLocked());
}

// Called with afterStep and misclick on and shading off. The tap on the target ends the action,
// but the button's own click is held back until the running step has finished.
TEST_F(PointingActionsTest, AfterTheStepTheButtonIsClickedOnceNoStepRuns) {
    if (!Open())
        GTEST_SKIP() << "no off-screen context";
    auto& lock = View<game::LockScreenView>();
    tutorial->active = true;
    auto action =
        Click(TutorialViewName::PlayMissionButton, true, false, true); // lives with its step's chain
    auto run = action->ExecuteAsync();
    host->Step(30);
    EXPECT_FALSE(lock.IsShadingShown());
    host->TapAt({40, 40});
    host->Step(20);
    EXPECT_TRUE(lock.IsShadingShown()) << "a miss shows the spotlight";
    host->Tap("UiRoot/Target");
    // The action completes while the step is still active. It cannot wait for the step here, since
    // the click that follows the step is separate from the action's own task.
    ASSERT_TRUE(host->StepUntil([&] { return run.IsCompleted(); }, 60));
    EXPECT_EQ(taps, 0) << "the button waits for the step";
    // The flag is cleared before the result is set, so whatever resumes from the wait finds no
    // step active. No frame is stepped before taps is checked: the click must happen inside
    // SetResult().
    tutorial->active = false;
    tutorial->finished.SetResult();
    EXPECT_EQ(taps, 1);
}

TEST_F(PointingActionsTest, StationClickEndsWithTheMissionAndLetsGoOfTheLock) {
    if (!Open())
        GTEST_SKIP() << "no off-screen context";
    auto& lock = View<game::LockScreenView>();
    auto& visual = *Location().Resolve<game::VisualContext>();
    const app::DbEntityId station("counter_1");
    const game::ShadingData shading;
    // Builds a new, injected action on each call, so the run without a target and the run with one
    // share no state.
    auto make = [&] {
        auto action = std::make_shared<game::Tutorial::StationClickAction>(station, true, false, true, false,
                                                                           shading, false);
        action->Inject(*services);
        return action;
    };
    {
        // Captures the log for the missing target alone. No entity carries the station's id yet,
        // so the action logs an error, completes at once and takes no lock.
        runtime::LogCapture log;
        EXPECT_TRUE(make()->ExecuteAsync().IsCompleted());
        EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "VTutorialButton not found"));
        EXPECT_FALSE(Holds(lock, "ClickOnBuilding"));
    }

    // A station's tap target in the world, and the mission ends while the tap is awaited.
    auto& object = World().CreateObject("Station");
    auto& collider = object.AddComponent<engine::BoxCollider2D>();
    auto& tap = object.AddComponent<game::TutorialButton>();
    tap.ButtonCollider = engine::Ref<engine::Collider2D>(collider);
    // The action finds its tap target through this entity: the reference id names the station and
    // the component points at the button in the world.
    ecs::Entity& entity = visual.CreateEntity();
    entity.Set<game::VLogicRefId>(station);
    entity.Set<game::VTutorialButton>(&tap);
    auto run = make()->ExecuteAsync();
    host->Step(30);
    EXPECT_TRUE(Holds(lock, "ClickOnBuilding"));
    EXPECT_FALSE(run.IsCompleted());
    // No tap is sent in this test, so the end of the mission is the one thing that can finish the
    // run; it gets two frames to do so.
    mission->End();
    host->Step(2);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(Holds(lock, "ClickOnBuilding"));
    // Goes further than the check above: no other locker may be left on the overlay either.
    EXPECT_FALSE(lock.IsLocked());
    // The entity holds a plain pointer to tap, so it is removed while the world object that owns
    // the button still exists.
    entity.Destroy();
}

} // namespace
} // namespace tutorial_views_test
