/*
 * Runs the prompt's controller against a recording dialog service and a frame scheduler ticked by
 * hand, so a wait moves on only when a test ticks. Entry plays one visit from the prompt's start
 * to its cancellation. The main test chains visits on one game context, so each step builds on
 * what the earlier ones left there. The last test needs none of this and reads the text files
 * under the content folder.
 */
#include "app/native/rate_us_service.hpp"
#include "engine/text/localization.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/play/rate_us_controller.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/startup/client_config.hpp"
#include "location_play_fixture.hpp"
#include "test_paths.hpp"

namespace {

class Dialogs final : public app::IRateUsService {
public:
    void RequestRateUs(app::AndroidWindowArgs args) override { requests.push_back(std::move(args)); }
    std::vector<app::AndroidWindowArgs> requests;
};

class RateUsTest : public location_play_test::LocationPlayTest {
protected:
    RateUsTest() {
        texts.AddLanguage("English", R"({"RateUs/Title": "Enjoying the shop?", "RateUs/Body": "Rate us",
                                        "RateUs/Yes": "Rate", "RateUs/No": "Later"})");
        texts.SetCurrentLanguage("English");
    }
    /// One entry of the location at that mission index; the prompt's wait runs `seconds` of real time.
    void Entry(int index, double seconds) {
        Game().Set<game::CCurrentMissionIndex>(index);
        runtime::CancellationTokenSource stay;
        auto prompt = controller.TryShowRateUsAsync(stay.Token());
        // The sum of 0.1 steps decides the tick count: 0.3 gives three ticks, while 1 gives
        // eleven, since ten steps add up to just under 1 in a double.
        for (double t = 0; t < seconds; t += 0.1)
            frames.Tick(0.1, 0.1);
        // Cancelling ends a wait still pending, and the extra tick gives the task a frame to
        // finish in before the local token source is destroyed.
        stay.Cancel();
        frames.Tick(0.1, 0.1);
        ASSERT_TRUE(prompt.IsCompleted());
    }

    runtime::FrameScheduler frames;
    location_play_test::ScriptedTutorial tutorial;
    engine::Localization texts;
    Dialogs dialogs;
    game::ClientConfig config;
    // Declared last because it is built from the members above. The texts are added later, in the
    // constructor's body, so they must be read when the prompt comes.
    game::RateUsController controller{Game(), frames, tutorial, texts, dialogs, config, serialization};
};

TEST_F(RateUsTest, ThePromptComesOnceAtTheFifthMissionAfterHalfASecondAndAnyStep) {
    Entry(4, 1);
    // Both neighbours of mission 5 get a full second, so the empty list is due to the index and
    // not to a short wait.
    Entry(6, 1);
    EXPECT_TRUE(dialogs.requests.empty());
    Entry(5, 0.3);
    EXPECT_TRUE(dialogs.requests.empty()) << "left before half a second: offered again next time";
    EXPECT_FALSE(Game().Has<game::CRateUsShowed>());

    tutorial.BeginStep();
    Game().Set<game::CCurrentMissionIndex>(5);
    runtime::CancellationTokenSource stay;
    auto prompt = controller.TryShowRateUsAsync(stay.Token());
    for (int i = 0; i < 10; ++i)
        frames.Tick(0.1, 0.1);
    EXPECT_TRUE(dialogs.requests.empty()) << "a tutorial step runs";
    // No tick follows, so the prompt must complete within this call.
    tutorial.EndStep();
    ASSERT_TRUE(prompt.IsCompleted());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].Title, "Enjoying the shop?");
    EXPECT_EQ(dialogs.requests[0].No, "Later");
    EXPECT_EQ(dialogs.requests[0].RateUrl, config.RateUrl());
    EXPECT_TRUE(Game().Has<game::CRateUsShowed>());
    // Counts the whole test: the visits that showed nothing saved nothing either.
    EXPECT_EQ(serialization.serialized, 1);

    Entry(5, 1);
    EXPECT_EQ(dialogs.requests.size(), 1u);
}

// The prompt's four texts come with the game in both of its languages.
TEST(RateUsTexts, TheShippedTextsHoldThePromptInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        engine::Localization shipped;
        shipped.LoadLanguageFile(language,
                                 std::string(PETAL_SOURCE_DIR) + "/content/texts/" + language + ".json");
        shipped.SetCurrentLanguage(language);
        for (const char* term : {game::RateUsController::TitleTerm, game::RateUsController::BodyTerm,
                                 game::RateUsController::YesTerm, game::RateUsController::NoTerm})
            EXPECT_TRUE(shipped.HasTerm(term)) << term;
    }
}

} // namespace
