// Not a check of pixels: every screen a player reaches, in English and Russian, at 16:9, 4:3 and 20:9,
// into shots/ beside the content, for a person to look at. Each screen is reached from a first start in
// the language of the shot by the fixture's roads (and the hubs, shops and missions of the other two
// shops), with drawing off on the way; each mission is also shot with customers waiting at the
// counters, and the consent window of a first start too. A hundred and fifty-six starts take a long
// while, so the test runs only when PETAL_SHOTS is set: PETAL_SHOTS=1 play_tests
// --gtest_filter='ScreensShots*' (or a list of the roads to shoot, PETAL_SHOTS=consent,hub,sea_hud).
// Beside it, one check that does run: where the mission display puts its boosters.
#include "engine/math/rect.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/canvas.hpp"
#include "game/location/service/locations_service.hpp"
#include "screens_fixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace {

class ScreensShotsTest : public play::ScreensFixture {
protected:
    /// The fixture's roads, then the hub, the upgrade shop, the briefing and the mission of the
    /// greenhouse ("gh_") and of the seaside shop ("sea_"), each opened and switched to first.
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
        return roads;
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
};

TEST_F(ScreensShotsTest, EveryScreenInBothLanguagesAtThreeScreenShapes) {
    const char* wanted = std::getenv("PETAL_SHOTS");
    if (!wanted)
        GTEST_SKIP() << "set PETAL_SHOTS=1 to render every screen into shots/";
    const std::string only = wanted == std::string("1") ? "" : "," + std::string(wanted) + ",";
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1600, 720}})
        for (const std::string language : {"English", "Russian"}) {
            const std::string suffix = "_" + language.substr(0, 2) + "_" + std::to_string(width) + "x" +
                                       std::to_string(height) + ".png";
            const auto shot = [&](const std::string& what) {
                host->SetDrawing(true);
                host->Step(2);
                host->SaveScreenshot((shots / ("screen_" + what + suffix)).string());
                host->SetDrawing(false);
            };
            // The first thing a new player meets: the consent window over the loading shop.
            if (only.empty() || only.find(",consent,") != std::string::npos) {
                std::filesystem::remove_all(data);
                if (!Restart({.width = width, .height = height, .drawing = false}))
                    GTEST_SKIP() << "no off-screen GLES context";
                App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
                EXPECT_TRUE(Until([&] { return Shown<game::GDPRScreen>() && Settled(); }, 600)) << Stack();
                host->Step(45);
                shot("consent");
            }
            for (const auto& road : AllRoads()) {
                if (!only.empty() && only.find("," + road.name + ",") == std::string::npos)
                    continue;
                SCOPED_TRACE(road.name + suffix);
                // The currency panel's buttons are laid out only in drawn frames.
                const bool drawn = road.open.starts_with("UiRoot/CurrencyPanel");
                if (!InHub({.width = width, .height = height, .drawing = drawn}))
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
