// The delivered-order popup's reveal: it runs on real time while the game's time stands still, and
// only its end lets input through the delivery lock and enables closing. Hiding during the reveal
// cancels it for good; the next show has a reveal of its own.
#include "game/location/screens/delivered_order_mediator.hpp"
#include "game/location/screens/upgrade_shop_views.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "screens_fixture.hpp"

namespace screens_test {
namespace {

class DeliveredOrderTest : public ScreensTest {
protected:
    DeliveredOrderTest() {
        auto& root = Ui("DeliveredOrder");
        view = &Popup<game::DeliveredOrderView>(root);
        view->_item = &Ui("Item", &root);
        view->_itemTransform = view->_item->GetRectTransform();
        view->_openVfx = &Ui("Vfx", &root);
        view->_blurredBox = &Ui("Blur", &root);
        lock = &Ui("Lock").AddComponent<game::LockScreenView>();
        lock->Lock(game::ScreenLockerId("UpgradeDeliverySystem"));
        model = &MakeUpgradeModel("balloons_time", 3, 30);
        mediator = std::make_shared<game::DeliveredOrderMediator>(*view, nullptr, lock, frames);
    }
    ~DeliveredOrderTest() override { mediator.reset(); }

    bool Unlocked() const { return !lock->Unlockers().empty(); }

    game::DeliveredOrderView* view = nullptr;
    game::LockScreenView* lock = nullptr;
    const game::UpgradeModel* model = nullptr;
    std::shared_ptr<game::DeliveredOrderMediator> mediator;
};

TEST_F(DeliveredOrderTest, TheRevealEndsOnRealTimeAndOnlyThenLetsInputThrough) {
    int closes = 0;
    auto shown = mediator->ShowAsync(model, 2, [&] { ++closes; });
    Frames(2);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FALSE(view->CloseEnabled());
    EXPECT_FALSE(view->Item()->ActiveSelf());
    Frames(120); // two seconds
    EXPECT_TRUE(view->Item()->ActiveSelf());
    EXPECT_FALSE(Unlocked());
    EXPECT_FALSE(view->CloseEnabled());
    Frames(60);
    EXPECT_TRUE(Unlocked());
    EXPECT_TRUE(view->CloseEnabled());
    EXPECT_FALSE(lock->IsLocked());

    auto hidden = mediator->HideAsync();
    Frames(2);
    ASSERT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(Unlocked());
    EXPECT_TRUE(lock->IsLocked());
}

TEST_F(DeliveredOrderTest, HidingDuringTheRevealCancelsItAndTheNextShowRevealsAgain) {
    auto shown = mediator->ShowAsync(model, 1, [] {});
    Frames(60);
    auto hidden = mediator->HideAsync();
    Frames(300);
    ASSERT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(Unlocked());
    EXPECT_FALSE(view->CloseEnabled());
    EXPECT_FALSE(mediator->IsRevealing());

    auto again = mediator->ShowAsync(model, 2, [] {});
    Frames(200);
    EXPECT_TRUE(Unlocked());
    EXPECT_TRUE(view->CloseEnabled());
}

TEST_F(DeliveredOrderTest, DisposingDuringTheRevealUnlocksNothing) {
    auto shown = mediator->ShowAsync(model, 1, [] {});
    Frames(30);
    mediator->Dispose();
    Frames(300);
    EXPECT_FALSE(Unlocked());
    EXPECT_FALSE(view->CloseEnabled());
}

} // namespace
} // namespace screens_test
