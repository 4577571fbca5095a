/*
 * Takes the location controller through entry, exit, pause and the pending enter action, with
 * fakes that record what it asks of them. The fixture hands all the fakes over in one Services
 * value, and the tests read their logs afterwards to check both what was called and in which
 * order. Enter and Exit expect their task to finish within the call; the test of an interrupted
 * entry instead holds the daily bonus open and drives the controller itself. The pending action
 * and the windows it may open are passed through components of the game context, which have to be
 * set before the entry or the direct call that reads them.
 */
#include "engine/register_types.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/location/api/active_mission_controller.hpp"
#include "game/location/api/daily_bonus_controller.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/location_windows.hpp"
#include "game/location/api/progress_reward_controller.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "game/location/play/play_location_controller.hpp"
#include "game/location/play/rate_us_controller.hpp"
#include "game/location/systems/location_animation.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/api/visual_ecs_binder.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "location_play_fixture.hpp"
#include "runtime/tasks/task_scope.hpp"

namespace {

using game::AutoAction;
using game::TutorialViewType;
using location_play_test::FakeScreen;

// Keeps the names of the music lists in the order they were asked for; volumes and effects are
// ignored.
class Music final : public game::ISoundService {
public:
    float SoundVolume() override { return 1; }
    void SetSoundVolume(float) override {}
    float MusicVolume() override { return 1; }
    void SetMusicVolume(float) override {}
    void PlaySoundFx(const engine::AudioClip*, float, float) override {}
    void PlayMusic(std::string_view list) override { played.emplace_back(list); }
    void Vibrate() override {}
    std::vector<std::string> played;
};

class Missions final : public game::IActiveMissionController {
public:
    runtime::Task<> FailActiveMissionAsync() override {
        ++failed;
        // Finishes at once, so closing a mission left running never holds up the entry.
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<> MissionStartedAsync() override { co_return; }
    runtime::Task<std::shared_ptr<game::EndMissionInfo>>
    MissionCompletedAsync(game::EndLevelResult) override {
        // This is not a coroutine, so the exception leaves the call itself and no task is created.
        throw runtime::NotSupportedException("not in this test");
    }
    int failed = 0;
};

/// The daily bonus holds the entry until the test lets it go, when asked to.
class DailyBonus final : public game::IDailyBonusController {
public:
    runtime::Task<> TryShowDailyBonusAsync() override {
        // Counted before the wait, so an entry that is still held already shows up here.
        ++shown;
        if (hold)
            co_await hold->GetTask();
    }
    int shown = 0;
    std::optional<runtime::TaskCompletionSource<>> hold;
};

// Reports default progress and has no rewards to hand out, so gifts add neither windows nor
// waiting to the entry.
class NoGifts final : public game::IProgressRewardController {
public:
    game::GiftProgress CalcVisibilityProgress() override { return {}; }
    runtime::Task<> ProcessRewardsAsync() override { co_return; }
};

// Records the features started and stopped, in order, without running any system. Pausing is a
// separate flag that Start and Stop do not touch, so a test can check the two independently.
class Runner final : public game::IEcsRunner {
public:
    bool IsPaused() const override { return paused; }
    void IsPaused(bool value) override { paused = value; }
    void Add(const app::FeatureId&, std::vector<std::shared_ptr<ecs::ISystem>>) override {}
    void Delete(const app::FeatureId&) override {}
    void Start(const app::FeatureId& id) override { started.push_back(id.ToString()); }
    void ForceUpdate(const app::FeatureId&) override {}
    void Stop(const app::FeatureId& id) override { stopped.push_back(id.ToString()); }
    // Starts paused, so the entry has to lift the pause before a test can see it gone.
    bool paused = true;
    std::vector<std::string> started, stopped;
};

// Finds no views to convert in a scene. Converting a single one throws, so an unexpected call
// shows up as an exception.
class Binder final : public game::IVisualEcsBinder {
public:
    ecs::Entity& ConvertToEntity(game::SceneEcsEntity&, game::ScopeBindType, ecs::Entity*) override {
        throw runtime::NotSupportedException("not in this test");
    }
    std::vector<ecs::Entity*> ConvertAll(const game::ISceneView&, game::ScopeBindType) override { return {}; }
};

// Keeps each state it was given rather than the last, so that a test sees the animation switched
// on and then off again.
class Cat final : public game::ILocationAnimationController {
public:
    void SetAnimationState(bool enabled) override { states.push_back(enabled); }
    std::vector<bool> states;
};

// Only the answer to whether everything is bought can be changed; upgrades are refused and no next
// level exists.
class Upgrades final : public game::IUpgradesController {
public:
    bool BeginUpgrade(ecs::Entity&, int) override { return false; }
    bool BeginUpgrade(const app::DbEntityId&, int) override { return false; }
    const game::UpgradeLevelModel* GetNextLevel(const ecs::Entity&) const override { return nullptr; }
    bool IsMaxLvl() const override { return maxed; }
    bool maxed = false;
};

class RateUs final : public game::IRateUsController {
public:
    runtime::Task<> TryShowRateUsAsync(runtime::CancellationToken ct) override {
        // Kept beyond the call, so that a test can look after the exit whether the token handed
        // out at the entry was cancelled.
        tokens.push_back(ct);
        co_return;
    }
    std::vector<runtime::CancellationToken> tokens;
};

class PlayLocationTest : public location_play_test::LocationPlayTest {
protected:
    PlayLocationTest() {
        // Relies on the component type registered by RegisterPlayTypes, which the base has done by
        // now. The world owns the object; the fixture keeps a plain pointer to it.
        lockScreen = &world.CreateObject("Lock").AddComponent<game::LockScreenView>();
        // A screen has to be registered to reach the stack when shown. These are the hub's own
        // screen and the two windows that a pending action can open.
        screens.Register(locationScreen);
        screens.Register(shop);
        screens.Register(briefing);
        Build();
        controller = std::make_unique<game::PlayLocationController>(game::PlayLocationController::Services{
            .Game = Game(),
            .Visual = contexts->Visual(),
            .Serialization = serialization,
            .Sound = music,
            .Missions = missions,
            .DailyBonus = dailyBonus,
            .ProgressRewards = gifts,
            .Tutorial = tutorial,
            .LockScreen = *lockScreen,
            .Runner = runner,
            .Binder = binder,
            .Animation = cat,
            .Screens = screens,
            .Upgrades = upgrades,
            .RateUs = rateUs,
            .Finance = *finance,
            .Locations = locations,
            .Config = config,
            .Tasks = tasks,
        });
    }

