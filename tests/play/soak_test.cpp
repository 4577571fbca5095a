// Seeded random play of the whole game: a player who taps buttons and random points, slides a finger,
// presses the back key, puts the game away and brings it back, resizes the window, sets the device's
// clock forward and back, waits, now and then plays a mission or shops the way the test player does,
// and every so often stops the game dead or after a pause and starts it again over the same data.
//
// What must hold all along: no error in the log beyond the few listed below, no start-up failure, the
// input lock never held for minutes, progress (missions won, upgrade levels bought or on their way)
// never going back, and over a restart nothing lost that was there before it. At checkpoints and at
// the end the player goes back to the hub and a tap on one of its buttons still opens its window.
//
//   PETAL_SOAK_FRAMES  frames to run (default a short run of a few thousand)
//   PETAL_SOAK_SEED    the seed of the player and of the game (default 1)
#include "engine/app/frame_clock.hpp"
#include "engine/device/app_lifecycle.hpp"
#include "engine/device/stepped_device_clock.hpp"
#include "engine/input/input.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/widgets/button.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/monetization/purchases/desktop_store_service.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/states/location_scope.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "journey_fixture.hpp"
#include "play/player/test_player.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

namespace {

/// Error records a long random run writes on purpose, each with the reason it is no fault.
const std::vector<std::pair<std::string, std::string>> BenignErrors = {
    {"NothingToCollect",
     "a goal that counts a category's servings has no customer effect of its own, and the "
     "game reports that as an error by design"},
};

/// Buttons the player leaves alone: they hand over to the system's browser or mail program.
const std::vector<std::string> LeavesTheGame = {
    "UiRoot/Settings/Window/Rate",  "UiRoot/Settings/Window/Contact", "UiRoot/Settings/Window/Privacy",
    "UiRoot/Settings/Window/Terms", "UiRoot/GDPR/Popup/Privacy",      "UiRoot/GDPR/Popup/Terms",
};

/// Buttons that lead on into the game: tapped more often, so that the player gets somewhere.
const std::set<std::string> LeadsOn = {"Play",    "PlayHard", "Continue", "Retry", "Collect", "Accept",
                                       "Upgrade", "Currency", "Delivery", "Video", "Buy",     "Leave"};

/// Popups' ways out, for the way back to the hub. A character's dialog (a shop's news, say) goes on
/// a tap anywhere on it, line by line, and closes after its last line.
const std::vector<std::string> WaysOut = {
    "UiRoot/TutorialDialog/Next",
    "UiRoot/StorePurchasePanel/Panel/Window/Cancel",
    "UiRoot/MissionPause/Stop",
    "UiRoot/MissionPaidContinuation/Leave",
    "UiRoot/VideoMissionContinuation/Leave",
    "UiRoot/MissionWin/Buttons/Continue",
    "UiRoot/MissionLose/Retry",
    "UiRoot/GetRewards/Collect",
    "UiRoot/DailyBonus/Window/Collect",
    "UiRoot/DeliveredOrder/Window/Close",
    "UiRoot/GDPR/Popup/Accept",
};

/// The input lock held this long without a break is stuck (a tutorial's lock included: the player
/// taps what it points at).
constexpr std::int64_t StuckLockFrames = 5 * 60 * 60;

std::int64_t EnvNumber(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

/// What may only grow: per location, the mission reached and each upgrade's level, bought or on its
/// way.
struct Progress {
    std::string location;
    play::Profile profile;
    bool inMission = false;

    int Level(const std::string& id) const {
        const auto bought = profile.levels.find(id);
        const auto coming = profile.deliveries.find(id);
        return std::max(bought == profile.levels.end() ? 0 : bought->second,
                        coming == profile.deliveries.end() ? 0 : coming->second);
    }
};

class SoakTest : public play::JourneyFixture {
protected:
    SoakTest()
        : frames(EnvNumber("PETAL_SOAK_FRAMES", 4000))
        , seed(static_cast<std::uint64_t>(EnvNumber("PETAL_SOAK_SEED", 1)))
        , rng(seed) {
        options = {.seed = seed, .drawing = false};
    }

    /// The start of a run from an empty data folder: the consent given and the guided first days
    /// behind the player (random play through the tutorial itself has a test of its own), the game on
    /// its way to the shop.
    bool BeginRun() { return Launch(false) && AcceptConsent() && FinishTutorial(); }

    /// Starts the game (again, over the same data folder). Frames are not drawn, but the interface is
    /// still fitted to the window each frame, so that overlays cover what they cover for a player.
    bool Launch(bool again) {
        fitting.Disconnect();
        fitter.reset();
        if (!(again ? Restart(options) : Start(options)))
            return false;
        fitter = std::make_unique<engine::SceneRenderer>(host->App().Renderer());
        fitting = host->App().AddHook(engine::FramePhase::AfterLateUpdate, [this] {
            fitter->Fit(host->GetWorld(), host->App().GetWindow().SizeInPixels().ToFloat());
        });
        return true;
    }

    // --- what the player sees ---

    std::int64_t Frames() const { return framesBefore + (host ? host->App().FrameCount() : 0); }
    int Roll(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); }
    double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(rng); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    game::LockScreenView* Lock() {
        auto scope = App().TryResolve<game::LocationScope>();
        return scope && scope->IsOpen() ? scope->Container().TryResolve<game::LockScreenView>().get()
                                        : nullptr;
    }
    bool InLocation() { return Machine().IsActive<game::PlayLocationGameState>() && !LoaderVisible(); }
    bool InMission() { return Machine().IsActive<game::PlayMissionGameState>() && !LoaderVisible(); }
    bool AtHubSettled() { return InLocation() && Stack() == "LocationScreen" && Settled(); }
    bool Quitting() { return host->App().Lifecycle().IsQuitRequested(); }
    bool TutorialPassed() { return Game().Has<game::CTutorialPassed>(); }

    std::optional<Progress> Look() {
        const bool mission = InMission();
        if (!InLocation() && !mission)
            return std::nullopt;
        auto locations = App().TryResolve<game::ILocationsService>();
        // A switch names the next shop before the shop on screen has gone (saving is off meanwhile):
        // what is on screen is not yet the named shop's progress.
        if (locations && !host->GetWorld().FindScene(locations->GetSceneName()))
            return std::nullopt;
        return Progress{locations ? locations->LocationId() : std::string(), Snapshot(), mission};
    }

    // --- what the player does ---

    /// Counts what the player did; PETAL_SOAK_TRACE=1 also writes it to the error stream.
    void Did(const std::string& what, const std::string& detail = "") {
        ++counts[what];
        static const bool tracing = std::getenv("PETAL_SOAK_TRACE") != nullptr;
        if (!tracing)
            return;
        std::cerr << "[soak " << Frames() << "] " << what << " " << detail << " on " << Stack();
        if (auto* lock = Lock(); lock && lock->IsLocked()) {
            std::cerr << ", locked by";
            for (const auto& locker : lock->Lockers())
                std::cerr << " " << locker.ToString();
        }
        std::cerr << "\n";
    }

    /// Whether a tap at the object's place reaches it (or something of its own), as the topmost hit.
    bool Reachable(const engine::SceneObject& object) {
        const auto* events = engine::EventSystem::Current(host->GetWorld());
        if (!events)
            return false;
        engine::PointerEventData e;
        e.position = host->ScreenPositionOf(object);
        const auto hits = events->RaycastAll(e);
        return !hits.empty() && hits.front().object &&
               hits.front().object->GetTransform().IsChildOf(object.GetTransform());
    }
    bool Reachable(const std::string& path) {
        const auto* object = host->GetWorld().Find(path);
        return object && object->ActiveInHierarchy() && Reachable(*object);
    }

    /// A random button in reach, those that lead on more often; or a station of the running mission.
    engine::SceneObject* PickTarget() {
        std::vector<engine::SceneObject*> targets;
        std::vector<double> weights;
        if (InMission())
            if (auto* area = host->GetWorld().Find("MissionArea"))
                for (auto* child : area->GetTransform().Children()) {
                    auto& object = child->Owner();
                    const auto* marker = object.GetComponent<game::SceneEcsEntity>();
                    if (object.ActiveInHierarchy() && marker &&
                        marker->LogicType == game::LogicEcsObjectType::Station && Reachable(object)) {
                        targets.push_back(&object);
                        weights.push_back(3);
                    }
                }
        for (auto* button : host->GetWorld().FindObjectsOfType<engine::Button>()) {
            auto& object = button->Owner();
            if (!button->Enabled() || !button->IsInteractable() || !object.ActiveInHierarchy() ||
                !Reachable(object))
                continue;
            targets.push_back(&object);
            weights.push_back(LeadsOn.contains(object.Name()) ? 4 : 1);
        }
        while (!targets.empty()) {
            std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
            const std::size_t at = pick(rng);
            const std::string path = targets[at]->GetTransform().Path();
            if (std::find(LeavesTheGame.begin(), LeavesTheGame.end(), path) == LeavesTheGame.end())
                return targets[at];
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(at));
            weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return nullptr;
    }
    engine::Vector2 RandomPoint() {
        const auto& m = host->GetInput().Metrics();
        return {static_cast<float>(Uniform(0, m.pixelWidth)), static_cast<float>(Uniform(0, m.pixelHeight))};
    }

    void TapSomething() {
        // Under a lock that lets one button through, that button is what a player looks for.
        if (auto* lock = Lock(); lock && lock->IsLocked() && lock->IsEventTriggerShown() && Chance(0.7)) {
            Did("tap the pointed-at button");
            host->Tap(lock->_eventTriggerTransform->Owner());
            return;
        }
        if (auto* target = PickTarget()) {
            Did("tap a button", target->GetTransform().Path());
            host->Tap(*target);
        } else {
            Did("tap a point");
            host->TapAt(RandomPoint());
        }
    }
    void Resize() {
        const int height = Roll(480, 1080);
        const int width = static_cast<int>(height * Uniform(4.0 / 3.0, 20.0 / 9.0));
        Did("resize", std::to_string(width) + "x" + std::to_string(height));
        host->Resize(width, height);
    }
    /// The device's clock set forward by minutes to days, or back by up to a day.
    void JumpClock() {
        const double minutes = std::exp(Uniform(0, std::log(3 * 24 * 60.0)));
        host->DeviceClock()->Shift(
            runtime::TimeSpan::FromMinutes(Chance(0.25) ? -std::min(minutes, 24 * 60.0) : minutes));
    }
    /// Away from the game for a while: the window minimised, the clock perhaps moved meanwhile.
    void AwayAndBack() {
        host->SetMinimised(true);
        host->Step(Roll(0, 3));
        if (Chance(0.5))
            JumpClock();
        host->SetMinimised(false);
    }
    /// A bout of purposeful play from the hub: a mission played through, or the shop bought out.
    void PlayProperly() {
        play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
        if (Chance(0.3)) {
            Did("shop properly");
            player.BuyUpgrades();
            return;
        }
        Did("play a mission properly");
        if (player.PlayFromHub() && player.PlayMission({.maxSeconds = 300}).won)
            Did("missions won properly");
    }

    void Act() {
        const int roll = Roll(0, 99);
        if (roll < 45) {
            TapSomething();
            host->Step(Roll(0, 40));
        } else if (roll < 53) {
            Did("tap a point");
            host->TapAt(RandomPoint());
            host->Step(Roll(0, 20));
        } else if (roll < 59) {
            Did("swipe");
            host->Drag(RandomPoint(), RandomPoint(), Roll(2, 30));
        } else if (roll < 65) {
            Did("back key");
            host->PressKey(engine::Key::Escape);
            host->Step(Roll(0, 30));
        } else if (roll < 68) {
            Did("away and back");
            AwayAndBack();
        } else if (roll < 70) {
            Resize();
        } else if (roll < 72) {
            Did("clock jump");
            JumpClock();
            host->Step(1);
        } else if (roll < 88) {
            Did("wait");
            host->Step(Roll(10, 600));
        } else if (roll < 94 && AtHubSettled() && Reachable(std::string(Hub) + "/Play")) {
            PlayProperly();
        } else {
            TapSomething();
            host->Step(Roll(0, 40));
        }
    }

    // --- what is checked ---

    /// Progress seen now against the best seen before at that location: never less.
    void Compare(const Progress& best, const Progress& now, const std::string& when) {
        if (best.location != now.location)
            return;
        EXPECT_GE(now.profile.missionIndex, best.profile.missionIndex) << when << ": " << now.profile;
        for (const auto& [id, level] : best.profile.levels)
            EXPECT_GE(now.Level(id), std::max(level, best.Level(id)))
                << when << ": " << id << " " << now.profile;
        for (const auto& [id, level] : best.profile.deliveries)
            EXPECT_GE(now.Level(id), level) << when << ": " << id << " " << now.profile;
    }
    void Watch() {
        if (auto now = Look()) {
            auto& best = bestSeen[now->location];
            if (best.location.empty())
                best = *now;
            Compare(best, *now, "at frame " + std::to_string(Frames()));
            best = *now;
        }
        if (auto* lock = Lock(); lock && lock->IsLocked()) {
            if (lockedSince < 0)
                lockedSince = Frames();
            if (Frames() - lockedSince > StuckLockFrames) {
                std::string lockers;
                for (const auto& locker : lock->Lockers())
                    lockers += locker.ToString() + " ";
                ADD_FAILURE() << "the input lock is held since frame " << lockedSince << " by " << lockers
                              << "on " << Stack();
                stuck = true;
            }
        } else {
            lockedSince = -1;
        }
        // Something above the hub that never goes (an overlay, a question nobody can answer) locks the
        // game as surely as the lock does.
        if (AtHubSettled() && !Reachable(std::string(Hub) + "/Play")) {
            if (blockedSince < 0)
                blockedSince = Frames();
            if (Frames() - blockedSince > StuckLockFrames) {
                ADD_FAILURE() << "the hub's Play button is out of reach since frame " << blockedSince;
                stuck = true;
            }
        } else {
            blockedSince = -1;
        }
    }

    /// The game comes up again after a start: the consent if it asks, then the location with the loader
    /// gone.
    bool Arrive() {
        return Until(
            [&] {
                if (Visible("UiRoot/GDPR/Popup/Accept") && Shown<game::GDPRScreen>())
                    host->Tap("UiRoot/GDPR/Popup/Accept");
                return InLocation() || InMission();
            },
            3600);
    }

    /// The game stopped (dead, or after a pause that saves) and started again a while later; what was
    /// there before must come back.
    void StopAndStart(bool quit = false) {
        Did(quit ? "start after a quit" : "restart");
        const bool dead = !quit && Chance(0.5);
        if (!quit) {
            if (dead)
                host->Step(1); // what the last tap did is written on the frame after it
            else
                host->SetMinimised(true);
        }
        const std::optional<Progress> before = quit ? std::nullopt : Look();
        const std::int64_t now = host->DeviceClock()->UtcNow().Ticks();
        const double awayMinutes =
            Chance(0.15) ? -Uniform(0, 24 * 60) : std::exp(Uniform(0, std::log(2 * 24 * 60.0)));
        options.startTicks = now + runtime::TimeSpan::FromMinutes(awayMinutes).Ticks();
        framesBefore += host->App().FrameCount();
        ASSERT_TRUE(Launch(true));
        ASSERT_TRUE(Arrive()) << "no location " << Frames() - framesBefore
                              << " frames after a start: " << Why();
        if (!before)
            return;
        const auto after = Look();
        ASSERT_TRUE(after);
        const std::string when = std::string(dead ? "over a dead stop" : "over a stop after a pause") +
                                 " at frame " + std::to_string(Frames());
        Compare(*before, *after, when);
        if (before->location == after->location) {
            // Nothing is spent while the game starts; hearts may have been taken for a mission left
            // running.
            EXPECT_GE(after->profile.soft, before->profile.soft) << when;
            EXPECT_GE(after->profile.hard, before->profile.hard) << when;
            if (!before->inMission)
                EXPECT_GE(after->profile.lives, before->profile.lives) << when;
        }
        bestSeen[after->location] = *after;
        lockedSince = blockedSince = -1;
    }

    /// Past the tutorial, a step of the game's own that points at a button still holds the hub until
    /// the player taps it: a new shop's news leads to the map and on to that shop.
    bool HeldByAPointer() {
        auto* lock = Lock();
        return TutorialPassed() && lock && lock->IsLocked() && lock->IsEventTriggerShown();
    }
    bool Home() { return AtHubSettled() && !HeldByAPointer(); }

    /// Back to the hub by the ways a player has: a window's way out, the back key, leaving a mission,
    /// the button the game points at.
    bool GoHome() {
        for (int tries = 0; tries < 80; ++tries) {
            if (Quitting())
                StopAndStart(true);
            if (Home())
                return true;
            std::string out;
            for (const auto& path : WaysOut)
                if (Reachable(path)) {
                    out = path;
                    break;
                }
            if (out.empty() && InMission() && Reachable("UiRoot/MissionHud/Main/Pause"))
                out = "UiRoot/MissionHud/Main/Pause";
            if (!out.empty())
                host->Tap(out);
            else if (auto* lock = Lock(); lock && lock->IsLocked() && lock->IsEventTriggerShown())
                host->Tap(lock->_eventTriggerTransform->Owner());
            else
                host->PressKey(engine::Key::Escape);
            Until([&] { return Settled(); }, 300);
            host->Step(30);
        }
        return Home();
    }

    /// At the hub, once the screens have settled, the lock is free and a tap opens a window.
    void CheckTheGameAnswers(const std::string& when) {
        SCOPED_TRACE(when);
        Did("checkpoint");
        if (!GoHome()) {
            // A tutorial may keep the player where it points; anything else is a fault.
            EXPECT_FALSE(TutorialPassed()) << "no way back to the hub from " << Stack();
            return;
        }
        // Back at the hub, the game may bring up a notice of its own (an order delivered meanwhile):
        // the player answers it first.
        host->Step(60);
        for (int notices = 0; notices < 5 && !Home() && GoHome(); ++notices)
            host->Step(60);
        auto* lock = Lock();
        ASSERT_TRUE(lock);
        if (!TutorialPassed() && lock->IsLocked())
            return; // the tutorial holds the hub; its own button was checked by the player's taps
        EXPECT_FALSE(lock->IsLocked()) << Stack();
        const bool shop = Visible(std::string(Hub) + "/Upgrade");
        const std::string open = std::string(Hub) + (shop ? "/Upgrade" : "/Play");
        const std::string top = shop ? "UpgradeScreen" : "BeforeMissionBriefingScreen";
        ASSERT_TRUE(TapWhenThere(open)) << open;
        EXPECT_TRUE(Until([&] { return Stack() == "LocationScreen," + top && Settled(); }, 600)) << Stack();
        Did("checkpoint passed");
        host->PressKey(engine::Key::Escape);
        Until([&] { return Settled(); }, 300);
    }

    const std::int64_t frames;
    const std::uint64_t seed;
    std::mt19937_64 rng;
    engine::HeadlessOptions options;
    std::int64_t framesBefore = 0;
    std::int64_t lockedSince = -1;
    std::int64_t blockedSince = -1;
    bool stuck = false;
    std::map<std::string, Progress> bestSeen;
    std::map<std::string, int> counts;
    std::unique_ptr<engine::SceneRenderer> fitter;
    runtime::Connection fitting;
};

TEST_F(SoakTest, RandomPlayNeitherCrashesNorLocksNorLosesProgress) {
    std::vector<std::string> errors;
    auto sink = runtime::Log::AddSink([&](const runtime::LogRecord& record) {
        if (record.level != runtime::LogLevel::Error)
            return;
        for (const auto& [text, why] : BenignErrors)
            if (record.text.find(text) != std::string::npos)
                return;
        errors.push_back(record.text);
    });
    const auto began = std::chrono::steady_clock::now();
    if (!BeginRun())
        GTEST_SKIP() << "no off-screen GLES context, or no consent window";

    // Restarts come every few ten thousand frames, at least one in a short run; checkpoints less often.
    const auto every = [&](int from, int to) {
        return Frames() + std::min<std::int64_t>(Roll(from, to), frames / 2);
    };
    std::int64_t nextRestart = every(15'000, 40'000);
    std::int64_t nextCheck = every(40'000, 80'000);
    std::int64_t nextWatch = 0;
    std::set<std::string> screens;
    while (Frames() < frames && !stuck && !HasFatalFailure()) {
        ASSERT_FALSE(startup->Failure()) << *startup->Failure();
        if (Quitting()) {
            StopAndStart(true);
            continue;
        }
        const std::int64_t before = Frames();
        Act();
        if (Frames() - before > 3000)
            std::cerr << "[soak] " << Frames() - before << " frames at " << before << ": " << Stack() << "\n";
        if (Frames() >= nextWatch) {
            Watch();
            screens.insert(Stack());
            nextWatch = Frames() + 300;
        }
        if (Frames() >= nextRestart) {
            StopAndStart();
            nextRestart = every(15'000, 40'000);
        }
        if (Frames() >= nextCheck) {
            CheckTheGameAnswers("checkpoint at frame " + std::to_string(Frames()));
            nextCheck = every(40'000, 80'000);
        }
    }
    CheckTheGameAnswers("at the end");
    EXPECT_FALSE(startup->Failure());
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();

    std::ostringstream report;
    report
        << "seed " << seed << ": " << Frames() << " frames in "
        << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count()
        << " s;";
    for (const auto& [what, count] : counts)
        report << " " << what << " " << count << ";";
    for (const auto& [location, best] : bestSeen)
        report << " " << location << " mission " << best.profile.missionIndex << ";";
    report << " " << screens.size() << " screen stacks seen";
    std::cout << report.str() << "\n";
    RecordProperty("soak", report.str());
}

// What the random player ran into, pinned down.

TEST_F(SoakTest, TheMissionPauseWindowStopsOnceWhenTappedWhileItComesIn) {
    runtime::LogCapture log;
    if (!BeginRun())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AtHub()) << Why();
    play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
    ASSERT_TRUE(player.PlayFromHub());
    host->Step(300);
    // Put away and brought back, the game pauses the mission; Stop is in reach at once.
    host->SetMinimised(true);
    host->SetMinimised(false);
    for (int tap = 0; tap < 12 && Visible("UiRoot/MissionPause/Stop"); ++tap)
        host->Tap("UiRoot/MissionPause/Stop");
    EXPECT_TRUE(Until([&] { return Visible("UiRoot/MissionLose/Retry"); }, 900)) << Stack();
    for (const auto& record : log.Records())
        EXPECT_NE(record.level, runtime::LogLevel::Error) << record.text;
}

