// Not a check of pixels: every screen a player reaches, in English and Russian, at 4:3 and 20:9, into
// shots/ beside the content, for a person to look at. Each screen is reached from a first start in the
// language of the shot by the fixture's roads, with drawing off on the way; the mission is also shot
// with customers waiting at the counters. Sixty-eight starts take minutes, so the test runs only when
// PETAL_SHOTS is set: PETAL_SHOTS=1 play_tests --gtest_filter='ScreensShots*' (or a list of the roads
// to shoot, PETAL_SHOTS=hub,hud).
#include "engine/text/localization.hpp"
#include "screens_fixture.hpp"

#include <cstdlib>
#include <filesystem>

namespace {

class ScreensShotsTest : public play::ScreensFixture {};

TEST_F(ScreensShotsTest, EveryScreenInBothLanguagesAtFourThirdsAndTwentyNinths) {
    const char* wanted = std::getenv("PETAL_SHOTS");
    if (!wanted)
        GTEST_SKIP() << "set PETAL_SHOTS=1 to render every screen into shots/";
    const std::string only = wanted == std::string("1") ? "" : "," + std::string(wanted) + ",";
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{2400, 1080}})
        for (const std::string language : {"English", "Russian"}) {
            const std::string suffix = "_" + language.substr(0, 2) + "_" + std::to_string(width) + "x" +
                                       std::to_string(height) + ".png";
            const auto shot = [&](const std::string& what) {
                host->SetDrawing(true);
                host->Step(2);
                host->SaveScreenshot((shots / ("screen_" + what + suffix)).string());
                host->SetDrawing(false);
            };
            for (const auto& road : Roads()) {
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
                if (road.name == "hud") {
                    host->Step(8 * 60); // customers come in and wait at the counters
                    shot("mission");
                }
                EXPECT_FALSE(startup->Failure());
            }
        }
}

} // namespace
