// Every screen a player reaches, in English and Russian, at 16:9, 4:3 and 20:9, into shots/ beside the
// content, for a person to look at (not a check of pixels). Each screen is reached from a first start
// in the language of the shot by the fixture's roads (and the hubs, shops and missions of the other two
// shops, the bank, the daily bonus and the item info), with drawing off on the way; each mission is
// also shot with customers waiting at the counters, the consent window of a first start too, and the
// tutorial before each tap it asks for. So many starts take a long while, so the test runs only when
// PETAL_SHOTS is set: PETAL_SHOTS=1 play_tests --gtest_filter='ScreensShots*' (or a list of the roads
// to shoot, PETAL_SHOTS=consent,hub,sea_hud,tutorial).
// Beside it, checks that do run: every window and its close button lie on the screen at each shape,
// and where the mission display puts its boosters.
#include "app/persistence/serialization_service.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/canvas.hpp"
#include "game/economy/api/item_info_screen.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/monetization/daily_bonus/daily_bonus_screen.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "play/player/test_player.hpp"
#include "screens_fixture.hpp"
#include "test_paths.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace {

/// Where `path` shows on a screen of `screen` pixels: an overlay canvas counts in pixels, a world-space
/// one goes through the main camera.
engine::Rect ScreenRectOf(engine::World& world, const std::string& path, engine::Vector2 screen) {
    const auto* object = world.Find(path);
    const auto* rect = object ? dynamic_cast<const engine::RectTransform*>(&object->GetTransform()) : nullptr;
    if (!rect)
        return {};
    auto corners = rect->GetWorldCorners();
    const auto* canvas = engine::Canvas::NearestAbove(*rect);
    if (canvas && canvas->renderMode == engine::RenderMode::WorldSpace)
        if (const auto* camera = engine::Camera::Main(world))
            for (auto& corner : corners)
                corner = camera->Compute(screen).WorldToScreenPoint(corner);
    return engine::Rect::MinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
}

