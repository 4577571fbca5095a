// Activation triggers: when each kind fires, that composites combine them, and that a wait that ends
// leaves nothing subscribed.
#include "engine_fixture.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/tutorial/engine/tutorial_triggers.hpp"
#include "runtime/errors.hpp"
#include "ui/screens/screen_types.hpp"

namespace tutorial_test {
namespace {

// A location controller with one switch for the test to flip; its other methods do nothing or
// answer false.
class StartedLocation final : public game::IPlayLocationController {
public:
    runtime::Task<> OnEnterLocationAsync() override { co_return; }
    runtime::Task<> OnExitLocationAsync() override { co_return; }
    void OnApplicationPause(bool) override {}
    bool IsClueSystemOn() const override { return false; }
    bool IsStarted() const override { return started; }
    bool started = false;
};

// This class is not final because `DerivedScreen` inherits from it, which gives the screen trigger
// test a subclass that must not count.
class TestScreen : public ui::IUIScreenBase {
public:
    ui::ScreenState State() const override { return {}; }
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::None; }
    void GoBack() override {}
    runtime::Task<> GoBackAsync() override { co_return; }
    runtime::Task<> HideScreenAsync() override { co_return; }
};
class DerivedScreen final : public TestScreen {};

class TutorialTriggersTest : public TutorialEngineTest {
protected:
    TutorialTriggersTest() {
        // `ScreenDisplayedTrigger` is given a class by its short name, so both screens have to be
        // registered before a test creates one. A name that is not registered makes its
        // constructor throw.
        auto m = registry->Module("Tests.Tutorial.Screens");
        m.Class<TestScreen>("Tests.Tutorial.TestScreen");
        m.Class<DerivedScreen>("Tests.Tutorial.DerivedScreen");
        // `holder` is set before it is copied into the binding, so the copy already points at
        // `location`. The reference is weak, and the fixture's own `location` member keeps the
        // object alive.
        holder.Set(location);
        container->Bind<runtime::di::WeakRef<game::IPlayLocationController>>().FromInstance(
            std::make_shared<runtime::di::WeakRef<game::IPlayLocationController>>(holder));
    }

    template <typename T>
    std::shared_ptr<T> Injected(std::shared_ptr<T> trigger) {
        // The tests create triggers by hand and not through the builder, so nothing has given them
        // their services yet. A composite is passed in whole, and its children are not injected
        // one by one here.
        container->Resolve<game::TutorialTriggerFactory>()->Inject(*trigger);
        return trigger;
    }
    // Missions are numbered from 1 but stored as an index from 0, so mission 2 is kept as 1.
    void SetMissionNumber(int number) { Game().Set<game::CCurrentMissionIndex>(number - 1); }