TEST_F(SoakTest, TheBankKeepsItsPlaceUnderThePurchasesRewardWhileThatComesIn) {
    runtime::LogCapture log;
    if (!BeginRun())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AtHub()) << Why();
    ASSERT_TRUE(TapWhenThere(std::string(Hub) + "/Upgrade"));
    ASSERT_TRUE(TapWhenThere(std::string(Shop) + "/Window/Hard/Add", 600));
    ASSERT_TRUE(TapWhenThere("UiRoot/Bank/Window/Scroll/Viewport/Content/SectionHard/Items/Bank01/Buy", 600));
    ASSERT_TRUE(TapWhenThere("UiRoot/StorePurchasePanel/Panel/Window/Buy", 600));
    ASSERT_TRUE(Until([&] { return Stack() == "LocationScreen,UpgradeScreen,BankScreen,GetRewardsScreen"; }));
    // A tap on the bank's close that the reward popup does not cover yet.
    host->GetWorld().Find("UiRoot/Bank/Window/Close")->GetComponent<engine::Button>()->Press();
    host->Step(60);
    EXPECT_EQ(Stack(), "LocationScreen,UpgradeScreen,BankScreen,GetRewardsScreen");
    for (const auto& record : log.Records())
        EXPECT_NE(record.level, runtime::LogLevel::Error) << record.text;
}