/// The screen shapes the game is laid out for, from 4:3 to 20:9.
constexpr std::pair<int, int> Shapes[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

class ScreensShotsTest : public play::ScreensFixture {
protected:
    /// The fixture's roads, then the hub, the upgrade shop, the briefing and the mission of the
    /// greenhouse ("gh_") and of the seaside shop ("sea_"), each opened and switched to first, and the
    /// windows of the hub that the fixture leaves out.
    std::vector<Road> AllRoads() {
        auto roads = Roads();
        for (const auto& [prefix, id] : {std::pair{"gh_", "Location02"}, std::pair{"sea_", "Location03"}}) {
            const std::string shop = id;
            const auto there = [this, shop] { return MoveTo(shop); };
            const std::string p = prefix;
            roads.push_back({p + "hub", "LocationScreen", there, "", [] {}, ""});
            roads.push_back({p + "upgrades", "UpgradeScreen", there, "UiRoot/LocationMain/Upgrade", {}, ""});
            roads.push_back(
                {p + "briefing", "BeforeMissionBriefingScreen", there, "UiRoot/LocationMain/Play", {}, ""});
            roads.push_back({p + "hud", "MissionScreen", [this, there] { return there() && IntoMission(); },
                             "", [] {}, ""});
        }
        // Each hub again with the stations of its eleventh mission, and that mission.
        for (const auto& [prefix, id] :
             {std::pair{"", "Location01"}, std::pair{"gh_", "Location02"}, std::pair{"sea_", "Location03"}}) {
            const std::string shop = id;
            roads.push_back({std::string(prefix) + "hub_late", "LocationScreen",
                             [this, shop] { return Later(shop, LateIndex(shop)); }, "", [] {}, ""});
            roads.push_back({std::string(prefix) + "late_hud", "MissionScreen",
                             [this, shop] { return Later(shop, LateIndex(shop)) && IntoMission(); }, "",
                             [] {}, ""});
        }
        // The greenhouse's fourth mission, where the grow lamps come in and the tutorial shows them.
        roads.push_back(
            {"gh_lamps", "MissionScreen", [this] { return IntoGreenhouseLamps(); }, "", [] {}, ""});
        for (auto& road : HubWindows())
            roads.push_back(std::move(road));
        return roads;
    }
    /// The windows opened from the hub that the fixture's roads leave out: the bank by either counter's
    /// plus, the daily bonus and an item's explanation.
    std::vector<Road> HubWindows() {
        const auto hub = [] { return true; };
        const std::string panel = "UiRoot/CurrencyPanel";
        return {
            {"bank_soft", "BankScreen", hub, panel + "/Soft/Add", {}, "UiRoot/Bank/Window/Close"},
            {"bank_hard", "BankScreen", hub, panel + "/Hard/Add", {}, "UiRoot/Bank/Window/Close"},
            {"daily_bonus", "DailyBonusScreen", hub, "",
             [this] {
                 raised.push_back(ui::ScreenManagerExtensions::ShowAsync<game::DailyBonusScreen>(
                     Screens(), std::make_shared<game::DailyBonusScreenArgs>(0)));
             },
             "UiRoot/DailyBonus/Window/Close"},
            {"item_info", "ItemInfoScreen", hub, "",
             [this] {
                 game::ItemInfoScreen::ShowForReward(
                     Screens(), *App().Resolve<game::IGameData>(),
                     std::make_shared<game::PlayerInfinityLivesReward>(7200.0f, "Icon_Lives_Infinity"),
                     App().Resolve<engine::Localization>().get());
             },
             "UiRoot/ItemInfo/Window/Close"},
        };
    }
    /// Opens the shop `id`, switches to it and waits for its hub.
    bool MoveTo(const std::string& id) {
        auto* locations =
            dynamic_cast<game::LocationsService*>(App().Resolve<game::ILocationsService>().get());
        if (!locations)
            return false;
        locations->UnlockLocation(app::DbEntityId(id));
        locations->SwitchToLocation(id);
        return Reach<game::UnloadLocationGameState>() && InShop() &&
               Until([&] { return Shown<game::LocationScreen>(); }) && Settle();
    }
    /// A late mission of each shop: the eleventh, or the tenth in the corner shop, whose eleventh brings
    /// the letter about the greenhouse.
    static int LateIndex(const std::string& shop) { return shop == "Location01" ? 9 : 10; }
    /// The shop `id` after a restart at the mission of index `index` (0 the first), on its hub.
    bool Later(const std::string& id, int index) {
        if (id != "Location01" && !MoveTo(id))
            return false;
        Game().Set<game::CCurrentMissionIndex>(index);
        App().Resolve<app::ISerializationService>()->Serialize();
        host->Step(1);
        if (!Restart(shape))
            return false;
        if (!language.empty())
            App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
        return InShop() && BackToHub();
    }
    /// Sends away what came up over the hub by itself (a gift, the daily bonus, the rating question).
    bool BackToHub() {
        host->Step(60);
        for (int tries = 0; tries < 6 && !(EndsWith(Stack(), "LocationScreen") && Settled()); ++tries)
            if (Until([&] { return Settled(); }, 300) && !EndsWith(Stack(), "LocationScreen")) {
                host->PressKey(engine::Key::Escape);
                host->Step(30);
            }
        return Until([&] { return Shown<game::LocationScreen>(); }, 600) && Settle();
    }
    /// Into the greenhouse's fourth mission as a player who has been welcomed there and has not yet
    /// been shown the grow lamps, up to the moment the tutorial points at them.
    bool IntoGreenhouseLamps() {
        auto* steps = Game().Get<game::CPassedTutorialSteps>();
        std::erase(steps->ForeverPassed, std::string(LampsStep));
        std::erase(steps->TemporaryPassed, std::string(LampsStep));
        for (const std::string id : {"0008", "0009"})
            if (!steps->IsPassed(id))
                steps->ForeverPassed.push_back(id);
        // Saved, since the next shop reads the progress from the profile.
        App().Resolve<app::ISerializationService>()->Serialize();
        host->Step(1);
        if (!MoveTo("Location02"))
            return false;
        Game().Set<game::CCurrentMissionIndex>(3);
        if (!BackToHub() || !TapTo("UiRoot/LocationMain/Play", "BeforeMissionBriefingScreen"))
            return false;
        host->Tap("UiRoot/Briefing/Window/Play");
        // Past the goals a customer comes, and the tutorial shows the lamps.
        return Until(
            [&] {
                if (EndsWith(Stack(), "MissionGoalsScreen") && Settled())
                    host->Tap("UiRoot/MissionGoals");
                return Visible("UiRoot/TutorialBubble/Bubble/Card");
            },
            90 * 60);
    }
    /// Where `path` shows on the screen, in pixels.
    engine::Rect OnScreen(const std::string& path) { return ScreenRectOf(host->GetWorld(), path, screen); }
    /// Whether `rect` lies inside the screen, to a pixel.
    bool Inside(const engine::Rect& rect) const {
        return rect.width > 0 && rect.height > 0 && rect.x >= -1 && rect.y >= -1 &&
               rect.x + rect.width <= screen.x + 1 && rect.y + rect.height <= screen.y + 1;
    }
    /// That the button `path` does not cover the balances row, which shows over the hub.
    void ExpectClearOfTheBalances(const std::string& path) {
        const std::string row = "UiRoot/CurrencyPanel";
        const auto* panel = host->GetWorld().Find(row);
        ASSERT_TRUE(panel && panel->ActiveInHierarchy()) << "no balances row under " << path;
        const engine::Rect a = OnScreen(path);
        const engine::Rect b = OnScreen(row);
        const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        const float down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
        EXPECT_FALSE(across > 1 && down > 1) << path << " " << Text(a) << " covers the balances " << Text(b);
    }
    static std::string Text(const engine::Rect& r) {
        return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
               " x " + std::to_string(r.height) + ")";
    }
    /// The tutorial's first days from a first start, played by a player who taps only where it
    /// points, with the screen shot before each of those taps.
    void ShootTheTutorial(const std::function<void(const std::string&)>& shot) {
        play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
        int taps = 0;
        player.beforeGuidedTap = [&](const std::string& path) {
            char number[8];
            std::snprintf(number, sizeof number, "%02d", ++taps);
            shot("tutorial_" + std::string(number) + "_" + path.substr(path.rfind('/') + 1));
        };
        ASSERT_TRUE(player.AcceptConsent()) << startup->Failure().value_or("");
        EXPECT_TRUE(player.FollowTutorialUntil(
            [&] {
                const auto* steps = Game().Get<game::CPassedTutorialSteps>();
                return steps && std::find(steps->ForeverPassed.begin(), steps->ForeverPassed.end(), "0007") !=
                                    steps->ForeverPassed.end();
            },
            1800));
    }

    static constexpr const char* LampsStep = "0012";
    /// The options and the language of the last start, for a restart of the same shape.
    engine::HeadlessOptions shape;
    std::string language;
    /// The size of the screen the checks measure against, in pixels.
    engine::Vector2 screen{};
    /// Screens raised by hand, kept until the test ends.
    std::vector<runtime::Task<>> raised;
};

TEST_F(ScreensShotsTest, EveryScreenInBothLanguagesAtThreeScreenShapes) {
    const char* wanted = std::getenv("PETAL_SHOTS");
    if (!wanted)
        GTEST_SKIP() << "set PETAL_SHOTS=1 to render every screen into shots/";
    const std::string only = wanted == std::string("1") ? "" : "," + std::string(wanted) + ",";
    const auto want = [&](const std::string& name) {
        return only.empty() || only.find("," + name + ",") != std::string::npos;
    };
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    for (const auto [width, height] : Shapes)
        for (const std::string shotLanguage : {"English", "Russian"}) {
            language = shotLanguage;
            const std::string suffix = "_" + language.substr(0, 2) + "_" + std::to_string(width) + "x" +
                                       std::to_string(height) + ".png";
            const auto shot = [&](const std::string& what) {
                host->SetDrawing(true);
                host->Step(2);
                host->SaveScreenshot((shots / ("screen_" + what + suffix)).string());
                host->SetDrawing(false);
            };
            // The first thing a new player meets: the consent window over the loading shop.
            if (want("consent")) {
                std::filesystem::remove_all(data);
                if (!Restart({.width = width, .height = height, .drawing = false}))
                    GTEST_SKIP() << "no off-screen GLES context";
                App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
                EXPECT_TRUE(Until([&] { return Shown<game::GDPRScreen>() && Settled(); }, 600)) << Stack();
                host->Step(45);
                shot("consent");
            }
            // The tutorial drawn all along: it points where the screen's rectangles were laid out.
            if (want("tutorial")) {
                std::filesystem::remove_all(data);
                if (!Restart({.width = width, .height = height, .drawing = true}))
                    GTEST_SKIP() << "no off-screen GLES context";
                App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
                ShootTheTutorial([&](const std::string& what) {
                    host->SaveScreenshot((shots / ("screen_" + what + suffix)).string());
                });
            }
            for (const auto& road : AllRoads()) {
                if (!want(road.name))
                    continue;
                SCOPED_TRACE(road.name + suffix);
                // The currency panel's buttons are laid out only in drawn frames, and the tutorial's
                // bubble is placed on the canvas's size, which only drawn frames give.
                const bool drawn = road.open.starts_with("UiRoot/CurrencyPanel") || road.name == "gh_lamps";
                shape = {.width = width, .height = height, .drawing = drawn};
                if (!InHub(shape))
                    GTEST_SKIP() << "no off-screen GLES context";
                App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
                host->Step(2);
                EXPECT_TRUE(road.Reach(*this)) << Stack() << " " << startup->Failure().value_or("");
                host->Step(45);
                shot(road.name);
                if (road.name.ends_with("hud")) {
                    host->Step(8 * 60); // customers come in and wait at the counters
                    shot(road.name.substr(0, road.name.size() - 3) + "mission");
                }
                EXPECT_FALSE(startup->Failure());
            }
        }
}

// A touch player must always be able to close a window: at every screen shape, each window that the
// hub opens, and the booster purchase of a mission, lies inside the screen with its close button, and
// the close buttons of the hub's windows stay clear of the balances row above them (the upgrade shop
// alone spreads over the whole screen, balances and all).
TEST_F(ScreensShotsTest, EveryWindowAndItsCloseButtonLieOnTheScreenAtEachShape) {
    for (const auto [width, height] : Shapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        screen = {static_cast<float>(width), static_cast<float>(height)};
        if (!InHub({.width = width, .height = height}))
            GTEST_SKIP() << "no off-screen GLES context";
        std::vector<Road> windows;
        for (auto& road : Roads())
            if (!road.close.empty())
                windows.push_back(std::move(road));
        for (auto& road : HubWindows())
            windows.push_back(std::move(road));
        int checked = 0;
        for (const auto& road : windows) {
            SCOPED_TRACE(road.name);
            // Each from the hub with nothing else open; the one that closed before leaves the hub.
            if (!Until([&] { return EndsWith(Stack(), "LocationScreen") && Settled(); }, 600)) {
                ADD_FAILURE() << "not back at the hub: " << Stack();
                break;
            }
            const bool inMission = road.name == "buy_booster";
            if (inMission || road.name == "delivered" || road.name == "boosters_info")
                continue; // below: they need a mission, a bought delivery or the briefing under them
            // The currency panel's buttons are laid out only in drawn frames.
            host->SetDrawing(road.open.starts_with("UiRoot/CurrencyPanel"));
            host->Step(30); // buttons stay deaf for a moment after the tap before
            ASSERT_TRUE(road.Reach(*this)) << Stack() << " " << startup->Failure().value_or("");
            host->Step(30);
            host->SetDrawing(false);
            const std::string window = road.close.substr(0, road.close.rfind('/'));
            EXPECT_TRUE(Inside(OnScreen(window))) << window << " " << Text(OnScreen(window));
            EXPECT_TRUE(Inside(OnScreen(road.close))) << road.close << " " << Text(OnScreen(road.close));
            if (road.top != "UpgradeScreen")
                ExpectClearOfTheBalances(road.close);
            ++checked;
            host->Tap(road.close);
        }
        EXPECT_GE(checked, 9);
        // The explanation of the boosters opens over the briefing.
        ASSERT_TRUE(Until([&] { return EndsWith(Stack(), "LocationScreen") && Settled(); }, 600)) << Stack();
        host->Step(30);
        ASSERT_TRUE(TapTo("UiRoot/LocationMain/Play", "BeforeMissionBriefingScreen"));
        ASSERT_TRUE(TapTo("UiRoot/Briefing/Window/Boosters/Info", "BoostersInfoScreen"));
        host->Step(30);
        EXPECT_TRUE(Inside(OnScreen("UiRoot/BoostersInfo/Window")));
        EXPECT_TRUE(Inside(OnScreen("UiRoot/BoostersInfo/Window/Close")));
        ExpectClearOfTheBalances("UiRoot/BoostersInfo/Window/Close");
        host->Tap("UiRoot/BoostersInfo/Window/Close");
        ASSERT_TRUE(Until([&] { return EndsWith(Stack(), "BeforeMissionBriefingScreen") && Settled(); }));
        host->Step(30);
        host->Tap("UiRoot/Briefing/Window/Close");
        // And in a mission, the booster purchase (with hearts again: the window of hearts took them).
        ASSERT_TRUE(Until([&] { return EndsWith(Stack(), "LocationScreen") && Settled(); }, 600)) << Stack();
        SetBalance(game::GameResourceId::Lives, 5);
        host->Step(30);
        ASSERT_TRUE(IntoMission()) << Stack() << " " << startup->Failure().value_or("");
        OpenBoosterPurchase();
        ASSERT_TRUE(Until([&] { return EndsWith(Stack(), "BuyBoosterOnMissionScreen") && Settled(); }));
        host->Step(30);
        EXPECT_TRUE(Inside(OnScreen("UiRoot/BuyBooster/Window")));
        EXPECT_TRUE(Inside(OnScreen("UiRoot/BuyBooster/Window/Close")));
    }
}

// The display places the boosters by the shape of the window, which the shop's camera also follows:
// above the shop on near-square screens, in a column beside it on wide ones; either way clear of the
// order bubbles over the seaside shop's four counters.
TEST_F(ScreensShotsTest, TheBoostersStandAboveTheShopOnNarrowScreensAndBesideItOnWideOnes) {
    const auto active = [this](const std::string& path) {
        auto* object = host->GetWorld().Find(path);
        return object && object->ActiveInHierarchy();
    };
    const std::string hud = "UiRoot/MissionHud/Main/";
    for (const auto& [width, height, onTop] :
         {std::tuple{1024, 768, true}, std::tuple{1280, 720, false}, std::tuple{1600, 720, false}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        if (!InHub({.width = width, .height = height}))
            GTEST_SKIP() << "no off-screen GLES context";
        ASSERT_TRUE(MoveTo("Location03") && IntoMission())
            << Stack() << " " << startup->Failure().value_or("");
        host->Step(60); // the camera settles on the mission and the canvases are fitted to the screen
        const std::string panel = hud + (onTop ? "BoostersTop" : "BoostersRight");
        EXPECT_TRUE(active(panel));
        EXPECT_FALSE(active(hud + (onTop ? "BoostersRight" : "BoostersTop")));
        const engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
        for (int counter = 1; counter <= 4; ++counter) {
            // The bubble with a finger's width around it.
            const engine::Rect bubble =
                ScreenRectOf(host->GetWorld(),
                             "MissionArea/Counter" + std::to_string(counter) + "/Customer/Bubble", screen);
            ASSERT_GT(bubble.width, 0.f);
            const engine::Rect around =
                engine::Rect::MinMax({bubble.x - 12, bubble.y - 12},
                                     {bubble.x + bubble.width + 12, bubble.y + bubble.height + 12});
            for (int booster = 1; booster <= 3; ++booster)
                EXPECT_FALSE(around.Overlaps(
                    ScreenRectOf(host->GetWorld(), panel + "/Booster" + std::to_string(booster), screen)))
                    << "counter " << counter << ", booster " << booster;
        }
    }
}

} // namespace