    std::shared_ptr<StartedLocation> location = std::make_shared<StartedLocation>();
    runtime::di::WeakRef<game::IPlayLocationController> holder;
};

TEST_F(TutorialTriggersTest, StepCompletedFiresOnThePassAndAtOnceWhenPassedAlready) {
    auto trigger = Injected(std::make_shared<game::StepCompleted>("a"));
    auto wait = trigger->WaitTriggerAsync({});
    progress->PassStep("other", false);
    EXPECT_FALSE(wait.IsCompleted());
    // The second argument marks a temporary pass, which must wake the wait just as a lasting one
    // does.
    progress->PassStep("a", true);
    EXPECT_TRUE(wait.IsCompletedSuccessfully()) << "a temporary pass counts";
    // This wait begins after the pass, so there is no event left to hear. The trigger has to look
    // at the progress first, or it would stay open.
    EXPECT_TRUE(trigger->WaitTriggerAsync({}).IsCompletedSuccessfully());
}

TEST_F(TutorialTriggersTest, ASequenceOfLocationStartsNeedsTheFirstMissionNumberBeforeTheSecond) {
    auto first = std::make_shared<game::LocationStarted>(game::TutorialPlace{.missionNumber = 1});
    auto second = std::make_shared<game::LocationStarted>(game::TutorialPlace{.missionNumber = 2});
    // The first argument asks for the triggers one after the other, so the second is not looked at
    // until the first has fired.
    auto sequence = Injected(std::make_shared<game::AllTriggers>(
        true, std::vector<std::shared_ptr<game::ITutorialTrigger>>{first, second}));

    // Mission 2 is already running when the wait begins. Triggers awaited side by side would count
    // it for `second`, and the test would then end at mission 1.
    SetMissionNumber(2);
    location->started = true;
    auto wait = sequence->WaitTriggerAsync({});
    Step();
    Step();
    EXPECT_FALSE(wait.IsCompleted()) << "mission 1 was never seen";
    SetMissionNumber(1);
    // This frame lets `first` fire. `second` now needs mission 2, which is no longer the current
    // one, so the sequence stays open until the number changes back.
    Step();
    EXPECT_FALSE(wait.IsCompleted());
    SetMissionNumber(2);
    Step();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(TutorialTriggersTest, ALocationTriggerForAnotherLocationOrAStoppedLocationDoesNotFire) {
    location->started = false;
    // An empty place names neither a location nor a mission number, so the started flag alone
    // decides.
    auto anywhere = Injected(std::make_shared<game::LocationStarted>(game::TutorialPlace{}));
    auto wait = anywhere->WaitTriggerAsync({});
    EXPECT_FALSE(wait.IsCompleted());
    location->started = true;
    // Setting the flag raises no event, so the change is seen on the next frame.
    Step();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // No locations service: a trigger bound to a location can never see it.
    auto elsewhere = Injected(std::make_shared<game::LocationStarted>(
        game::TutorialPlace{.location = app::DbEntityId("Location02")}));
    EXPECT_FALSE(elsewhere->Check());
}

TEST_F(TutorialTriggersTest, AMissionTriggerWithANumberNeedsARunningMission) {
    auto trigger = Injected(std::make_shared<game::MissionStarted>(game::TutorialPlace{.missionNumber = 1}));
    EXPECT_FALSE(trigger->Check()) << "no mission controller, no recorded mission";
}

TEST_F(TutorialTriggersTest, TheScreenTriggerFiresForExactlyItsClassAndUnsubscribesOnEveryExit) {
    location->started = true;
    auto trigger =
        Injected(std::make_shared<game::ScreenDisplayedTrigger>("TestScreen", game::TutorialPlace{}));
    TestScreen screen;
    DerivedScreen derived;

    auto wait = trigger->WaitTriggerAsync({});
    EXPECT_EQ(screens.displayed.Count(), 1u);
    // The trigger compares the exact class, so the derived screen is passed over and the
    // subscription stays in place for the next one.
    screens.displayed.Raise(derived);
    EXPECT_FALSE(wait.IsCompleted()) << "a subclass does not count";
    screens.displayed.Raise(screen);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // The count is back to 0 once the wait has ended. A handler left behind would go on hearing
    // screens for a step that has already started.
    EXPECT_EQ(screens.displayed.Count(), 0u);

    runtime::CancellationTokenSource cancel;
    auto cancelled = trigger->WaitTriggerAsync(cancel.Token());
    // Cancelling ends the wait inside this call, and the subscription has to go on this path too,
    // not just when the screen appears.
    cancel.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(screens.displayed.Count(), 0u) << "a cancelled wait leaves the screen manager";

    EXPECT_THROW(game::ScreenDisplayedTrigger("NoSuchScreen", {}), runtime::InvalidOperationException);
}

TEST_F(TutorialTriggersTest, TheFirstOfAGameStartAndAScreenCompletesAtOnceAndEndsTheOtherWait) {
    location->started = true;
    // The screen trigger stands before the one that fires at once, and its screen is never
    // displayed. The composite must therefore not depend on the first entry, and the count of 0
    // shows that the losing wait was ended.
    auto any =
        Injected(std::make_shared<game::AnyTriggers>(std::vector<std::shared_ptr<game::ITutorialTrigger>>{
            std::make_shared<game::ScreenDisplayedTrigger>("TestScreen", game::TutorialPlace{}),
            std::make_shared<game::RunOnStart>()}));
    EXPECT_TRUE(any->WaitTriggerAsync({}).IsCompletedSuccessfully());
    EXPECT_EQ(screens.displayed.Count(), 0u);
}

TEST_F(TutorialTriggersTest, AWaitForACustomerFiresWhenAnOrderMissesTheItemOnTheRightMission) {
    container->Bind<game::MissionContext>().FromInstance(contexts->Mission());
    // The item lists below hold pointers to these two models, so both must live as long as the
    // order refers to them.
    const game::ItemRuntimeModel rose(app::DbEntityId("rose"), true, 1, app::DbEntityId("flowers"), {}, "");
    const game::ItemRuntimeModel tulip(app::DbEntityId("tulip"), true, 1, app::DbEntityId("flowers"), {}, "");
    auto trigger = Injected(std::make_shared<game::WaitForClient>(
        app::DbEntityId("rose"),
        std::vector<std::shared_ptr<game::ITutorialCondition>>{std::make_shared<game::MissionCondition>(2)}));
    SetMissionNumber(2);
    auto wait = trigger->WaitTriggerAsync({});

    ecs::Entity& order = contexts->Mission().CreateEntity();
    order.Add<game::CCustomerAction>();
    // The mission is right here but the missing item is the wrong one. The next change has the
    // rose in its list but comes during mission 3, so each half of the rule is tried alone.
    order.Set<game::CMissingItems>(game::ItemList{&tulip});
    EXPECT_FALSE(wait.IsCompleted());
    SetMissionNumber(3);
    order.Set<game::CMissingItems>(game::ItemList{&tulip, &rose});
    EXPECT_FALSE(wait.IsCompleted()) << "the condition is read at the change";
    SetMissionNumber(2);
    EXPECT_FALSE(wait.IsCompleted()) << "a change of the mission alone does not wake the wait";
    // Setting the component again is what wakes the wait, and now the item and the mission both
    // fit.
    order.Set<game::CMissingItems>(game::ItemList{&rose});
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(TutorialTriggersTest, MissionConditionComparesTheOneBasedNumber) {
    game::MissionCondition third(3);
    third.Inject(*container);
    // Mission 3 is stored as index 2, so a condition that compared the raw index with its number
    // would fail here.
    SetMissionNumber(3);
    EXPECT_TRUE(third.CheckCondition());
    SetMissionNumber(2);
    EXPECT_FALSE(third.CheckCondition());
}

} // namespace
} // namespace tutorial_test
