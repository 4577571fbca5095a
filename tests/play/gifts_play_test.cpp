// The daily bonus and the progress gifts in the running game. The game is killed at each point between
// a grant, the save that follows and the reward popup, then started again: at every moment the coins
// the player holds match the claim and the gift ids the game has recorded, and in the end each reward
// was granted exactly once. A second test renders the daily bonus, the offer window, its last-chance
// question and the badges for a look.
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/popups/get_rewards_screen.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/monetization/api/offer_screen.hpp"
#include "game/monetization/daily_bonus/daily_bonus_data.hpp"
#include "game/monetization/daily_bonus/daily_bonus_screen.hpp"
#include "game/monetization/offers/offer_configs.hpp"
#include "game/monetization/progress_rewards/progress_reward_data.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "play_fixture.hpp"
#include "test_paths.hpp"

namespace {

using game::GameResourceId;
namespace Res = game::CGameResourcesExtensions;

constexpr double DayOneCoins = 150; // the first row of the daily bonus table
constexpr double GiftCoins = 200;   // the first gift of Location01, at mission 3

class GiftsPlayTest : public play::PlayFixture {
protected:
    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }
    double Soft() { return Res::Get(Game(), GameResourceId::SoftCurrency); }
    bool DayClaimed() {
        const auto* progress = Game().Get<game::CDailyBonusProgress>();
        return progress && progress->LastReceivedDay == 1;
    }
    bool GiftRecorded() {
        const auto* received = Game().Get<game::CProgressRewardReceived>();
        return received && std::find(received->Value.begin(), received->Value.end(),
                                     app::DbEntityId("Gift0101")) != received->Value.end();
    }
    /// The coins the player had before either reward: the same at every moment of every run.
    double Base() { return Soft() - (DayClaimed() ? DayOneCoins : 0) - (GiftRecorded() ? GiftCoins : 0); }
    /// Steps `frames`, checking the balance against the records in each.
    void Watch(double base, int frames) {
        for (int i = 0; i < frames; ++i) {
            host->Step(1);
            ASSERT_EQ(Base(), base) << "frame " << i;
        }
    }
    /// The daily bonus is up and the loader gone, so it takes taps.
    bool DailyBonusOpen() {
        return Until(
            [&] {
                return Shown<game::DailyBonusScreen>() &&
                       !App().Resolve<game::LoaderController>()->LoaderVisible();
            },
            900);
    }
    /// The last day of the daily bonus claimed long ago: the next entry offers the day after.
    void ClaimedLongAgo(int day) {
        auto& progress = Game().Add<game::CDailyBonusProgress>(true);
        progress.LastReceivedDay = day;
        progress.LastReceivedTime = 1;
        Game().CommitChanges<game::CDailyBonusProgress>();
    }
    /// The third mission with the daily bonus switched on: the gift of mission 3 comes at once.
    void ReachMissionThree() {
        Game().Set<game::CDisplayTagsEnabled>({game::DisplayTag::DailyBonus});
        Game().Set<game::CCurrentMissionIndex>(2);
    }
};

