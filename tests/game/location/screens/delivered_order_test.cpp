// The delivered-order popup's reveal: it runs on real time while the game's time stands still, and
// only its end lets input through the delivery lock and enables closing. Hiding during the reveal
// cancels it for good; the next show has a reveal of its own.
#include "engine/widgets/localized_label.hpp"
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
        view->_description = &Ui("Text", &root).AddComponent<engine::LocalizedLabel>();
        lock = &Ui("Lock").AddComponent<game::LockScreenView>();
        lock->Lock(game::ScreenLockerId("UpgradeDeliverySystem"));
        auto& balloons = MakeUpgradeModel("balloons_time", 3, 30);
        balloons._nameTerm = "Upgrades/balloons_time/Title";
        model = &balloons;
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

// The line under the box says which upgrade came, and at which level; one without a name gets the
// plain line, not a hole.
TEST_F(DeliveredOrderTest, ItNamesTheUpgradeAndTheLevelThatArrived) {
    auto shown = mediator->ShowAsync(model, 2, [] {});
    Frames(2);
    EXPECT_EQ(view->_description->Term(), game::DeliveredOrderMediator::NamedTerm);
    EXPECT_EQ(view->_description->Arguments(),
              (std::vector<std::string>{"Upgrades/balloons_time/Title", "2"}));
    auto hidden = mediator->HideAsync();
    Frames(2);
    auto& nameless = MakeUpgradeModel("counter", 3, 30);
    auto again = mediator->ShowAsync(&nameless, 3, [] {});
    Frames(2);
    EXPECT_EQ(view->_description->Term(), game::DeliveredOrderMediator::PlainTerm);
    EXPECT_TRUE(view->_description->Arguments().empty());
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
