// The shipped tutorial from an empty data folder, played by the test player: straight through by
// tapping only what it points at, killed and started again all along the way, and under random taps
// and back keys. Each time it must still end passed.
#include "play/play_fixture.hpp"
#include "play/player/test_player.hpp"

#include "game/shell/api/game_data.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <random>

namespace {

class TutorialPlayTest : public play::PlayFixture {
protected:
    /// Game seconds the whole tutorial may take a player.
    static constexpr double Budget = 900;

    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }
    bool Passed() { return Game().Has<game::CTutorialPassed>(); }
    std::vector<std::string> PassedSteps() {
        const auto* steps = Game().Get<game::CPassedTutorialSteps>();
        return steps ? steps->ForeverPassed : std::vector<std::string>{};
    }
    std::unique_ptr<play::TestPlayer> NewPlayer() {
        return std::make_unique<play::TestPlayer>(*host, *App().Resolve<game::IGameData>());
    }
};

TEST_F(TutorialPlayTest, FromAnEmptyDataFolderItIsFinishedByTappingOnlyWhereItPoints) {
    if (!Start({.drawing = true}))
        GTEST_SKIP() << "no off-screen GLES context";
    auto player = NewPlayer();
    ASSERT_TRUE(player->AcceptConsent()) << startup->Failure().value_or("");
    ASSERT_TRUE(player->FollowTutorialUntil([&] { return Passed(); }, Budget))
        << "passed steps: " << testing::PrintToString(PassedSteps());
    // Every station was tapped where the tutorial pointed; besides the consent only the window that
    // ends the first day was answered on the player's own.
    EXPECT_EQ(player->ShopTaps(), 0);
    EXPECT_LE(player->OtherTaps(), 2) << player->GuidedTaps() << " guided taps";
    for (const char* id : {"0001", "0002", "0003", "0004", "0005"})
        EXPECT_NE(std::ranges::find(PassedSteps(), id), PassedSteps().end()) << id;
    EXPECT_EQ(startup->Failure(), std::nullopt);
}

// A new process over the same folder after every few taps on the guidance and after every passed step,
// the game stopped dead with no chance to save on the way out.
TEST_F(TutorialPlayTest, KilledAndStartedAgainAtEachStepItCanStillBeFinished) {
    if (!Start({.drawing = true}))
        GTEST_SKIP() << "no off-screen GLES context";
    auto player = NewPlayer();
    ASSERT_TRUE(player->AcceptConsent()) << startup->Failure().value_or("");
    int kills = 0;
    double spent = 0;
    while (!Passed() && spent < 3 * Budget) {
        const std::size_t steps = PassedSteps().size();
        const int guided = player->GuidedTaps();
        const bool passed = player->FollowTutorialUntil(
            [&] { return Passed() || PassedSteps().size() > steps || player->GuidedTaps() >= guided + 3; }, 120);
        spent += 120;
        if (Passed())
            break;
        ASSERT_TRUE(passed) << "stuck after " << kills << " restarts; passed steps "
                            << testing::PrintToString(PassedSteps());
        host->Step(1);
        ASSERT_TRUE(Restart({.drawing = true}));
        ++kills;
        player = NewPlayer();
    }
    EXPECT_TRUE(Passed()) << kills << " restarts; passed steps " << testing::PrintToString(PassedSteps());
    EXPECT_GE(kills, 5);
}

// Bursts of taps anywhere on the screen and of back keys, between stretches of playing along; at the
// end the player simply follows the tutorial, which must still lead it to the end.
TEST_F(TutorialPlayTest, UnderRandomTapsAndBackKeysItCanStillBeFinished) {
    for (const unsigned seed : {7u, 21u, 1234u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Stop();
        std::filesystem::remove_all(data);
        if (!Start({.drawing = true}))
            GTEST_SKIP() << "no off-screen GLES context";
        auto player = NewPlayer();
        ASSERT_TRUE(player->AcceptConsent()) << startup->Failure().value_or("");
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> x(0, 1280), y(0, 720);
        for (int burst = 0; burst < 12 && !Passed(); ++burst) {
            for (int i = 0; i < 8; ++i) {
                if (random() % 4 == 0)
                    host->PressKey(engine::Key::Escape);
                else
                    host->TapAt({x(random), y(random)});
                host->Step(static_cast<int>(random() % 20) + 1);
            }
            player->FollowTutorialUntil([&] { return Passed(); }, 20);
        }
        EXPECT_TRUE(player->FollowTutorialUntil([&] { return Passed(); }, Budget))
            << "passed steps " << testing::PrintToString(PassedSteps());
        EXPECT_EQ(startup->Failure(), std::nullopt);
        if (HasFailure())
            break;
    }
}

} // namespace