TEST_F(GiftsPlayTest, KilledBetweenGrantSaveAndPopupEachRewardIsStillGrantedExactlyOnce) {
    if (!Start({.drawing = true}))
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AcceptConsent()) << startup->Failure().value_or("");
    ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
    ASSERT_TRUE(Autosaved());
    const double base = Base();

    // 1. The gift is credited and recorded in one frame, and the autosave, which follows the gifts in
    //    that frame, keeps both: killed at once, before its popup, it stays granted and does not come
    //    back.
    ReachMissionThree();
    ASSERT_TRUE(Until([&] { return GiftRecorded(); }, 60));
    EXPECT_EQ(Base(), base);
    ASSERT_TRUE(Restart({.drawing = true}));

    // 2. The next entry offers the daily bonus; killed while it is open, it comes again.
    ASSERT_TRUE(DailyBonusOpen()) << startup->Failure().value_or("");
    EXPECT_TRUE(GiftRecorded());
    EXPECT_EQ(Soft(), base + GiftCoins);
    ASSERT_TRUE(Restart({.drawing = true}));

    // 3. Killed in the frames after the day was credited, before any save: that run never happened.
    ASSERT_TRUE(DailyBonusOpen()) << startup->Failure().value_or("");
    host->Tap("UiRoot/DailyBonus/Window/Collect");
    ASSERT_TRUE(Until([&] { return DayClaimed(); }, 120));
    Watch(base, 3);
    ASSERT_TRUE(Restart({.drawing = true}));

    // 4. Killed with the day's reward popup open. The entry does not save before it ends, so the claim
    //    and the coins are lost together and the day is offered again.
    ASSERT_TRUE(DailyBonusOpen()) << startup->Failure().value_or("");
    EXPECT_FALSE(DayClaimed());
    EXPECT_EQ(Soft(), base + GiftCoins);
    host->Tap("UiRoot/DailyBonus/Window/Collect");
    ASSERT_TRUE(Until([&] { return Shown<game::GetRewardsScreen>(); }, 240));
    Watch(base, 5);
    ASSERT_TRUE(Restart({.drawing = true}));

    // 5. Collected and closed, then saved: after a restart nothing comes again.
    ASSERT_TRUE(DailyBonusOpen()) << startup->Failure().value_or("");
    EXPECT_FALSE(DayClaimed());
    host->Tap("UiRoot/DailyBonus/Window/Collect");
    ASSERT_TRUE(Until([&] { return Shown<game::GetRewardsScreen>(); }, 240));
    ASSERT_TRUE(TapWhenThere("UiRoot/GetRewards/Collect"));
    ASSERT_TRUE(Until([&] { return Shown<game::LocationScreen>(); }, 300)) << startup->Failure().value_or("");
    ASSERT_TRUE(Autosaved());
    ASSERT_TRUE(Restart({.drawing = true}));
    ASSERT_TRUE(InShop()) << startup->Failure().value_or("");
    Watch(base, 120);
    EXPECT_TRUE(DayClaimed());
    EXPECT_TRUE(GiftRecorded());
    EXPECT_FALSE(ui::ScreenManagerExtensions::IsInStack<game::DailyBonusScreen>(Screens()));
    EXPECT_FALSE(ui::ScreenManagerExtensions::IsInStack<game::GetRewardsScreen>(Screens()));
    EXPECT_EQ(Soft(), base + DayOneCoins + GiftCoins);
    EXPECT_FALSE(startup->Failure());
}

// Lives come as the lives reward wherever the game grants them, so a player with full hearts keeps
// exactly the maximum: the daily bonus's second day collected by taps, and the packs of the bank.
TEST_F(GiftsPlayTest, LivesGrantedAtFullHeartsStayAtTheMaximum) {
    if (!Start({.drawing = true}))
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AcceptConsent()) << startup->Failure().value_or("");
    ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
    const int max = App().Resolve<game::IGameData>()->Unique<game::PlayerModel>().LivesMax;
    const auto lives = [&] { return Res::Get(Game(), GameResourceId::Lives); };
    ASSERT_EQ(lives(), max);
    Game().Set<game::CDisplayTagsEnabled>({game::DisplayTag::DailyBonus});
    Game().Set<game::CCurrentMissionIndex>(2);
    ClaimedLongAgo(1);
    ASSERT_TRUE(Autosaved());
    ASSERT_TRUE(Restart({.drawing = true}));

    ASSERT_TRUE(DailyBonusOpen()) << startup->Failure().value_or("");
    host->Tap("UiRoot/DailyBonus/Window/Collect");
    ASSERT_TRUE(Until([&] { return Shown<game::GetRewardsScreen>(); }, 240));
    ASSERT_TRUE(TapWhenThere("UiRoot/GetRewards/Collect"));
    ASSERT_TRUE(Until([&] { return Shown<game::LocationScreen>(); }, 300)) << startup->Failure().value_or("");
    const auto* day = Game().Get<game::CDailyBonusProgress>();
    ASSERT_TRUE(day);
    EXPECT_EQ(day->LastReceivedDay, 2);
    EXPECT_EQ(lives(), max) << "the second day's hearts";

    auto& finance = *App().Resolve<game::IFinanceProcessor>();
    const auto& data = *App().Resolve<game::IGameData>();
    for (const char* id : {"Bank07", "Bank09"}) {
        auto done = finance.ProcessAsync(data.Get<game::BankItemModel>(app::DbEntityId(id))._reward,
                                         game::RewardViewData(game::RewardViewOptions::DisableNotify));
        ASSERT_TRUE(Until([&] { return done.IsCompleted(); }, 60)) << id;
        EXPECT_EQ(lives(), max) << id;
    }
    EXPECT_FALSE(startup->Failure());
}

