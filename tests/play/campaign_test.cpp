// The corner shop's first missions played by the test player from a new profile, by taps only: it
// wins them, and a player who taps nothing loses. The whole campaign is a long run of its own.
#include "game/shell/api/game_data.hpp"
#include "play/player/test_player.hpp"
#include "play_fixture.hpp"
#include "runtime/log.hpp"

#include <iostream>

namespace {

class CampaignPlayTest : public play::PlayFixture {
protected:
    std::string Errors() const {
        std::string errors;
        for (const auto& record : log.Records())
            if (record.level == runtime::LogLevel::Error)
                errors += record.text + "\n";
        return errors;
    }
    runtime::LogCapture log;
};

TEST_F(CampaignPlayTest, DoingNothingLosesTheFirstMissionAndThePlayerWinsTheFirstTwo) {
    if (!Start({.drawing = false}))
        GTEST_SKIP() << "no off-screen GLES context";
    play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
    ASSERT_TRUE(player.AcceptConsent()) << startup->Failure().value_or("");

    ASSERT_TRUE(player.PlayFromHub());
    const play::MissionRecord idle = player.PlayMission({.idle = true});
    EXPECT_TRUE(idle.ended && !idle.won) << "the first mission waits " << idle.seconds << " s for a player";
    EXPECT_EQ(idle.taps, 0);

    for (int mission = 1; mission <= 2; ++mission) {
        ASSERT_TRUE(player.PlayFromHub()) << "no way into mission " << mission;
        const play::MissionRecord record = player.PlayMission();
        std::cout << "mission " << record.mission << ": " << (record.won ? "won" : "lost") << " in "
                  << record.seconds << " s, " << record.taps << " taps, " << record.coins << " coins\n";
        EXPECT_TRUE(record.won) << "mission " << mission;
        if (HasFailure()) {
            host->SaveScreenshot("/tmp/player_fail.png");
            break;
        }
    }
    EXPECT_EQ(Errors(), "");
}

} // namespace
