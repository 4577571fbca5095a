#include "runtime/log.hpp"
#include "screen_fixture.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

namespace SM = ScreenManagerExtensions;

// A close tapped twice while the popup still comes in: it goes once, and quietly.
TEST(PopupFlow, AClosePressedTwiceWhileThePopupComesInClosesItOnce) {
    ScreenScene s;
    UIPopupView& view = s.AddPopup("Shop", {100, 100});
    auto shop = s.AddScreen<ShopPopup>(view);
    runtime::LogCapture log;
    (void)SM::ShowAsync<ShopPopup>(s.manager);
    ASSERT_EQ(shop->State(), ScreenState::Showing);
    shop->GoBack();
    shop->GoBack();
    s.Frames(60);
    EXPECT_EQ(s.manager.ToString(), "[stack=]");
    EXPECT_EQ(shop->State(), ScreenState::Hidden);
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Error, ""));
}

// Two popups stacked, opened and closed by clicks that go through the device input and the event
// system, with the game's time stopped, then closed by the back key one press at a time.
TEST(PopupFlow, StacksTwoPopupsClicksThroughInputAndClosesThemWithTheBackKey) {
    ScreenScene s;
    s.world.GetTime().timeScale = 0; // a modal window stops game time; the interface runs on
    UIPopupView& shopView = s.AddPopup("Shop", {100, 100});
    UIPopupView& confirmView = s.AddPopup("Confirm", {300, 100});
    auto shop = s.AddScreen<ShopPopup>(shopView);
    auto confirm = s.AddScreen<ConfirmPopup>(confirmView);
    engine::Button& more = s.AddButton("More", shopView.GetTransform(), {640, 360});
    auto opener = more.onClick.Subscribe([&] { (void)SM::ShowAsync<ConfirmPopup>(s.manager); });

    auto shown = SM::ShowAsync<ShopPopup>(s.manager);
    EXPECT_TRUE(SM::IsOnTop<ShopPopup>(s.manager)); // pushed inside the call
    EXPECT_EQ(shop->State(), ScreenState::Showing);
    s.Frames(30);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(shop->State(), ScreenState::Visible);

    const auto tap = [&](engine::Vector2 at) {
        s.input.Tap(0, at);
        s.Frames(2);
    };
    tap({640, 360}); // "More" opens the second popup over the first
    s.Frames(30);
    EXPECT_EQ(s.manager.ToString(), "[stack=ShopPopup,ConfirmPopup]");
    EXPECT_EQ(confirm->State(), ScreenState::Visible);

    tap({300, 100}); // its close button goes back
    EXPECT_EQ(s.manager.ToString(), "[stack=ShopPopup]");
    s.Frames(30);
    EXPECT_EQ(confirm->State(), ScreenState::Hidden);
    EXPECT_FALSE(confirmView.Owner().ActiveSelf());

    tap({640, 360});
    s.Frames(30);
    ASSERT_EQ(s.manager.Stack().size(), 2u);

    s.PressBack(); // one press closes one popup, even though the next one is Visible too
    s.Frames(3);
    EXPECT_EQ(s.manager.ToString(), "[stack=ShopPopup]");
    s.Frames(30);
    s.PressBack();
    s.Frames(30);
    EXPECT_EQ(s.manager.ToString(), "[stack=]");
    EXPECT_EQ(shop->State(), ScreenState::Hidden);
    EXPECT_FALSE(shopView.Owner().ActiveSelf());
    EXPECT_FALSE(confirmView.Owner().ActiveSelf());
    EXPECT_EQ(s.world.GetTime().time, 0.0); // nothing ran on game time
}

TEST(PopupFlow, BackKeyWaitsForAShowingScreenAndNeedsAPredicate) {
    ScreenScene s;
    UIPopupView& view = s.AddPopup("Shop", {100, 100});
    auto shop = s.AddScreen<ShopPopup>(view);
    (void)SM::ShowAsync<ShopPopup>(s.manager);
    s.PressBack();
    s.Frame(); // still Showing: the press is lost
    EXPECT_TRUE(SM::IsOnTop<ShopPopup>(s.manager));
    s.Frames(30);
    s.manager.SetCanGoBack({});
    s.PressBack();
    s.Frame();
    EXPECT_TRUE(SM::IsOnTop<ShopPopup>(s.manager));
    s.manager.SetCanGoBack([] { return false; });
    s.PressBack();
    s.Frame();
    EXPECT_TRUE(SM::IsOnTop<ShopPopup>(s.manager));
    s.manager.SetCanGoBack([] { return true; });
    s.PressBack();
    s.Frame();
    EXPECT_FALSE(SM::IsInStack<ShopPopup>(s.manager));
}

// The container lets go of a screen (and its view object is destroyed) while its show animation runs:
// the stack and the running show keep the screen alive, the destroyed view releases the wait.
TEST(PopupFlow, AScreenDisposedInTheMiddleOfItsShowEndsCleanly) {
    ScreenScene s;
    UIPopupView& view = s.AddPopup("Shop", {100, 100});
    auto shop = s.AddScreen<ShopPopup>(view);
    auto shown = SM::ShowAsync<ShopPopup>(s.manager);
    s.Frames(3);
    ASSERT_FALSE(shown.IsCompleted());
    shop->Dispose();
    shop.reset();
    s.world.Destroy(view.Owner());
    s.Frames(2);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    ASSERT_EQ(s.manager.Stack().size(), 1u);
    EXPECT_EQ(s.manager.TopScreen()->State(), ScreenState::Visible);

    runtime::LogCapture log;
    (void)SM::HideAsync<ShopPopup>(s.manager); // unregistered: the manager no longer finds it
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "Cannot find screen of type 'Tests.Screens.ShopPopup'"));
    auto all = SM::HideAllScreensAsync<ShopPopup>(s.manager); // ends instead of looping for ever
    EXPECT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(s.manager.Stack().size(), 1u);
}

} // namespace
} // namespace ui::testing
