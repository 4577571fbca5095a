// Not a check of pixels: every screen a player reaches, in English and Russian, at 16:9, 4:3 and 20:9,
// into shots/ beside the content, for a person to look at. Each screen is reached from a first start in
// the language of the shot by the fixture's roads (and the hubs, shops and missions of the other two
// shops), with drawing off on the way; each mission is also shot with customers waiting at the
// counters. A hundred and fifty starts take a long while, so the test runs only when PETAL_SHOTS is
// set: PETAL_SHOTS=1 play_tests --gtest_filter='ScreensShots*' (or a list of the roads to shoot,
// PETAL_SHOTS=hub,hud,sea_hud).
#include "engine/text/localization.hpp"
#include "game/location/service/locations_service.hpp"
#include "screens_fixture.hpp"

#include <cstdlib>
#include <filesystem>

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
            for (const auto& road : AllRoads()) {
                if (!only.empty() && only.find("," + road.name + ",") == std::string::npos)
                    continue;
                SCOPED_TRACE(road.name + suffix);
                if (!InHub({.width = width, .height = height, .drawing = false}))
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

} // namespace
