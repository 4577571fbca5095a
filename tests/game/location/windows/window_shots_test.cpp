// Not a check of pixels: renders every location window and the booster purchase popup at a common, a
// wide and a narrow screen in both languages, into shots/ beside the content, for a person to look at.
#include "game/location/windows/boosters_info_window.hpp"
#include "game/location/windows/buy_hearts_window.hpp"
#include "game/location/windows/change_location_window.hpp"
#include "game/location/windows/settings_window.hpp"
#include "game/mission_view/booster_purchase/booster_purchase_window.hpp"
#include "game/shell/api/booster_models.hpp"
#include "windows_fixture.hpp"

namespace windows_test {
namespace {

// Restarts the game at each screen size and walks through the windows once per language, saving
// one picture for each. The fixture's Open binds the windows over test services; the test then
// sets a mission, an unlocked location and the resource amounts before anything is shown. Each
// window is hidden again before the next opens, so pictures do not overlap. A window that fails to
// open fails the test, while the look of the pictures is not compared with anything.
class WindowShotsTest : public WindowsTest {};

TEST_F(WindowShotsTest, EveryWindowInBothLanguagesAtThreeWidths) {
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1600, 720}, std::pair{960, 720}}) {
        // The running game ends before its data directory is deleted, so nothing saved at one size
        // reaches the next start, where Open waits for the consent screen again.
        Stop();
        std::filesystem::remove_all(data);
        if (!Open({.width = width, .height = height}))
            GTEST_SKIP() << "no off-screen GLES context";
        EnableBoosterTags();
        locations->mission = Data().Get<game::LocationModel>(app::DbEntityId("Location01")).Missions.at(0);
        locations->unlocked.insert("Location02");
        SetAmount("MissionIncomeBoost", 2);
        SetAmount("Lives", 0);
        auto& texts = *App().Resolve<engine::Localization>();
        for (const std::string language : {"English", "Russian"}) {
            texts.SetCurrentLanguage(language);
            // The screen type travels as an empty type_identity value. A failed ASSERT_TRUE in
            // here leaves the lambda alone, so the remaining windows are still tried.
            const auto show = [&](auto screen, const std::string& name) {
                using Screen = typename decltype(screen)::type;
                ASSERT_TRUE(Open<Screen>()) << name;
                host->Step(40);
                Shot(name);
                (void)ui::ScreenManagerExtensions::HideAsync<Screen>(Screens());
                host->Step(30);
            };
            show(std::type_identity<game::BeforeMissionBriefingScreen>{}, "briefing");
            show(std::type_identity<game::BoostersInfoScreen>{}, "boosters_info");
            show(std::type_identity<game::BuyHeartsScreen>{}, "buy_hearts");
            show(std::type_identity<game::SettingsScreen>{}, "settings");
            show(std::type_identity<game::ChangeLocationScreen>{}, "change_location");
            // This popup needs a booster model in its arguments, which show has no way to pass.
            auto args = std::make_shared<game::BuyBoosterOnMissionScreen::Args>();
            args->Model = &Data().Get<game::BoosterModel>(app::DbEntityId("CloseAllOrders"));
            (void)ui::ScreenManagerExtensions::ShowAsync<game::BuyBoosterOnMissionScreen>(Screens(), args);
            ASSERT_TRUE(Until([&] { return Shown<game::BuyBoosterOnMissionScreen>(); }));
            host->Step(40);
            Shot("buy_booster");
            (void)ui::ScreenManagerExtensions::HideAsync<game::BuyBoosterOnMissionScreen>(Screens());
            host->Step(30);
        }
        texts.SetCurrentLanguage("English");
    }
    EXPECT_FALSE(startup->Failure());
}

} // namespace
} // namespace windows_test
