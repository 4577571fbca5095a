// The corner shop's sixth mission asks for customers served before they lose a single heart of their
// patience. Played as someone new to the game plays it, from a profile that has just reached it with no
// upgrades and no boosters: one customer at a time, the one who came first, promptly, and nothing made
// ahead for the others. With PETAL_SHOTS set it is played at three screen shapes in both languages, and
// the shop is pictured, into shots/, the moment the goal's count first moves.
#include "app/persistence/serialization_service.hpp"
#include "engine/text/localization.hpp"
#include "game/location/api/location_components.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "play/player/test_player.hpp"
#include "play_fixture.hpp"
#include "test_paths.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

class PromptServiceTest : public play::PlayFixture {
protected:
    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }
    int Perfect() {
        auto& mission = App().Resolve<game::IEcsContexts>()->Mission();
        return mission.Has<game::CPerfectlyServedCustomers>()
                   ? mission.GetInt<game::CPerfectlyServedCustomers>()
                   : 0;
    }

    /// From a new profile to the hub of the corner shop at its sixth mission, nothing bought.
    bool AtTheSixthMission(engine::HeadlessOptions options, const std::string& language) {
        if (!Start(options) || !AcceptConsent() || !FinishTutorial())
            return false;
        Game().Set<game::CCurrentMissionIndex>(5);
        App().Resolve<app::ISerializationService>()->Serialize();
        host->Step(1);
        if (!Restart(options) || !InShop())
            return false;
        App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
        return true;
    }

    runtime::LogCapture log;
};

TEST_F(PromptServiceTest, ANewcomerServingOneCustomerAtATimeWinsTheMissionOfPerfectService) {
    std::vector<std::tuple<int, int, std::string>> runs{{1280, 720, "English"}};
    const bool shots = std::getenv("PETAL_SHOTS") != nullptr;
    if (shots)
        runs = {{1280, 720, "English"}, {1024, 768, "English"}, {2400, 1080, "English"},
                {1280, 720, "Russian"}, {1024, 768, "Russian"}, {2400, 1080, "Russian"}};
    const std::filesystem::path folder = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    for (const auto& [width, height, language] : runs) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + language);
        Stop();
        std::filesystem::remove_all(data);
        if (!AtTheSixthMission({.width = width, .height = height, .drawing = shots}, language))
            GTEST_SKIP() << "no off-screen GLES context, or no way to the hub: "
                         << (startup ? startup->Failure().value_or("") : "");
        play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
        ASSERT_TRUE(player.PlayFromHub());
        int perfect = 0;
        bool pictured = false;
        const std::string shot = (folder / ("perfect_service_" + language.substr(0, 2) + "_" +
                                            std::to_string(width) + "x" + std::to_string(height) + ".png"))
                                     .string();
        const play::MissionRecord record =
            player.PlayMission({.oneAtATime = true, .watch = [&](double) {
                                    perfect = std::max(perfect, Perfect());
                                    if (shots && perfect >= 1 && !pictured) {
                                        host->Step(20); // the hearts fly to the goal
                                        host->SaveScreenshot(shot);
                                        pictured = true;
                                    }
                                }});
        std::cout << language << " " << width << "x" << height << ": " << (record.won ? "won" : "lost")
                  << " in " << record.seconds << " s, goals " << record.progress << ", perfect " << perfect
                  << std::endl; // flushed: each run takes minutes when drawn
        EXPECT_EQ(record.mission, "6") << "the hub's mission number";
        EXPECT_TRUE(record.won) << record.progress;
        EXPECT_GE(perfect, 3);
        EXPECT_EQ(play::RunErrors(log), "");
    }
}

} // namespace
