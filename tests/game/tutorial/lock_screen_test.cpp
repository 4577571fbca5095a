// The input-lock overlay in the game's own interface scene, run through the real start-up off screen:
// taps go through the event system and are swallowed or passed by the overlay's state.
#include "engine/app/headless_host.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/startup/game_startup.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/states/game_states.hpp"
#include "game/shell/states/location_scope.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "game/tutorial/views/views_fixture.hpp"
#include "main/catalogue.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using game::ScreenLockerId;

const ScreenLockerId Tutorial("TutorialController");
const ScreenLockerId ClickOnButton("ClickOnButton");
const ScreenLockerId Rewards("GetRewardsMediator");
const ScreenLockerId DailyBonus("DailyBonusMediator");

class LockScreenTest : public tutorial_views_test::TutorialViewsFixture {
protected:
    /// Starts the game into its first location and puts a kit button in the middle of its interface.
    bool Start() {
        if (!TutorialViewsFixture::Start())
            return false;
        view = &View<game::LockScreenView>();
        controller = Location().Resolve<game::ITutorialController>();
        button = Probe("Probe", {-200, 60}).GetComponent<engine::Button>();
        clicks = button->onClick.Subscribe([this] { ++taps; });
        view->OnBgClick = [this] { ++missed; };
        return true;
    }
    void TapProbe() { host->Tap("UiRoot/Probe"); }

    game::LockScreenView* view = nullptr;
    std::shared_ptr<game::ITutorialController> controller;
    engine::Button* button = nullptr;
    runtime::Connection clicks;
    int taps = 0;
    int missed = 0;
};

TEST_F(LockScreenTest, LockersBlockTapsUnlockersLetThemThroughAndTheAreaForwardsToItsButton) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    TapProbe();
    EXPECT_EQ(taps, 1) << "not locked: the tap reaches the button";
    EXPECT_FALSE(controller->IsScreenLocked());

    view->Lock(Tutorial);
    view->Lock(ClickOnButton);
    view->Lock(Tutorial);
    EXPECT_TRUE(controller->IsScreenLocked());
    TapProbe();
    EXPECT_EQ(taps, 1) << "locked: the blocker swallows it";
    EXPECT_EQ(missed, 1) << "and reports a tap beside the target";

    view->AddUnlocker(Rewards);
    EXPECT_FALSE(view->IsLocked());
    TapProbe();
    EXPECT_EQ(taps, 2) << "a popup's unlocker lets taps through";
    view->RemoveUnlocker(Rewards);
    EXPECT_TRUE(view->IsLocked());

    // The click-through area over the button passes the tap on; the background hears nothing.
    view->SubscribeButtonEvents(button);
    EXPECT_TRUE(view->IsEventTriggerShown());
    TapProbe();
    EXPECT_EQ(taps, 3);
    EXPECT_EQ(missed, 1);

    // An unlocker arriving while the area waits hides it; when the last one leaves it comes back.
    view->AddUnlocker(DailyBonus);
    view->AddUnlocker(Rewards);
    EXPECT_FALSE(view->IsEventTriggerShown());
    view->RemoveUnlocker(DailyBonus);
    EXPECT_FALSE(view->IsEventTriggerShown());
    view->RemoveUnlocker(Rewards);
    EXPECT_TRUE(view->IsEventTriggerShown());
    TapProbe();
    EXPECT_EQ(taps, 4);

    // Once the locker it was placed for lets go, the area is gone for good; locking again does not show it.
    view->Unlock(ClickOnButton);
    EXPECT_TRUE(view->IsLocked());
    EXPECT_FALSE(view->IsEventTriggerShown());
    view->Lock(ClickOnButton);
    EXPECT_FALSE(view->IsEventTriggerShown());
    TapProbe();
    EXPECT_EQ(taps, 4);
    EXPECT_EQ(missed, 2);

    // A locker added twice goes with one unlock; an unknown id changes nothing.
    view->Unlock(Tutorial);
    view->Unlock(ScreenLockerId("NeverLocked"));
    EXPECT_TRUE(view->IsLocked());
    view->Unlock(ClickOnButton);
    EXPECT_FALSE(view->IsLocked());
    TapProbe();
    EXPECT_EQ(taps, 5);
}

