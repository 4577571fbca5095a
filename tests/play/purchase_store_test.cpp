// Store purchases in the running game, through a player's taps on the desktop store's panel: one
// purchase, one grant, also when the game is killed between the tap and the store's confirmation and
// restarted and restored. A further run renders the store and video panels for a look.
#include "engine/audio/audio.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/popups/get_rewards_screen.hpp"
#include "game/monetization/ads/desktop_video_service.hpp"
#include "game/monetization/ads/rewarded_ads.hpp"
#include "game/monetization/api/ads_controller.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/monetization/purchases/desktop_store_service.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "play_fixture.hpp"
#include "test_paths.hpp"

namespace {

using game::GameResourceId;
namespace Res = game::CGameResourcesExtensions;

// Scene paths from the root down, shared by taps and lookups. They are plain text, so a node
// renamed in the scene still compiles and only shows up as a wait that runs out.
const std::string Panel = "UiRoot/CurrencyPanel";
const std::string GemItems = "UiRoot/Bank/Window/Scroll/Viewport/Content/SectionHard/Items";
const std::string StorePanel = "UiRoot/StorePurchasePanel/Panel";
const std::string VideoPanel = "UiRoot/VideoPanel/Panel";

// The accessors resolve on each call and keep no reference, so a test can go on using them after
// Restart.
class PurchaseStoreTest : public play::PlayFixture {
protected:
    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }
    game::DesktopStoreService& Store() { return *App().Resolve<game::DesktopStoreService>(); }
    double Gems() { return Res::Get(Game(), GameResourceId::HardCurrency); }
    // False both for an object that is not in the scene and for one that is there but inactive. A
    // wait on `!Showing(path)` therefore also passes at once when the path is misspelt, so wait
    // for the object to show first where that matters.
    bool Showing(const std::string& path) {
        auto* object = host->GetWorld().Find(path);
        return object && object->ActiveInHierarchy();
    }
    /// Opens the bank's gems and taps the smallest pack; the store's panel asks. The overlay of an
    /// earlier purchase takes every tap until it has gone.
    bool TapGemPack() {
        // The chain stops at the first step that fails, and later taps are then not made. On
        // success the store's panel is left open and unanswered: the caller chooses Buy or Cancel.
        return Until([&] { return !Showing("UiRoot/InAppBlocker"); }, 180) &&
               TapWhenThere(Panel + "/Hard/Add") && Until([&] { return Shown<game::BankScreen>(); }) &&
               TapWhenThere(GemItems + "/Bank01/Buy") && Until([&] { return Showing(StorePanel); });
    }
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, and
    // the calling test carries on.
    void RestoreFromSettings() {
        ASSERT_TRUE(TapWhenThere(Panel + "/Settings"));
        ASSERT_TRUE(TapWhenThere("UiRoot/Settings/Window/Restore"));
        host->Step(10);
        // The rewards popup may or may not come up, so its absence is no failure. When it is up it
        // is collected here, before the next taps on the shop.
        if (Shown<game::GetRewardsScreen>())
            ASSERT_TRUE(TapWhenThere("UiRoot/GetRewards/Collect"));
        host->Step(10);
    }
};

