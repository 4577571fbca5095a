// The overlay's world targets: a station's collider seen through the world camera, the designer's
// circle centred on its point, and taps on the station passed through the locked overlay.
#include "engine/input/pointer/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "game/mission_view/tutorial_button.hpp"
#include "game/tutorial/api/shading_data.hpp"
#include "views_fixture.hpp"

namespace tutorial_views_test {
namespace {

class OverlayWorldTest : public TutorialViewsFixture {};

TEST_F(OverlayWorldTest, TheSpotlightSitsOnItsWorldTargetAndTapsReachTheStation) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    auto& lock = View<game::LockScreenView>();
    ASSERT_TRUE(lock.WorldCamera) << "the location gives the overlay its world camera";
    const engine::Vector3 eye = lock.WorldCamera->Owner().GetTransform().Position();

    // The designer's circle: centred on its point, as wide as its diameter, not clamped.
    game::ShadingData circle;
    circle._overrideShading = true;
    circle._x = eye.x + 100;
    circle._y = eye.y;
    circle._radius = 40;
    const engine::Rect box =
        lock.WorldBoundsToUI({circle._x, circle._y, 0}, {40, 40}, lock.EventTriggerParentRtm());
    ASSERT_GT(box.width, 10.0f);
    (void)lock.ShowSpotlightShadingAsync(circle);
    EXPECT_NEAR(lock.ShadingRect().Center().x, box.Center().x, 0.01f);
    EXPECT_NEAR(lock.ShadingRect().Center().y, box.Center().y, 0.01f);
    EXPECT_NEAR(lock.ShadingRect().width, box.width, 0.01f);
    EXPECT_GT(box.Center().x, 0) << "a point right of the camera is right of the frame's centre";

    // A station at the camera's point: locked to it, a tap there reaches its button, a tap beside does not.
    auto& station = World().CreateObject("Station");
    station.GetTransform().SetPosition({eye.x, eye.y, 0});
    auto& collider = station.AddComponent<engine::BoxCollider2D>();
    collider.size = {100, 100};
    auto& button = station.AddComponent<game::TutorialButton>();
    button.ButtonCollider = engine::Ref<engine::Collider2D>(collider);
    int taps = 0;
    auto connection = button.SubscribeColliderClick([&] { ++taps; });
    const game::ScreenLockerId locker("ClickOnBuilding");
    auto locked = lock.LockByWorldButtonAsync(locker, button, true, game::ShadingData{});
    ASSERT_TRUE(host->StepUntil([&] { return locked.IsCompleted(); }, 30));
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_TRUE(lock.IsEventTriggerShown());
    const engine::Rect area = lock.ColliderToUI(collider, lock.EventTriggerParentRtm());
    EXPECT_NEAR(area.Center().x, 0, 1.0f);
    EXPECT_NEAR(area.Center().y, 0, 1.0f);
    host->TapAt({40, 40});
    EXPECT_EQ(taps, 0);
    host->TapAt({static_cast<float>(host->App().GetWindow().SizeInPixels().x) / 2,
                 static_cast<float>(host->App().GetWindow().SizeInPixels().y) / 2});
    EXPECT_EQ(taps, 1);
    lock.Unlock(locker);
    EXPECT_FALSE(lock.IsEventTriggerShown());
    lock.HideShading(game::LockScreenView::HideMode::Instant);
}

} // namespace
} // namespace tutorial_views_test
