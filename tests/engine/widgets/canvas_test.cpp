/*
 * Checks how cameras are chosen, how canvases scale and nest, and when a graphic rebuilds its
 * mesh. The tests build a bare World and call the components directly without stepping frames, so
 * the values they read must be right as soon as a setter returns. The last test covers type
 * registration by name.
 */
#include "engine/register_types.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Adds nothing to Graphic, so the mesh tests measure the base class behaviour.
class Box final : public Graphic {};

TEST(CameraTest, MainIsTheMarkedCameraElseTheLowestDepth) {
    World world;
    EXPECT_EQ(Camera::Main(world), nullptr);
    auto& a = world.CreateObject("A").AddComponent<Camera>();
    auto& b = world.CreateObject("B").AddComponent<Camera>();
    a.depth = 2;
    b.depth = -1;
    EXPECT_EQ(Camera::Main(world), &b);
    // Sorted by ascending depth, not by creation: B at -1 comes before A at 2.
    EXPECT_EQ(Camera::All(world), (std::vector<Camera*>{&b, &a}));
    a.isMain = true;
    EXPECT_EQ(Camera::Main(world), &a);
    // A disabled camera drops out even while marked as main, and the choice falls back to depth.
    a.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &b);

    b.GetTransform().SetPosition({10, 20, -10});
    b.orthographicSize = 100;
    b.SetTargetSize({400, 200});
    // The point lies straight ahead of the camera, so it lands in the middle of the 400x200 target
    // whatever the orthographic size is.
    Vector3 screen = b.WorldToScreenPoint({10, 20, 0});
    EXPECT_FLOAT_EQ(screen.x, 200);
    EXPECT_FLOAT_EQ(screen.y, 100);
}

TEST(CanvasTest, OverlayCanvasFillsTheScreenAndNestedCanvasesFindTheirRoot) {
    World world;
    auto& root = world.CreateUIObject("Root");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetScaleFactor(2);
    canvas.FitToScreen({800, 600});
    // The rectangle is in canvas units, 800 / 2 by 600 / 2, while the world corners below stay in
    // screen pixels.
    EXPECT_EQ(canvas.Rect().Size(), (Vector2{400, 300}));
    auto corners = canvas.Rect().GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[2].x, 800, 1e-3);
    EXPECT_NEAR(corners[2].y, 600, 1e-3);

    auto& inner = world.CreateUIObject("Inner", &root.GetTransform());
    auto& nested = inner.AddComponent<Canvas>();
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), &canvas);
    EXPECT_EQ(&nested.SortingCanvas(), &canvas);
    // A nested canvas sorts with its root until it overrides sorting; the flag takes effect on the
    // next query.
    nested.overrideSorting = true;
    EXPECT_EQ(&nested.SortingCanvas(), &nested);
    EXPECT_EQ(canvas.EventCamera(), nullptr);
}

TEST(GraphicTest, MeshIsBuiltOnlyAfterAChange) {
    World world;
    auto& root = world.CreateUIObject("Root");
    auto& canvas = root.AddComponent<Canvas>();
    auto& child = world.CreateUIObject("Box", &root.GetTransform());
    auto& box = child.AddComponent<Box>();
    EXPECT_EQ(box.GetCanvas(), &canvas);

    EXPECT_EQ(box.Mesh().vertices.size(), 4u);
    // The result is ignored on purpose: a second call without a change must not raise the build
    // count.
    box.Mesh();
    EXPECT_EQ(box.MeshBuildCount(), 1u);

    std::uint64_t version = canvas.Version();
    box.SetColor(Color(1, 0, 0, 1));
    // Changing a graphic also bumps the version of the canvas it belongs to.
    EXPECT_GT(canvas.Version(), version);
    box.Mesh();
    EXPECT_EQ(box.MeshBuildCount(), 2u);
    box.Rect().SetSizeDelta({10, 20});
    // The mesh is centred on the pivot, so a width of 10 puts the right edge at 5.
    EXPECT_FLOAT_EQ(box.Mesh().vertices[2].position.x, 5);
    EXPECT_EQ(box.MeshBuildCount(), 3u);

    // Moving the rectangle leaves its local mesh alone.
    box.Rect().SetAnchoredPosition({30, 0});
    box.Mesh();
    EXPECT_EQ(box.MeshBuildCount(), 3u);
    // The box is 10 wide and now centred at x = 30, covering 25 to 35: 34 hits and 24 misses.
    EXPECT_TRUE(box.Raycast({34, 0}, nullptr));
    EXPECT_FALSE(box.Raycast({24, 0}, nullptr));
}

TEST(UiRegistrationTest, CanvasAndCameraMembersAreRegistered) {
    runtime::ScopedTypeRegistry registry;
    RegisterTypes(*registry);
    const auto* canvas = registry->FindByName("Ui.Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(registry->FindByName("Engine.Camera"), nullptr);
}

} // namespace
} // namespace engine
