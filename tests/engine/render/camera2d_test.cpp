/*
 * Checks how a 2D camera converts between world, viewport, screen and clip space, using a view
 * that covers half of its target so that offsets and aspect both matter.
 */
#include "engine/render/camera2d.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The conversions chain several float operations, so exact equality would be too strict.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

Camera2D SplitCamera() {
    Camera2D camera;
    camera.position = {100, 50, -10};
    // Half the visible height: 20 units high and, at aspect 1, 20 wide, which around (100, 50)
    // gives 90..110 by 40..60.
    camera.orthographicSize = 10;
    camera.targetSize = {800, 400};
    camera.viewport = {0.5f, 0, 0.5f, 1}; // right half: 400x400 pixels, aspect 1
    return camera;
}

TEST(Camera2D, ConvertsBetweenWorldViewportAndScreen) {
    Camera2D camera = SplitCamera();
    EXPECT_FLOAT_EQ(camera.Aspect(), 1);
    EXPECT_EQ(camera.WorldBounds(), (Rect{90, 40, 20, 20}));
    // The result's z is the distance from the camera's plane: 0 - (-10) = 10.
    ExpectNear(camera.WorldToViewportPoint({100, 50, 0}), {0.5f, 0.5f, 10});
    ExpectNear(camera.WorldToViewportPoint({90, 40, 0}), {0, 0, 10});
    ExpectNear(camera.WorldToScreenPoint({90, 40, 0}), {400, 0, 10});
    ExpectNear(camera.WorldToScreenPoint({110, 60, 5}), {800, 400, 15});
    ExpectNear(camera.ScreenToWorldPoint({600, 200, 10}), {100, 50, 0});
    // The viewport starts at x 400 and is 400 wide, so (500 - 400) / 400 = 0.25.
    ExpectNear(camera.ScreenToViewportPoint({500, 100, 3}), {0.25f, 0.25f, 3});
    // The second point lies far outside the view, so the round trip also shows that nothing is
    // clamped.
    for (Vector3 p : {Vector3{93, 47, 0}, Vector3{-20, 300, 4}}) {
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p)), p);
        ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(p)), p);
    }
}

TEST(Camera2D, ViewProjectionMapsTheVisibleRectangleToClipSpace) {
    Camera2D camera = SplitCamera();
    camera.targetSize = {1600, 400}; // viewport 800x400: aspect 2, so twice as wide
    Matrix4x4 vp = camera.ViewProjection();
    ExpectNear(vp.MultiplyPoint({80, 40, 0}), {-1, -1, 0});
    ExpectNear(vp.MultiplyPoint({120, 60, 0}), {1, 1, 0});
    ExpectNear(vp.MultiplyPoint({100, 50, 7}), {0, 0, 0}); // depth is flattened
}

TEST(Camera2D, PixelPerfectMakesUnitsPixels) {
    Camera2D camera = Camera2D::PixelPerfect({1280, 720});
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {0, 0, 20});
    ExpectNear(camera.WorldToScreenPoint({1280, 720, 0}), {1280, 720, 10});
    EXPECT_EQ(camera.PixelRect(), (Rect{0, 0, 1280, 720}));
}

} // namespace
} // namespace engine
