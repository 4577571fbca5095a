// The coins-for-a-video offer in the running game, by taps only: its badge comes to the hub once the
// tutorial is over, its window shows the video panel, a video closed early leaves the window open and
// gives nothing, and one watched to the end pays the coins, closes the window and takes the badge away
// until the offer's cooldown has run. A second test renders the window for a look.
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/popups/get_rewards_screen.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/monetization/api/offer_screen.hpp"
#include "game/monetization/offers/offer_window.hpp"
#include "play_fixture.hpp"
#include "test_paths.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"
#include "ui/controls/ui_button.hpp"

#include <algorithm>

namespace {

using game::GameResourceId;
namespace Res = game::CGameResourcesExtensions;

constexpr double VideoCoins = 250; // the reward of the video offer, Bank10
const std::string Badge = "UiRoot/OffersSide/Root/OfferBadge";
const std::string VideoClose = "UiRoot/VideoPanel/Panel/Window/Close";

class VideoOfferPlayTest : public play::PlayFixture {
protected:
    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }
    double Soft() { return Res::Get(Game(), GameResourceId::SoftCurrency); }
    bool Showing(const std::string& path) {
        auto* object = host->GetWorld().Find(path);
        return object && object->ActiveInHierarchy();
    }
    bool Active(const char* id) {
        const auto* active = Game().Get<game::CActiveBankItems>();
        return active && std::any_of(active->Value.begin(), active->Value.end(),
                                     [&](const auto* item) { return item->_id.ToString() == id; });
    }
    /// The video panel of the open offer window; null while there is none.
    game::VideoBonusPanelWidget* Panel() {
        for (auto* panel : host->GetWorld().FindObjectsOfType<game::VideoBonusPanelWidget>(false))
            if (panel->Owner().ActiveInHierarchy())
                return panel;
        return nullptr;
    }
    /// Opens the offer from its badge and waits until its watch button takes taps.
    bool OpenFromBadge() {
        return TapWhenThere(Badge + "/Button", 600) &&
               Until([&] { return Shown<game::OfferScreen>(); }, 300) &&
               Until([&] { return Panel() && Panel()->_btBuyVideo->Interactable(); }, 300);
    }
    std::string WatchButton() {
        const std::string path = toolkit::SceneObjectExtensions::GetFullPath(Panel()->_btBuyVideo.Get());
        return path.starts_with('/') ? path.substr(1) : path;
    }

    runtime::LogCapture log;
};

TEST_F(VideoOfferPlayTest, MetOnTheHubAfterTheTutorialAndBoughtByWatchingAVideo) {
    if (!Start({.drawing = true}))
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AcceptConsent()) << startup->Failure().value_or("");
    ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
    ASSERT_TRUE(Until([&] { return Showing(Badge); }, 600))
        << "the end of the tutorial unlocks the video offer";
    const double coins = Soft();

    // The window shows the reward's amount and the price as the watch button's text.
    ASSERT_TRUE(OpenFromBadge()) << startup->Failure().value_or("");
    EXPECT_NE(Panel()->_txtAmount->Text().find("250"), std::string::npos) << Panel()->_txtAmount->Text();
    EXPECT_NE(Panel()->_btBuyVideo->_lbTitle->Text().find("Watch"), std::string::npos);

    // Closed before its end, the video pays nothing and the offer stays open.
    host->Tap(WatchButton());
    ASSERT_TRUE(TapWhenThere(VideoClose));
    ASSERT_TRUE(Until([&] { return !Showing("UiRoot/VideoPanel/Panel"); }));
    host->Step(30);
    EXPECT_TRUE(Shown<game::OfferScreen>());
    EXPECT_EQ(Soft(), coins);

    // Watched to its end (five seconds), it pays the coins; the window closes after the reward popup.
    ASSERT_TRUE(Until([&] { return Panel() && Panel()->_btBuyVideo->Interactable(); }, 300));
    host->Tap(WatchButton());
    ASSERT_TRUE(Until([&] { return Showing("UiRoot/VideoPanel/Panel"); }));
    ASSERT_TRUE(Until([&] { return Shown<game::GetRewardsScreen>(); }, 900))
        << startup->Failure().value_or("");
    EXPECT_EQ(Soft(), coins + VideoCoins);
    ASSERT_TRUE(TapWhenThere("UiRoot/GetRewards/Collect"));
    ASSERT_TRUE(Until([&] { return Shown<game::LocationScreen>(); }, 300)) << startup->Failure().value_or("");
    EXPECT_FALSE(ui::ScreenManagerExtensions::IsInStack<game::OfferScreen>(Screens()));

    // Bought, the offer rests for its cooldown: out of the active items, its badge gone.
    EXPECT_TRUE(Until([&] { return !Active("Bank10") && !Showing(Badge); }, 120));
    EXPECT_EQ(Soft(), coins + VideoCoins);
    EXPECT_EQ(play::RunErrors(log), "");
    EXPECT_FALSE(startup->Failure());
}

// Not a check of pixels: the video offer's window in both languages at 4:3, 16:9 and 20:9, into shots/
// beside the content.
TEST_F(VideoOfferPlayTest, ShotsOfTheVideoOfferWindow) {
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Stop();
        std::filesystem::remove_all(data);
        if (!Start({.width = width, .height = height, .drawing = true}))
            GTEST_SKIP() << "no off-screen GLES context";
        ASSERT_TRUE(AcceptConsent());
        ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
        for (const std::string language : {"English", "Russian"}) {
            // The price label is written into the button when the window opens: open it in the language.
            App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
            ASSERT_TRUE(OpenFromBadge()) << startup->Failure().value_or("");
            host->Step(40);
            host->SaveScreenshot((shots / ("video_offer_" + language.substr(0, 2) + "_" +
                                           std::to_string(width) + "x" + std::to_string(height) + ".png"))
                                     .string());
            ASSERT_TRUE(TapWhenThere("UiRoot/OfferWindow/Window/Close"));
            ASSERT_TRUE(
                Until([&] { return Shown<game::LocationScreen>() && Gone("UiRoot/OfferWindow"); }, 300));
        }
        EXPECT_FALSE(startup->Failure());
    }
}

} // namespace