// Each round stops the game at a later point of the same purchase, then restarts on the same data
// and restores. Stopped with the panel still open, nothing may be charged or granted; stopped at
// the popup or after it, exactly one charge and one pack must remain.
TEST_F(PurchaseStoreTest, KilledBetweenTapAndConfirmationThePlayerGetsThePackOnceAndPaysOnce) {
    enum class Kill { PanelOpen, RewardPopupOpen, Finished };
    for (const Kill kill : {Kill::PanelOpen, Kill::RewardPopupOpen, Kill::Finished}) {
        SCOPED_TRACE(static_cast<int>(kill));
        // The game is stopped before its data is deleted, so each round starts as a new player and
        // no purchase carries over from the round before.
        Stop();
        std::filesystem::remove_all(data);
        if (!Start({.drawing = true}))
            GTEST_SKIP() << "no off-screen GLES context";
        ASSERT_TRUE(AcceptConsent()) << startup->Failure().value_or("");
        ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
        const double gems = Gems();
        ASSERT_TRUE(TapGemPack()) << startup->Failure().value_or("");
        // The expected number of charges, which is also the number of packs expected in the
        // balance.
        std::size_t charged = 0;
        if (kill != Kill::PanelOpen) {
            host->Tap(StorePanel + "/Window/Buy");
            ASSERT_TRUE(Until([&] { return Shown<game::GetRewardsScreen>(); }))
                << startup->Failure().value_or("");
            charged = 1;
            // Checked while the popup is still up: confirmation must not wait for the tap on
            // Collect, or a kill at this point would leave the purchase pending.
            EXPECT_TRUE(Store().Pending().empty()) << "confirmed once the grant was saved";
            if (kill == Kill::Finished) {
                ASSERT_TRUE(TapWhenThere("UiRoot/GetRewards/Collect"));
                ASSERT_TRUE(Until([&] { return Gone("UiRoot/GetRewards"); }));
            }
        }
        // The data folder is kept this time, so the restarted game has to find the balance and the
        // store's charges from before.
        ASSERT_TRUE(Restart({.drawing = true}));
        ASSERT_TRUE(InShop()) << startup->Failure().value_or("");
        host->Step(30);
        RestoreFromSettings();
        // The second restore shows that restoring is repeatable: a pack handed out again would
        // raise the balance checked below.
        RestoreFromSettings();
        // With 10 gems at the start, a kill at the open panel must leave 10 + 50 * 0 = 10, and the
        // two later kills 10 + 50 * 1 = 60.
        EXPECT_EQ(Gems(), gems + 50.0 * static_cast<double>(charged));
        EXPECT_EQ(Store().Charged().size(), charged);
        EXPECT_TRUE(Store().Pending().empty());
        EXPECT_FALSE(startup->Failure());
    }
}

TEST_F(PurchaseStoreTest, CancellingInThePanelChargesAndGrantsNothing) {
    if (!Start({.drawing = true}))
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AcceptConsent()) << startup->Failure().value_or("");
    ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
    const double gems = Gems();
    ASSERT_TRUE(TapGemPack());
    EXPECT_TRUE(Showing("UiRoot/InAppBlocker")) << "the overlay takes taps while the store asks";
    host->Tap(StorePanel + "/Window/Cancel");
    ASSERT_TRUE(Until([&] { return !Showing(StorePanel); }));
    // Together with the two checks below this brackets the overlay's life: still up 30 steps after
    // the panel was seen gone, and away within 60 more.
    host->Step(30);
    EXPECT_TRUE(Showing("UiRoot/InAppBlocker")) << "the overlay stays a moment after the answer";
    EXPECT_TRUE(Until([&] { return !Showing("UiRoot/InAppBlocker"); }, 60)) << "and goes a second later";
    EXPECT_TRUE(Shown<game::BankScreen>()) << "the bank still takes taps";
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(Store().Charged().empty());
}