TEST_F(SoakTest, TheBackKeyOverTheStoresQuestionCancelsThePurchaseAndKeepsTheBank) {
    runtime::LogCapture log;
    if (!BeginRun())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AtHub()) << Why();
    ASSERT_TRUE(TapWhenThere(std::string(Panel) + "/Hard/Add"));
    ASSERT_TRUE(TapWhenThere("UiRoot/Bank/Window/Scroll/Viewport/Content/SectionHard/Items/Bank01/Buy", 600));
    ASSERT_TRUE(AwaitVisible("UiRoot/StorePurchasePanel/Panel/Window/Cancel"));
    host->PressKey(engine::Key::Escape);
    EXPECT_TRUE(Until([&] { return Gone("UiRoot/StorePurchasePanel/Panel"); }, 60));
    host->Step(120);
    EXPECT_EQ(Stack(), "LocationScreen,BankScreen") << "the back key answered the question only";
    // Answered, the purchase is over: nothing charged, the overlay that waits for the store gone.
    EXPECT_FALSE(App().Resolve<game::IFinanceProcessor>()->IsPurchaseProcessing());
    EXPECT_FALSE(Visible("UiRoot/InAppBlocker"));
    EXPECT_TRUE(App().Resolve<game::DesktopStoreService>()->Charged().empty());
    for (const auto& record : log.Records())
        EXPECT_NE(record.level, runtime::LogLevel::Error) << record.text;
}