// Not a check of pixels: the daily bonus, the offer window with its last-chance question and the side
// badges, in both languages at 4:3 and 20:9, into shots/ beside the content.
TEST_F(GiftsPlayTest, ShotsOfTheDailyBonusTheOfferWindowAndTheBadges) {
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{2400, 1080}})
        for (const std::string language : {"English", "Russian"}) {
            const std::string suffix = "_" + language.substr(0, 2) + "_" + std::to_string(width) + "x" +
                                       std::to_string(height) + ".png";
            SCOPED_TRACE(suffix);
            std::filesystem::remove_all(data);
            if (!Start({.width = width, .height = height, .drawing = true}))
                GTEST_SKIP() << "no off-screen GLES context";
            ASSERT_TRUE(AcceptConsent());
            ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
            App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
            Game().Set<game::CDisplayTagsEnabled>(
                {game::DisplayTag::DailyBonus, game::DisplayTag::StarterPack});
            Game().Set<game::CProgressRewardReceived>(std::vector{app::DbEntityId("Gift0101")});
            Game().Set<game::CCurrentMissionIndex>(2);
            ClaimedLongAgo(2);
            ASSERT_TRUE(Autosaved());
            ASSERT_TRUE(Restart({.width = width, .height = height, .drawing = true}));
            App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
            ASSERT_TRUE(DailyBonusOpen()) << startup->Failure().value_or("");
            host->Step(30);
            host->SaveScreenshot((shots / ("gifts_daily_bonus" + suffix)).string());
            host->Tap("UiRoot/DailyBonus/Window/Collect");
            ASSERT_TRUE(Until([&] { return Shown<game::GetRewardsScreen>(); }, 240));
            ASSERT_TRUE(TapWhenThere("UiRoot/GetRewards/Collect"));
            // The weekend offer pops up over the hub once the tag is on; otherwise open it by hand.
            const auto& data = *App().Resolve<game::IGameData>();
            const auto& item = data.Get<game::BankItemModel>(app::DbEntityId("Bank09"));
            if (!Until([&] { return Shown<game::OfferScreen>(); }, 300)) {
                ASSERT_TRUE(Until([&] { return Shown<game::LocationScreen>(); }, 300))
                    << startup->Failure().value_or("");
                (void)ui::ScreenManagerExtensions::ShowAsync<game::OfferScreen, game::OfferScreen::Args>(
                    Screens(), std::make_shared<game::OfferScreen::Args>(
                                   std::dynamic_pointer_cast<const game::WindowOfferModel>(item._offerWindow),
                                   &item, false));
                ASSERT_TRUE(Until([&] { return Shown<game::OfferScreen>(); }, 300))
                    << startup->Failure().value_or("");
            }
            host->Step(40);
            host->SaveScreenshot((shots / ("gifts_offer_window" + suffix)).string());
            (void)ui::ScreenManagerExtensions::ShowAsync<game::LastChanceScreen>(Screens());
            ASSERT_TRUE(Until([&] { return Shown<game::LastChanceScreen>(); }, 300));
            host->Step(30);
            host->SaveScreenshot((shots / ("gifts_last_chance" + suffix)).string());
            ASSERT_TRUE(TapWhenThere("UiRoot/OfferLastChance/Window/Keep"));
            ASSERT_TRUE(Until([&] { return Shown<game::OfferScreen>(); }, 300));
            // Closed while it was opened by hand, the popup offer comes up by itself once more.
            for (int i = 0; i < 2 && !Shown<game::LocationScreen>(); ++i) {
                ASSERT_TRUE(TapWhenThere("UiRoot/OfferWindow/Window/Close"));
                ASSERT_TRUE(
                    Until([&] { return Shown<game::LocationScreen>() || Shown<game::OfferScreen>(); }, 300));
                host->Step(20);
            }
            ASSERT_TRUE(Shown<game::LocationScreen>());
            host->Step(60);
            host->SaveScreenshot((shots / ("gifts_badges" + suffix)).string());
            EXPECT_FALSE(startup->Failure());
            Stop();
        }
}

} // namespace