// Not a check of pixels: the two desktop panels in both languages, at 4:3 and at 20:9, into shots/.
TEST_F(PurchaseStoreTest, ShotsOfTheStoreAndVideoPanels) {
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{2000, 900}}) {
        Stop();
        std::filesystem::remove_all(data);
        if (!Start({.width = width, .height = height, .drawing = true}))
            GTEST_SKIP() << "no off-screen GLES context";
        ASSERT_TRUE(AcceptConsent()) << startup->Failure().value_or("");
        ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
        // Both languages share one run, so each pass has to close the bank and both panels again
        // for the next one to start from the hub.
        for (const std::string language : {"English", "Russian"}) {
            App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
            host->Step(2);
            // Builds names such as store_panel_En_1024x768.png, so no size or language overwrites
            // another's picture.
            const auto shot = [&](const std::string& what) {
                host->SaveScreenshot((shots / (what + "_" + language.substr(0, 2) + "_" +
                                               std::to_string(width) + "x" + std::to_string(height) + ".png"))
                                         .string());
            };
            ASSERT_TRUE(TapGemPack());
            host->Step(10);
            shot("store_panel");
            host->Tap(StorePanel + "/Window/Cancel");
            // Waiting for the panel alone is not enough: the overlay outlasts it and would take
            // the tap on the bank's Close.
            ASSERT_TRUE(Until([&] { return !Showing(StorePanel) && !Showing("UiRoot/InAppBlocker"); }, 180));
            host->Tap("UiRoot/Bank/Window/Close");
            ASSERT_TRUE(Until([&] { return Gone("UiRoot/Bank"); }));

            auto ads = App().Resolve<game::IAdsController>();
            // The task is kept rather than waited on, because the game only moves on when the test
            // steps it. Its outcome is read after the panel has closed.
            auto showing = ads->ShowAdAsync();
            ASSERT_TRUE(Until([&] { return Showing(VideoPanel); }));
            host->Step(30);
            shot("video_panel");
            host->Tap(VideoPanel + "/Window/Close");
            ASSERT_TRUE(Until([&] { return !Showing(VideoPanel); }));
            EXPECT_TRUE(showing.IsCanceled());
        }
    }
}

} // namespace

namespace {

// Adds nothing to the fixture; it gives the video test a suite name of its own with the same
// helpers.
class PurchaseVideoTest : public PurchaseStoreTest {};

TEST_F(PurchaseVideoTest, AVideoClosedEarlyOrFailingGrantsNothingAndGivesSoundAndTapsBack) {
    if (!Start({.drawing = true}))
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AcceptConsent()) << startup->Failure().value_or("");
    ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
    auto& audio = host->App().Audio();
    auto finance = App().Resolve<game::IFinanceProcessor>();
    auto& video = *App().Resolve<game::DesktopVideoService>();
    // Both rounds run in one game without a restart, so sound left muted or taps left blocked by
    // the first would also upset the second.
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "fails to display" : "closed early");
        const double gems = Gems();
        // Set before the payment starts, so that the video it asks for meets this outcome.
        if (failing)
            video.Script().outcomes = {game::VideoOutcome::DisplayFails};
        auto paying = finance->ProcessAsync(std::make_shared<game::RewardedVideoPrice>("AdAdditionalHeart"));
        // Only the video closed early is waited for on its panel; the failing one has no panel to
        // tap and should end by itself.
        if (!failing) {
            ASSERT_TRUE(Until([&] { return Showing(VideoPanel); }));
            EXPECT_TRUE(audio.Muted()) << "silent while it plays";
            host->Step(60);
            host->Tap(VideoPanel + "/Window/Close");
        }
        // A canceled payment counts as completed too, so this wait ends for both outcomes and the
        // next line tells them apart.
        ASSERT_TRUE(Until([&] { return paying.IsCompleted(); }));
        EXPECT_TRUE(paying.IsCanceled());
        EXPECT_FALSE(audio.Muted());
        EXPECT_FALSE(audio.Paused());
        // The count is not reset between rounds, so zero after the second covers both videos.
        EXPECT_EQ(Game().GetInt<game::CShowedAdsCount>(), 0);
        EXPECT_EQ(Gems(), gems);
        // Taps reach the shop again.
        ASSERT_TRUE(TapWhenThere(Panel + "/Hard/Add"));
        ASSERT_TRUE(Until([&] { return Shown<game::BankScreen>(); }));
        ASSERT_TRUE(TapWhenThere("UiRoot/Bank/Window/Close"));
        ASSERT_TRUE(Until([&] { return Gone("UiRoot/Bank"); }));
    }
}

} // namespace
