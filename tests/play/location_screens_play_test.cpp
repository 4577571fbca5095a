// Renders the location's hub, the upgrade shop and the delivery popup in both languages at 16:9, 20:9
// and 4:3 for a look. Until the location's flow shows them itself, the screens get a container of
// their own under the location's, with the active location's upgrades as entities at several levels.
#include "engine/device/trusted_clock.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "game/location/screens/install_location_screens.hpp"
#include "game/location/screens/upgrade_shop_views.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/states/location_scope.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "play_fixture.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace {

/// The first location of the tables.
class TableLocation final : public game::ILocationsService {
public:
    explicit TableLocation(const game::LocationModel& model)
        : _model(model) {}
    bool LevelLoadCompleted() const override { return true; }
    runtime::Event<>& OnAfterLevelLoaded() override { return _loaded; }
    const game::LocationModel* Location() const override { return &_model; }
    game::LevelType GetLevelType() const override { return game::LevelType::Campaign; }
    const std::string& LocationId() const override { return _id; }
    std::string GetSceneName() const override { return _model.SceneName; }
    std::optional<std::string> GetActiveLocationId(game::LevelType) const override { return _id; }
    bool IsUnlocked(const app::DbEntityId&) override { return true; }
    void SwitchToLocation(const std::string&) override {}
    const game::MissionModel* GetCurrentMission() const override { return nullptr; }
    void UpdateAvailableLocations() override {}
    int CurrentMissionIndex() const override { return 4; }
    bool IsOnInfinityMission() const override { return false; }

private:
    const game::LocationModel& _model;
    runtime::Event<> _loaded;
    std::string _id = "Location01";
};

class NextLevels final : public game::IUpgradesController {
public:
    bool BeginUpgrade(ecs::Entity&, int) override { return false; }
    bool BeginUpgrade(const app::DbEntityId&, int) override { return false; }
    const game::UpgradeLevelModel* GetNextLevel(const ecs::Entity& upgrade) const override {
        const auto* model = upgrade.Get<game::CUpgrade>()->GetValue();
        const int next = upgrade.Get<game::CUpgradeLvl>(0) + (upgrade.Has<game::CDelivery>() ? 1 : 0) + 1;
        return next <= model->MaxLevel() ? &model->_levels[static_cast<std::size_t>(next - 1)] : nullptr;
    }
    bool IsMaxLvl() const override { return false; }
};

class LocationScreensPlayTest : public play::PlayFixture {
protected:
    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }

    /// The screens' container and the upgrade entities.
    void Prepare() {
        auto& data = *App().Resolve<game::IGameData>();
        const auto& location = data.Get<game::LocationModel>(app::DbEntityId("Location01"));
        screens = App().Resolve<game::LocationScope>()->Container().CreateChild();
        screens->Bind<game::ILocationsService>().FromInstance(std::make_shared<TableLocation>(location));
        screens->Bind<game::IUpgradesController>().FromInstance(std::make_shared<NextLevels>());
        game::InstallLocationScreenBindings(*screens);
        screens->Finish();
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

    std::unique_ptr<runtime::di::Container> screens;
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
        (void)ui::ScreenManagerExtensions::ShowAsync<game::LocationScreen>(Screens());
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
        screens->Dispose();
        screens.reset();
    }
    EXPECT_FALSE(startup->Failure());
}

} // namespace
