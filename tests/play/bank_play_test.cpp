// The bank in the running game, through a player's taps: the currency panel over the shop opens it, a
// coin pack bought with gems is granted through the reward popup, and the balances outlive a restart.
// A second run renders the shop, the bank, the item info and the reward popup for a look.
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/item_info_screen.hpp"
#include "game/economy/popups/get_rewards_screen.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "play_fixture.hpp"
#include "test_paths.hpp"

namespace {

using game::GameResourceId;
namespace Res = game::CGameResourcesExtensions;

// Drives the bank by tapping scene objects by path and waiting, after each tap that changes the
// screen, until the expected screen is shown or the old one is gone. The first test compares
// balances before and after a purchase, then again after a restart on the same data. The second
// walks a similar route once per screen size and language, saving a picture at each stop. Both
// need consent and the tutorial behind them before the currency panel is used.
const std::string Panel = "UiRoot/CurrencyPanel";
// Ends at the parent of the packs, so a pack's name and its button complete it, as in
// "/Bank04/Buy".
const std::string PackItems = "UiRoot/Bank/Window/Scroll/Viewport/Content/SectionPack/Items";

class BankPlayTest : public play::PlayFixture {
protected:
    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }
    double Balance(GameResourceId id) { return Res::Get(Game(), id); }
    bool LoaderVisible() { return App().Resolve<game::LoaderController>()->LoaderVisible(); }
};

TEST_F(BankPlayTest, CoinsBoughtWithGemsThroughTapsAreKeptOverARestart) {
    if (!Start())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AcceptConsent()) << startup->Failure().value_or("");
    ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
    // Read after the tutorial, so the checks hold for whatever a new profile owns by then: with
    // 100 coins and 30 gems here, they expect 600 and 20.
    const double soft = Balance(GameResourceId::SoftCurrency);
    const double hard = Balance(GameResourceId::HardCurrency);

    host->Tap(Panel + "/Soft/Add");
    ASSERT_TRUE(Until([&] { return Shown<game::BankScreen>(); })) << startup->Failure().value_or("");
    // Bank04: 500 coins for 10 gems.
    host->Tap(PackItems + "/Bank04/Buy");
    ASSERT_TRUE(Until([&] { return Shown<game::GetRewardsScreen>(); })) << startup->Failure().value_or("");
    ASSERT_TRUE(TapWhenThere("UiRoot/GetRewards/Collect"));
    // Waits for both, so the balances are read only once the popup is gone and the bank is back.
    ASSERT_TRUE(Until([&] { return Shown<game::BankScreen>() && Gone("UiRoot/GetRewards"); }));
    EXPECT_EQ(Balance(GameResourceId::SoftCurrency), soft + 500);
    EXPECT_EQ(Balance(GameResourceId::HardCurrency), hard - 10);

    host->Tap("UiRoot/Bank/Window/Close");
    ASSERT_TRUE(Until([&] { return Gone("UiRoot/Bank"); }));
    // The restart has to come after the save, since the balances checked below are those the new
    // run loads.
    ASSERT_TRUE(Autosaved());

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(InShop()) << startup->Failure().value_or("");
    // The consent given in the first run must have been kept, or its screen would come up again.
    EXPECT_FALSE(Shown<game::GDPRScreen>());
    // The same numbers as before the restart: a pack lost or granted a second time would both show
    // here.
    EXPECT_EQ(Balance(GameResourceId::SoftCurrency), soft + 500);
    EXPECT_EQ(Balance(GameResourceId::HardCurrency), hard - 10);
    EXPECT_FALSE(startup->Failure());
}

// Not a check of pixels: renders what a player sees of the bank, in both languages and at a narrow and
// a wide screen, into shots/ beside the content, for a person to look at.
TEST_F(BankPlayTest, ShotsOfTheShopTheBankAndItsPopups) {
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        // The running game is stopped before its data folder is deleted, so it cannot write into
        // the folder afterwards. Without the deletion the second size would begin from the first
        // one's profile, with no consent to accept.
        Stop();
        std::filesystem::remove_all(data); // a first start at each size
        if (!Start({.width = width, .height = height}))
            GTEST_SKIP() << "no off-screen GLES context";
        ASSERT_TRUE(AcceptConsent()) << startup->Failure().value_or("");
        ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
        // Both languages share one running game, so each pass has to close the bank again for the
        // next to begin at the shop. The purchases add up too: one pack per language costs 20 gems
        // at each size, which the profile must be able to pay.
        for (const std::string language : {"English", "Russian"}) {
            App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
            host->Step(2);
            // Builds names such as shop_En_1280x720.png, so no size or language overwrites
            // another's picture.
            const auto shot = [&](const std::string& what) {
                host->SaveScreenshot((shots / (what + "_" + language.substr(0, 2) + "_" +
                                               std::to_string(width) + "x" + std::to_string(height) + ".png"))
                                         .string());
            };
            shot("shop");
            host->Tap(Panel + "/Soft/Add");
            ASSERT_TRUE(Until([&] { return Shown<game::BankScreen>(); })) << startup->Failure().value_or("");
            // Shown may already hold while the window is still settling, so some steps pass before
            // the picture.
            host->Step(30);
            shot("bank_pack");
            host->Tap("UiRoot/Bank/Window/Close");
            ASSERT_TRUE(Until([&] { return Gone("UiRoot/Bank"); }));
            host->Tap(Panel + "/Hard/Add");
            ASSERT_TRUE(Until([&] { return Shown<game::BankScreen>(); }));
            host->Step(30);
            shot("bank_hard");
            // Opened by a call instead of a tap, with a reward made up for the picture, while the
            // bank stays open beneath it.
            game::ItemInfoScreen::ShowForReward(
                Screens(), *App().Resolve<game::IGameData>(),
                std::make_shared<game::PlayerInfinityLivesReward>(7200.0f, "Icon_Lives_Infinity"),
                App().Resolve<engine::Localization>().get());
            ASSERT_TRUE(Until([&] { return Shown<game::ItemInfoScreen>(); }));
            host->Step(30);
            shot("item_info");
            host->Tap("UiRoot/ItemInfo/Window/Close");
            // The bank's close button is tapped next, so the info window over it has to be gone
            // first.
            ASSERT_TRUE(Until([&] { return Shown<game::BankScreen>() && Gone("UiRoot/ItemInfo"); }));
            host->Tap("UiRoot/Bank/Window/Close");
            ASSERT_TRUE(Until([&] { return Gone("UiRoot/Bank"); }));
            host->Tap(Panel + "/Soft/Add");
            ASSERT_TRUE(Until([&] { return Shown<game::BankScreen>(); }));
            host->Tap(PackItems + "/Bank04/Buy");
            ASSERT_TRUE(Until([&] { return Shown<game::GetRewardsScreen>(); }));
            host->Step(60);
            shot("reward");
            ASSERT_TRUE(TapWhenThere("UiRoot/GetRewards/Collect"));
            ASSERT_TRUE(Until([&] { return Shown<game::BankScreen>() && Gone("UiRoot/GetRewards"); }));
            host->Tap("UiRoot/Bank/Window/Close");
            // Leaves only the shop on screen, as the next language's first picture expects.
            ASSERT_TRUE(Until([&] { return Gone("UiRoot/Bank"); }));
        }
    }
    EXPECT_FALSE(startup->Failure());
}

} // namespace