TEST_F(SoakTest, AGameStoppedOnTheBuyHeartsWindowOfTheBriefingLogsNoError) {
    runtime::LogCapture log;
    if (!BeginRun())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AtHub()) << Why();
    game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::Lives, 0);
    ASSERT_TRUE(TapWhenThere(std::string(Hub) + "/Play"));
    ASSERT_TRUE(TapWhenThere("UiRoot/Briefing/Window/Play", 600));
    ASSERT_TRUE(Until([&] { return Stack().ends_with(",BuyHeartsScreen") && Settled(); }, 600)) << Stack();
    ASSERT_TRUE(Launch(true));
    for (const auto& record : log.Records())
        EXPECT_NE(record.level, runtime::LogLevel::Error) << record.text;
}

// The briefing's Continue waits for the hearts window; the game ends under it while the engine runs on.
// Nothing of the ended game may still wait for a frame: such a wait would resume into its freed services.
TEST_F(SoakTest, AGameEndedWhileTheBriefingWaitsForTheHeartsWindowLeavesNoWaitBehind) {
    if (!BeginRun())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AtHub()) << Why();
    game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::Lives, 0);
    ASSERT_TRUE(TapWhenThere(std::string(Hub) + "/Play"));
    ASSERT_TRUE(TapWhenThere("UiRoot/Briefing/Window/Play", 600));
    ASSERT_TRUE(Until([&] { return Stack().ends_with(",BuyHeartsScreen") && Settled(); }, 600)) << Stack();
    startup.reset();
    EXPECT_EQ(host->App().Scheduler().PendingCount(), 0u);
    host->Step(3);
}