TEST_F(LockScreenTest, UnlockAllKeepsTheUnlockersAndAnAddedTriggerFiresOnce) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    view->Lock(Tutorial);
    view->AddUnlocker(Rewards);
    view->UnlockAll();
    view->Lock(ClickOnButton);
    EXPECT_FALSE(view->IsLocked()) << "the unlocker is still there";
    view->RemoveUnlocker(Rewards);
    EXPECT_TRUE(view->IsLocked());

    // An added trigger takes the tap itself; the button is not clicked, and the area forgets it.
    int triggered = 0;
    view->AddTrigger([&] { ++triggered; }, *button);
    TapProbe();
    TapProbe();
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(missed, 0) << "the area still covers the button, it only has nothing to do";

    // The stand-in gate: no step, waits end at once, and the back key follows the active flag.
    EXPECT_FALSE(controller->HasActiveStep());
    EXPECT_TRUE(controller->WaitForActiveStepFinishedAsync().IsCompleted());
    auto screens = startup->Container().Resolve<ui::ScreenManager>();
    ASSERT_TRUE(screens->CanGoBack());
    EXPECT_TRUE(screens->CanGoBack()());
    startup->Container().Resolve<game::GameContext>()->SetFlag<game::CTutorialActive>(true);
    EXPECT_FALSE(screens->CanGoBack()());
    startup->Container().Resolve<game::GameContext>()->SetFlag<game::CTutorialActive>(false);
    view->UnlockAll();
}

TEST_F(LockScreenTest, TheShadingFadesInAndOutAndTheSpotlightSitsOverItsTarget) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    // Sizes: the diagonal clamped to 100..450.
    struct Case {
        engine::Rect rect;
        float side;
    };
    for (const Case& c :
         {Case{{0, 0, 10, 10}, 100}, Case{{0, 0, 400, 400}, 450}, Case{{-50, -20, 120, 160}, 200}}) {
        (void)view->ShowSpotlightShadingAsync(c.rect);
        EXPECT_FLOAT_EQ(view->ShadingRect().width, c.side);
        EXPECT_FLOAT_EQ(view->ShadingRect().height, c.side);
        EXPECT_FLOAT_EQ(view->ShadingRect().Center().x, c.rect.Center().x);
        EXPECT_FLOAT_EQ(view->ShadingRect().Center().y, (c.rect.Center().y + c.rect.y + c.side / 2) / 2);
    }
    view->HideShading(game::LockScreenView::HideMode::Instant);
    EXPECT_FALSE(view->IsShadingShown());

    // Back from an instant hide at full opacity: full at once. Then an animated hide: 0.25 s of delay and
    // 0.25 s of fade.
    auto shown = view->ShowSolidShadingAsync();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(view->IsSpotlight());
    view->HideShading(game::LockScreenView::HideMode::WithDelayAndAnimation);
    host->Step(12);
    EXPECT_FLOAT_EQ(view->ShadingAlpha(), 1.0f);
    host->Step(12);
    EXPECT_LT(view->ShadingAlpha(), 1.0f);
    EXPECT_TRUE(view->IsShadingShown());
    host->Step(8);
    EXPECT_FALSE(view->IsShadingShown());

    // From nothing the show fades in over 0.25 s.
    auto fading = view->ShowSpotlightShadingAsync(*button);
    EXPECT_FALSE(fading.IsCompleted());
    EXPECT_TRUE(host->StepUntil([&] { return fading.IsCompleted(); }, 20));
    EXPECT_FLOAT_EQ(view->ShadingAlpha(), 1.0f);
    EXPECT_TRUE(view->IsSpotlight());
    view->Lock(ClickOnButton);
    view->SubscribeButtonEvents(button);
    host->Step(10);
    const fs::path shots = fs::path(PETAL_GAME_CONTENT).parent_path() / "tutorial";
    fs::create_directories(shots);
    host->SaveScreenshot((shots / "lock_screen_spotlight.png").string());
    engine::Image image = host->Capture();
    const engine::Vector2 at = host->ScreenPositionOf("UiRoot/Probe");
    auto brightness = [&](int x, int y) {
        auto c = image.At(x, image.height - 1 - y);
        return c.r + c.g + c.b;
    };
    EXPECT_GT(brightness(static_cast<int>(at.x) + 80, static_cast<int>(at.y)), brightness(40, 40) + 60)
        << "the target is lit, the rest shaded";
    TapProbe();
    EXPECT_EQ(taps, 1) << "the tap through the spotlight reaches the button";
    view->UnlockAll();
    view->HideShading(game::LockScreenView::HideMode::Instant);
}

} // namespace
