// The in-mission booster purchase in the running game: time stands still while it is open, a purchase
// pays once and adds the pack, too few gems open the bank instead, and every way out restores time.
#include "../../location/windows/windows_fixture.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/label.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/mission_view/booster_purchase/booster_purchase_window.hpp"
#include "game/shell/api/booster_models.hpp"

namespace windows_test {
namespace {

const std::string Window = "UiRoot/BuyBooster/Window";

class BoosterPurchaseTest : public WindowsTest {
protected:
    /// CloseAllOrders: a pack of 3 for 25 gems.
    const game::BoosterModel& Booster() {
        return Data().Get<game::BoosterModel>(app::DbEntityId("CloseAllOrders"));
    }
    bool Show() {
        // As the heads-up display opens it: by the marker, with the booster.
        auto args = std::make_shared<game::BuyBoosterOnMissionArgs>(&Booster(), nullptr);
        _wait =
            ui::ScreenManagerExtensions::ShowAndWaitAsync<game::IBuyBoosterOnMissionScreen>(Screens(), args);
        return Until([&] { return Shown<game::BuyBoosterOnMissionScreen>(); });
    }
    bool Closed() {
        return Until([&] {
            return !ui::ScreenManagerExtensions::IsInStack<game::BuyBoosterOnMissionScreen>(Screens());
        });
    }
    float TimeScale() { return host->GetWorld().GetTime().timeScale; }
    /// The heads-up display's wait for the window to leave.
    runtime::Task<> _wait = runtime::Task<>::CompletedTask();
};

TEST_F(BoosterPurchaseTest, BuyingPaysOnceAddsThePackAndClosesWithTimeRunningAgain) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    SetAmount("Hard", 50);
    SetAmount("CloseAllOrders", 0);
    ASSERT_TRUE(Show());
    EXPECT_EQ(TimeScale(), 0);
    const auto& mediator = *Get<game::BuyBoosterOnMissionMediator>();
    ASSERT_TRUE(Until([&] { return mediator.BuyTitle().find('\n') != std::string::npos; }));
    EXPECT_EQ(mediator.BuyTitle().substr(0, 5), " Buy\n") << "the title keeps its leading space";
    EXPECT_EQ(Find(Window + "/Amount/Text")->GetComponent<engine::Label>()->Text(), "x3");

    host->Tap(Window + "/Buy");
    host->Tap(Window + "/Buy"); // a double tap pays once
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(Until([&] { return _wait.IsCompleted(); }));
    EXPECT_EQ(Amount("Hard"), 25);
    EXPECT_EQ(Amount("CloseAllOrders"), 3);
    host->Step(30);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(BoosterPurchaseTest, TooFewGemsOpenTheBankAndTheCloseChangesNothing) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    SetAmount("Hard", 20);
    SetAmount("CloseAllOrders", 0);
    ASSERT_TRUE(Show());
    host->Tap(Window + "/Buy");
    ASSERT_TRUE(Until([&] { return Shown<game::BankScreen>(); }));
    EXPECT_EQ(Amount("Hard"), 20);
    host->Tap("UiRoot/Bank/Window/Close");
    ASSERT_TRUE(Until([&] { return Shown<game::BuyBoosterOnMissionScreen>(); })) << "the popup stays";
    SetAmount("Hard", 60); // bought in the bank
    host->Step(30);        // the bank's fade-out
    EXPECT_EQ(Find(Window + "/Hard/Amount")->GetComponent<engine::Label>()->Text(), "60");

    host->Tap(Window + "/Close");
    ASSERT_TRUE(Closed());
    EXPECT_EQ(Amount("Hard"), 60);
    EXPECT_EQ(Amount("CloseAllOrders"), 0);
    EXPECT_EQ(TimeScale(), 1);
}

} // namespace
} // namespace windows_test
