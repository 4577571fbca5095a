// Renders the location's hub, the upgrade shop and the delivery popup in both languages at 16:9, 20:9
// and 4:3 for a look: the hub the location shows on entry, and the shop and the popup opened over it,
// with extra upgrade entities of the active location at several levels.
#include "engine/device/trusted_clock.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/screens/upgrade_shop_views.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "play_fixture.hpp"
#include "runtime/log.hpp"
#include "test_paths.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace {

class LocationScreensPlayTest : public play::PlayFixture {
protected:
    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }

    /// Upgrade entities at several levels, one of them on its way, one locked.
    void Prepare() {
        auto& data = *App().Resolve<game::IGameData>();
        const auto& location = data.Get<game::LocationModel>(app::DbEntityId("Location01"));
        const auto now = App().Resolve<engine::ITrustedClock>()->UtcNow();
        int i = 0;
        for (const auto* model : location.Upgrades) {
            auto& e = Game().CreateEntity();
            e.Set<game::CUpgrade>(model);
            e.Set<game::CUpgradeLvl>(std::min(i % 4, model->MaxLevel()));
            if (i == 1) {
                e.Set<game::CDelivery>(2);
                auto& timer = e.Add<game::CGlobalTimer>();
                timer.Start = now;
                timer.End = now.AddSeconds(95);
                e.CommitChanges<game::CGlobalTimer>();
            }
            if (i == 5)
                e.Add<game::CUpgradeLocked>();
            ++i;
        }
        Game().Set<game::CCurrentMissionIndex>(4);
        Game().Set<game::CAvailableShowViews>(static_cast<game::TutorialViewType>(1023));
    }
    void Shot(const std::string& what, const std::string& language, int width) {
        const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
        std::filesystem::create_directories(shots);
        host->SaveScreenshot(
            (shots / (what + "_" + language.substr(0, 2) + "_" + std::to_string(width) + "x720.png"))
                .string());
    }

    runtime::LogCapture log;
};

TEST_F(LocationScreensPlayTest, ShotsOfTheHubTheShopAndTheDeliveryPopup) {
    for (const int width : {1280, 1600, 960}) {
        Stop();
        std::filesystem::remove_all(data);
        if (!Start({.width = width, .height = 720}))
            GTEST_SKIP() << "no off-screen GLES context";
        ASSERT_TRUE(AcceptConsent()) << startup->Failure().value_or("");
        ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
        host->Step(120);
        Prepare();
        const auto& data = *App().Resolve<game::IGameData>();
        const auto& location = data.Get<game::LocationModel>(app::DbEntityId("Location01"));
        // The location shows the hub itself; it stays on top through the changes above.
        ASSERT_TRUE(Until([&] { return Shown<game::LocationScreen>(); })) << startup->Failure().value_or("");
        // Every flag is set, so the side strip of offers stands with the hub, ready for its badges.
        const auto* offers = host->GetWorld().Find("UiRoot/OffersSide/Root");
        ASSERT_TRUE(offers);
        EXPECT_TRUE(offers->ActiveInHierarchy());
        for (const std::string language : {"English", "Russian"}) {
            App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
            host->Step(30);
            Shot("hub", language, width);
            for (const auto filter : {game::UpgradeShopFilter::None, game::UpgradeShopFilter::DeliveryOnly}) {
                (void)ui::ScreenManagerExtensions::ShowAsync<game::UpgradeScreen>(
                    Screens(), std::make_shared<game::UpgradeScreen::Args>(filter));
                ASSERT_TRUE(Until([&] { return Shown<game::UpgradeScreen>(); }))
                    << startup->Failure().value_or("");
                host->Step(60);
                if (filter == game::UpgradeShopFilter::None) {
                    // The shop opens on the buckets' time, whose quicker levels take fractions of a
                    // second: the bar reads them as they are, not as whole numbers.
                    std::string reads;
                    for (auto* bar :
                         host->GetWorld().FindObjectsOfType<game::UpgradeProgressBar2Widget>(false))
                        if (bar->Owner().ActiveInHierarchy())
                            reads = bar->_bar->_minValue->Text() + " > " + bar->_bar->_maxValue->Text();
                    EXPECT_EQ(reads, "0.8 > 0.6");
                }
                Shot(filter == game::UpgradeShopFilter::None ? "upgrades" : "upgrades_delivery", language,
                     width);
                (void)ui::ScreenManagerExtensions::HideAsync<game::UpgradeScreen>(Screens());
                ASSERT_TRUE(Until([&] { return Gone("UiRoot/UpgradeShop"); }));
            }
            (void)ui::ScreenManagerExtensions::ShowAsync<game::DeliveredOrderScreen>(
                Screens(), std::make_shared<game::DeliveredOrderScreen::Args>(location.Upgrades.front(), 2));
            ASSERT_TRUE(Until([&] { return Shown<game::DeliveredOrderScreen>(); }));
            host->Step(200);
            Shot("delivered", language, width);
            host->Tap("UiRoot/DeliveredOrder/Window/Close");
            ASSERT_TRUE(Until([&] { return Gone("UiRoot/DeliveredOrder"); }));
        }
    }
    for (const auto& record : log.Records())
        EXPECT_NE(record.level, runtime::LogLevel::Error) << record.text;
    EXPECT_FALSE(startup->Failure());
}

} // namespace