TEST_F(SoakTest, ABriefingOpenedByThePlayerOnTheWayBackIsNotOpenedAgainByTheHub) {
    runtime::LogCapture log;
    if (!BeginRun())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AtHub()) << Why();
    Game().SetFlag<game::CTutorialPassed>(true); // past it, the hub opens the next try's briefing itself
    play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
    ASSERT_TRUE(player.PlayFromHub());
    ASSERT_TRUE(TapWhenThere("UiRoot/MissionHud/Main/Pause"));
    ASSERT_TRUE(TapWhenThere("UiRoot/MissionPause/Stop", 600));
    ASSERT_TRUE(TapWhenThere("UiRoot/MissionLose/Retry", 900));
    // Play, the first frame it can be reached, before the hub has done its own opening.
    ASSERT_TRUE(Until([&] { return InLocation() && Reachable(std::string(Hub) + "/Play"); }, 900));
    host->Tap(std::string(Hub) + "/Play");
    EXPECT_TRUE(
        Until([&] { return Stack() == "LocationScreen,BeforeMissionBriefingScreen" && Settled(); }, 600))
        << Stack();
    host->Step(60);
    for (const auto& record : log.Records())
        EXPECT_NE(record.level, runtime::LogLevel::Error) << record.text;
}

} // namespace