    // A failed ASSERT returns from this helper, not from the test that called it, so the test's
    // later checks still run.
    void Enter() { ASSERT_TRUE(controller->OnEnterLocationAsync().IsCompleted()); }
    void Exit() { ASSERT_TRUE(controller->OnExitLocationAsync().IsCompleted()); }

    engine::World world;
    game::LockScreenView* lockScreen = nullptr;
    Music music;
    Missions missions;
    DailyBonus dailyBonus;
    NoGifts gifts;
    location_play_test::ScriptedTutorial tutorial;
    Runner runner;
    Binder binder;
    Cat cat;
    location_play_test::FakeScreens screens;
    Upgrades upgrades;
    RateUs rateUs;
    game::ClientConfig config;
    runtime::TaskScope tasks;
    // Shared, because the fake manager holds the same screens in its list of registered ones and
    // on its stack.
    std::shared_ptr<FakeScreen<game::ILocationScreen>> locationScreen =
        std::make_shared<FakeScreen<game::ILocationScreen>>();
    std::shared_ptr<FakeScreen<game::IUpgradeScreen>> shop =
        std::make_shared<FakeScreen<game::IUpgradeScreen>>();
    std::shared_ptr<FakeScreen<game::IBeforeMissionBriefingScreen>> briefing =
        std::make_shared<FakeScreen<game::IBeforeMissionBriefingScreen>>();
    // Declared after the fakes and therefore destroyed before them, while what it was given still
    // exists.
    std::unique_ptr<game::PlayLocationController> controller;
};

TEST_F(PlayLocationTest, EnteringRunsTheWholeSequenceAndLeavingUndoesIt) {
    int changes = 0;
    auto counting = controller->StartedChanged.Subscribe([&] { ++changes; });
    // The test sets no enter action, so this is the plain way in, without a briefing or a shop.
    Enter();
    EXPECT_EQ(music.played, std::vector<std::string>{"Location"});
    EXPECT_FALSE(serialization.writesBlocked);
    EXPECT_EQ(missions.failed, 1);
    EXPECT_EQ(dailyBonus.shown, 1);
    EXPECT_EQ(tutorial.starts, std::vector<bool>{false}) << "no pending action: no filter";
    EXPECT_FALSE(runner.paused);
    // The order matters as well as the names: the global feature comes first, then the logic, then
    // the visuals.
    EXPECT_EQ(runner.started,
              (std::vector<std::string>{"Location.Global", "Location.Logic", "Location.Visual"}));
    EXPECT_EQ(cat.states, std::vector<bool>{true});
    EXPECT_EQ(screens.Shows<game::ILocationScreen>(), 1);
    EXPECT_TRUE(controller->IsStarted());
    EXPECT_EQ(rateUs.tokens.size(), 1u);

    Exit();
    EXPECT_FALSE(controller->IsStarted());
    // One change for the start and one for the end of the stay.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(runner.paused);
    // The global feature is not stopped with the other two, which is why the second entry below
    // does not start it again.
    EXPECT_EQ(runner.stopped, (std::vector<std::string>{"Location.Logic", "Location.Visual"}));
    EXPECT_EQ(serialization.serialized, 1);
    EXPECT_EQ(cat.states, (std::vector<bool>{true, false}));
    // The entry put the location's screen on the stack, and the exit has to take it off again.
    EXPECT_TRUE(screens.stack.empty());
    EXPECT_TRUE(rateUs.tokens[0].IsCancellationRequested()) << "the stay's prompt ends with it";

    // Cleared so that the comparison below sees the second entry alone.
    runner.started.clear();
    Enter();
    EXPECT_EQ(runner.started, (std::vector<std::string>{"Location.Logic", "Location.Visual"}))
        << "the global feature is started once per location";
}

// What waits for a location's start must not take the one being left: a switch names the next
// location before this one's exit comes.
TEST_F(PlayLocationTest, ALocationBeingLeftIsNoLongerStarted) {
    Enter();
    ASSERT_TRUE(controller->IsStarted());
    // Changes nothing but the current id. IsStarted must turn false from that alone, with no call
    // to the controller in between.
    locations.SwitchToLocation("Location02");
    EXPECT_FALSE(controller->IsStarted());
    Exit();
    // The service still names "Location02", so this entry belongs to the new location and counts
    // as started there.
    Enter();
    EXPECT_TRUE(controller->IsStarted()) << "started again in the location it was entered in";
}

// The state machine does not queue, so the exit may run while the entry still waits.
TEST_F(PlayLocationTest, AnExitDuringAWaitingEntryEndsTheEntry) {
    // Has to be set before the entry, which looks for it when it reaches the daily bonus.
    dailyBonus.hold.emplace();
    auto entry = controller->OnEnterLocationAsync();
    EXPECT_FALSE(entry.IsCompleted());
    // The exit finishes by itself and does not wait for the entry, which is still suspended.
    Exit();
    // Resumes the entry, which must then notice that its stay is over and run to its end within
    // this call.
    dailyBonus.hold->SetResult();
    ASSERT_TRUE(entry.IsCompleted());
    // Rethrows an error kept in the task: an interrupted entry has to end normally, not with an
    // exception.
    entry.Result();
    EXPECT_FALSE(controller->IsStarted());
    // The features start after the daily bonus, so an entry stopped there has started none of
    // them, nor shown the screen or the rating prompt.
    EXPECT_TRUE(runner.started.empty());
    EXPECT_EQ(screens.Shows<game::ILocationScreen>(), 0);
    EXPECT_TRUE(rateUs.tokens.empty());
}

TEST_F(PlayLocationTest, ThePendingEnterActionOpensWhatItAsksForWhenVisible) {
    // Both windows are allowed; the rows that take one away show that a hidden window is not
    // opened even when the action asks for it.
    const auto all = TutorialViewType::MissionBriefingWindow | TutorialViewType::UpgradeShop;
    struct Case {
        const char* name;
        AutoAction action;
        TutorialViewType views;
        bool passed;
        bool maxed;
        int briefings, shops;
    };
    // The two upgrade actions differ once everything is bought: OpenUpgrades still shows the shop,
    // while ForceOpenUpgrades does not. With upgrades left, both show it. The autostart needs the
    // briefing to be visible and the tutorial to be passed.
    const Case cases[] = {
        {"none", AutoAction::None, all, true, false, 0, 0},
        {"first launch", AutoAction::FirstLaunch, all, true, false, 0, 0},
        {"autostart", AutoAction::AutostartMission, all, true, false, 1, 0},
        {"autostart without the briefing", AutoAction::AutostartMission, TutorialViewType::UpgradeShop, true,
         false, 0, 0},
        {"autostart before the tutorial is passed", AutoAction::AutostartMission, all, false, false, 0, 0},
        {"open upgrades", AutoAction::OpenUpgrades, all, true, false, 0, 1},
        {"open upgrades when all are bought", AutoAction::OpenUpgrades, all, true, true, 0, 1},
        {"force open upgrades when all are bought", AutoAction::ForceOpenUpgrades, all, true, true, 0, 0},
        {"force open upgrades", AutoAction::ForceOpenUpgrades, all, true, false, 0, 1},
        {"upgrades without the shop", AutoAction::OpenUpgrades, TutorialViewType::MissionBriefingWindow, true,
         false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the rows, so the logs that are compared below are emptied
        // before each one.
        screens.shown.clear();
        tutorial.starts.clear();
        tutorial.passed = c.passed;
        upgrades.maxed = c.maxed;
        Game().Set<game::CEnterLocationAction>(c.action);
        Game().Set<game::CAvailableShowViews>(c.views);
        Enter();
        EXPECT_EQ(screens.Shows<game::IBeforeMissionBriefingScreen>(), c.briefings);
        EXPECT_EQ(screens.Shows<game::IUpgradeScreen>(), c.shops);
        if (c.shops) {
            // The fake keeps the arguments of the latest show of any type, so this holds because
            // the shop is the last screen to open. In rows without a shop the value may stem from
            // an earlier row and is not read.
            auto args = std::dynamic_pointer_cast<game::UpgradeScreenArgs>(screens.lastArgs);
            ASSERT_NE(args, nullptr);
            EXPECT_EQ(args->Filter, game::UpgradeShopFilter::None);
        }
        // A pending action admits only steps that restart on their own; none was kept before the
        // tutorial is passed.
        EXPECT_EQ(tutorial.starts, std::vector<bool>{c.passed});
        EXPECT_EQ(Game().Has<game::CEnterLocationAction>(), c.passed) << "the main screen resets it";
        // A window left on the stack would keep the next row's action from opening anything, so
        // each row leaves the location before the next enters.
        Exit();
    }
    // A value outside the enumeration is refused. The call is made directly, so the exception
    // comes straight out of it and not through a task.
    Game().Set<game::CEnterLocationAction>(static_cast<AutoAction>(9));
    EXPECT_THROW(controller->RunEnterLocationAction(), runtime::ArgumentOutOfRangeException);
}

// The player may open a window of their own (the bank, from the currency panel) while the way in still
// runs: the hub opens nothing of its own over it.
TEST_F(PlayLocationTest, ThePendingEnterActionOpensNothingOverAWindowThePlayerOpened) {
    Game().Set<game::CAvailableShowViews>(TutorialViewType::MissionBriefingWindow |
                                          TutorialViewType::UpgradeShop);
    Enter();
    // Put on the stack directly instead of through ShowAsync, as a window that the controller did
    // not ask for. It now lies above the location's screen.
    screens.stack.push_back(std::make_shared<FakeScreen<ui::IUIScreenBase>>());
    for (const AutoAction action :
         {AutoAction::AutostartMission, AutoAction::OpenUpgrades, AutoAction::ForceOpenUpgrades}) {
        // Set again for each action, without leaving the location, so the three are tried over the
        // same open window.
        Game().Set<game::CEnterLocationAction>(action);
        controller->RunEnterLocationAction();
    }
    EXPECT_EQ(screens.Shows<game::IBeforeMissionBriefingScreen>(), 0);
    EXPECT_EQ(screens.Shows<game::IUpgradeScreen>(), 0);
    // The location's screen and the player's window: nothing was added, and nothing was closed to
    // make room.
    EXPECT_EQ(screens.stack.size(), 2u);
}

TEST_F(PlayLocationTest, APauseSavesWhenAllowedAndPausesTheFeaturesOnceTheTutorialIsPassed) {
    tutorial.passed = false;
    // The fake starts paused, so this is cleared first; otherwise the check below could not tell
    // whether the pause was applied.
    runner.paused = false;
    controller->OnApplicationPause(true);
    EXPECT_FALSE(runner.paused) << "a tutorial step is never frozen";
    EXPECT_EQ(serialization.serialized, 0) << "saving is not allowed yet";
    // Saving depends on this flag and pausing on the tutorial, so the next call saves while the
    // features still run.
    Game().SetFlag<game::CEcsSerialization>(true);
    controller->OnApplicationPause(true);
    EXPECT_EQ(serialization.serialized, 1);
    tutorial.passed = true;
    controller->OnApplicationPause(true);
    EXPECT_TRUE(runner.paused);
    controller->OnApplicationPause(false);
    EXPECT_FALSE(runner.paused);
    // The three calls made since saving was allowed: two pauses and one resume.
    EXPECT_EQ(serialization.serialized, 3) << "on pause and on resume";
}

TEST_F(PlayLocationTest, CluesRunOnlyInTheConfiguredLocations) {
    // Changed after the controller was made, so the controller has to read the list at the time of
    // the call. The current location is "Location01", which this first list lacks.
    config.ClueLocations = {app::DbEntityId("Location02")};
    EXPECT_FALSE(controller->IsClueSystemOn());
    // The current location comes second here, so the whole list has to be searched and not just
    // its first entry.
    config.ClueLocations = {app::DbEntityId("Location02"), app::DbEntityId("Location01")};
    EXPECT_TRUE(controller->IsClueSystemOn());
}

} // namespace
