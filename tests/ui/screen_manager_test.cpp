/*
 * Drives the screen manager, popup views and animation presets through their less usual paths and
 * checks the stack, events, log and task results. The manager tests register a screen, show it by
 * class through the extensions and then read the stack or the events raised. Popups animate, so
 * frames have to be stepped before a show or an animated hide is complete; ArgsScreen finishes
 * inside the call. Faults are read from the returned task, while failed lookups and hides out of
 * order are read from a log capture.
 */
#include "runtime/log.hpp"
#include "screen_fixture.hpp"
#include "ui/screens/screen_manager_extensions.hpp"
#include "ui/views/ui_globals.hpp"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

namespace SM = ScreenManagerExtensions;

// Two levels of arguments, so that a ShopArgs can be handed to a screen declared for BaseArgs.
struct BaseArgs : IScreenArgs {};
struct ShopArgs : BaseArgs {};

/// Takes base arguments, so also the derived ones; shows with no animation.
class ArgsScreen final : public UIScreen<BaseArgs> {
public:
    ScreenStyle Style() const override { return ScreenStyle::Default; }
    std::shared_ptr<BaseArgs> received;

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<BaseArgs> args) override {
        received = std::move(args);
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<> HideAsync() override { return runtime::Task<>::CompletedTask(); }
};

TEST(ScreenManager, ArgumentsAreContravariantAndAWrongKindLeavesTheStackWithoutARemovedEvent) {
    ScreenScene s;
    s.registry->Module("Tests.Screens").Class<ArgsScreen>("Tests.Screens.ArgsScreen");
    s.registry->Module("Tests.Screens").Class<ShopArgs>("Tests.Screens.ShopArgs");
    auto screen = std::make_shared<ArgsScreen>();
    screen->SetScreenManager(s.manager);
    s.manager.Register(screen);
    s.manager.Register(screen); // once only
    int displayed = 0, removed = 0;
    auto c1 = s.manager.OnScreenDisplayed().Subscribe([&](IUIScreenBase&) { ++displayed; });
    auto c2 = s.manager.OnScreenRemoved().Subscribe([&](IUIScreenBase&) { ++removed; });

    auto args = std::make_shared<ShopArgs>();
    auto shown = SM::ShowAsync<ArgsScreen, ShopArgs>(s.manager, args);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(screen->received, args);
    EXPECT_EQ(screen->State(), ScreenState::Visible);

    auto again = SM::ShowAsync<ArgsScreen, ShopArgs>(s.manager, args);
    // A second show of a screen on the stack doesn't throw from the call; the task holds the
    // exception, and `Result` throws it. The handler checks the text and rethrows so that the
    // outer macro sees it too.
    ASSERT_TRUE(again.IsFaulted());
    EXPECT_THROW(
        try { again.Result(); } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Screen Tests.Screens.ArgsScreen already in stack!");
            throw;
        },
        std::exception);

    (void)SM::HideAsync<ArgsScreen>(s.manager);
    EXPECT_EQ(removed, 1);
    auto plain = SM::ShowAsync<ArgsScreen>(s.manager); // no arguments: it is no IUIScreen<>
    ASSERT_TRUE(plain.IsFaulted());
    EXPECT_NE(plain.Exception(), nullptr);
    EXPECT_EQ(displayed, 1); // without arguments the kind is checked first
    EXPECT_TRUE(s.manager.Stack().empty());
    EXPECT_EQ(removed, 1);

    runtime::LogCapture log;
    // The fixture registers the ShopPopup type, but no such screen was added to this manager, so
    // the lookup fails; that is logged and the task completes without a fault.
    auto missing = SM::ShowAndWaitAsync<ShopPopup>(s.manager);
    EXPECT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "Cannot find screen of type 'Tests.Screens.ShopPopup'"));
}

TEST(ScreenManager, HidesBelowTheTopAreLoggedAndHideAllStopsAtTheFirstOfTheClass) {
    ScreenScene s;
    UIPopupView& a = s.AddPopup("A", {100, 100});
    UIPopupView& b = s.AddPopup("B", {300, 100});
    auto shop = s.AddScreen<ShopPopup>(a);
    auto confirm = s.AddScreen<ConfirmPopup>(b);
    (void)SM::ShowAsync<ShopPopup>(s.manager);
    (void)SM::ShowAsync<ConfirmPopup>(s.manager);
    s.Frames(30);
    bool removedEarly = false;
    auto waiting = SM::ShowAndWaitAsync<ConfirmPopup>(s.manager); // already in the stack
    EXPECT_TRUE(waiting.IsFaulted());
    EXPECT_NE(waiting.Exception(), nullptr);
    {
        runtime::LogCapture log;
        auto c =
            s.manager.OnScreenRemoved().Subscribe([&](IUIScreenBase& x) { removedEarly = &x == shop.get(); });
        (void)SM::HideAsync<ShopPopup>(s.manager);
        // The error doesn't stop the hide: the log shows the stack before the removal, and
        // afterwards ConfirmPopup alone is left.
        EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                                 "Error hiding 'Tests.Screens.ShopPopup' - this is not top screen! "
                                 "[stack=ShopPopup,ConfirmPopup]"));
    }
    EXPECT_TRUE(removedEarly);
    EXPECT_EQ(s.manager.ToString(), "[stack=ConfirmPopup]");
    s.Frames(30);
    (void)SM::ShowAsync<ShopPopup>(s.manager);
    s.Frames(30);
    // ShopPopup is on top, so it has to go before ConfirmPopup can; the hiding includes the named
    // class, which leaves the stack empty.
    auto all = SM::HideAllScreensAsync<ConfirmPopup>(s.manager); // stack: Confirm, Shop
    s.Frames(60);
    EXPECT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(s.manager.ToString(), "[stack=]");
}

TEST(UIView, ASupersededHideCompletesWithoutDeactivatingAndTheShowStands) {
    ScreenScene s;
    UIPopupView& view = s.AddPopup("A", {100, 100});
    auto show = view.ShowAsync(UIShowFlags::Default);
    s.Frames(30);
    ASSERT_TRUE(show.IsCompletedSuccessfully());
    auto hide = view.HideAsync(UIHideFlags::None);
    // Two frames leave the hide unfinished, so the next show overtakes it midway. Had the old hide
    // still deactivated the object at its end, the checks 30 frames later would fail.
    s.Frames(2);
    EXPECT_FALSE(hide.IsCompleted());
    auto again = view.ShowAsync(UIShowFlags::Default);
    EXPECT_TRUE(hide.IsCompletedSuccessfully()); // ended by the show
    s.Frames(30);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(view.Owner().ActiveSelf());
    EXPECT_TRUE(view.IsVisible());

    auto instant = view.HideAsync(true);
    EXPECT_TRUE(instant.IsCompletedSuccessfully());
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

TEST(UIAnimations, ViewTypesHaveNoPresetAndFailInGet) {
    UIAnimations animations;
    // `None` gives null, a button type the address of the preset inside `animations`, and a view
    // type throws.
    EXPECT_EQ(animations.Get(UIAnimationType::None), nullptr);
    EXPECT_EQ(animations.Get(UIAnimationType::DisabledButton), &animations._disabledButton);
    EXPECT_THROW((void)animations.Get(UIAnimationType::FadeInView), runtime::ArgumentOutOfRangeException);
}

} // namespace
} // namespace ui::testing
