/*
 * Checks how location and mission bounds become a camera position and orthographic size, and how
 * the moving, zooming and linked cameras reach their targets. The framing tests set the fixture's
 * screen size, ask the controller for a framing and compare the camera with worked-out numbers. An
 * animation advances only when the test steps the tween manager by hand, so the scaled and real
 * times passed to each step decide whether it moves at all.
 */
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/shell/camera/camera_bounds.hpp"
#include "game/shell/camera/camera_move.hpp"
#include "game/shell/camera/camera_spec.hpp"
#include "game/shell/camera/camera_zoom.hpp"
#include "game/shell/camera/linked_camera_size.hpp"
#include "game/shell/camera/location_camera_controller.hpp"
#include "game/shell/camera/location_camera_settings.hpp"
#include "game/shell/camera/touch_gestures.hpp"
#include "main/catalogue.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// A 36 by 20 location with a 20 by 12 mission area inside it. The controller's storage comes after
// the world, tweens and scheduler, so it is destroyed before the objects it was given.
struct Framing : ::testing::Test {
    Framing() {
        auto& object = world.CreateObject("WorldCamera");
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<engine::Camera>();
        settings = &world.CreateObject("Settings").AddComponent<LocationCameraSettings>();
        settings->LocationBounds = {0, 36, 0, 20};
        settings->MissionBounds = {5, 25, 0, 12};
        controllerStore.emplace(*settings, *camera, detector, tweens, scheduler);
    }
    engine::World world;
    engine::Camera* camera = nullptr;
    LocationCameraSettings* settings = nullptr;
    engine::Vector2Int screen{1920, 1080};
    LayoutModeDetector detector{[this] { return screen; }};
    engine::TweenManager tweens;
    runtime::FrameScheduler scheduler;
    std::optional<LocationCameraController> controllerStore;
    LocationCameraController& controller = *controllerStore;
};

// The tolerance on x, y and size allows for expected values rounded to four decimals. Depth gets
// none, as framing must leave the camera's z of -10 unchanged.
void ExpectFraming(const engine::Camera& camera, engine::Vector3 position, float size) {
    auto p = camera.GetTransform().Position();
    EXPECT_NEAR(p.x, position.x, 1e-3f);
    EXPECT_NEAR(p.y, position.y, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, position.z);
    EXPECT_NEAR(camera.orthographicSize, size, 1e-3f);
}

// The midpoint of 16:10 (1.6) and 16:9 (1.7778) is about 1.6889, so 1688x1000 is still Tall and
// 1690x1000 already Wide. The portrait 1080x2400 is Wide too, although its width over height is
// only 0.45.
TEST(LayoutMode, LandscapeScreensSplitBetween16By10And16By9) {
    struct Case {
        engine::Vector2Int size;
        GameLayoutMode mode;
    } cases[] = {{{1024, 768}, GameLayoutMode::Tall},  {{1280, 800}, GameLayoutMode::Tall},
                 {{1920, 1080}, GameLayoutMode::Wide}, {{2400, 1080}, GameLayoutMode::Wide},
                 {{1080, 2400}, GameLayoutMode::Wide}, {{1688, 1000}, GameLayoutMode::Tall},
                 {{1690, 1000}, GameLayoutMode::Wide}};
    for (const auto& c : cases)
        EXPECT_EQ(LayoutModeDetector::ModeFor(c.size), c.mode) << c.size.x << "x" << c.size.y;
}

TEST_F(Framing, MissionAndLocationFramingAcrossAspects) {
    struct Case {
        engine::Vector2Int size;
        engine::Vector3 mission;
        float missionSize;
        engine::Vector3 location;
    } cases[] = {
        // 4:3: the view widens to the location's full height; tall layout, aligned right.
        {{1024, 768}, {15, 10, -10}, 10, {15, 10, -10}},
        // 16:9: nearly the mission area alone, wide layout from its left edge.
        {{1920, 1080}, {16.2099f, 6.3056f, -10}, 6.3056f, {15, 10, -10}},
        // 20:9: the mission area's width fits; the location view stops at the location's right edge.
        {{2400, 1080}, {18.3333f, 6, -10}, 6, {13.7778f, 10, -10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
        screen = c.size;
        auto mission = controller.SetupCameraForMissionAsync(true);
        EXPECT_TRUE(mission.IsCompletedSuccessfully());
        ExpectFraming(*camera, c.mission, c.missionSize);
        controller.SetupCameraForLocation(true);
        ExpectFraming(*camera, c.location, 10);
    }
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Framing, AspectBlendEndsAtOneAndAHalfAndOnePointEight) {
    // At 1.5 the view still reaches the whole location width; at 1.8 it shows only the mission fit.
    auto at15 = LocationCameraController::MissionFraming(*settings, {1500, 1000}, GameLayoutMode::Tall, 0);
    EXPECT_NEAR(at15->OrthographicSize, std::min(20.0f, 36.0f / 1.5f) * 0.5f, 1e-4f);
    auto at18 = LocationCameraController::MissionFraming(*settings, {1800, 1000}, GameLayoutMode::Wide, 0);
    // The mission's height decides here: fitting its width of 20 needs only 20 / 1.8 = 11.1, less
    // than 12, so the size is 6.
    EXPECT_NEAR(at18->OrthographicSize, (1.8f * 12 / 1.8f) * 0.5f, 1e-4f);
    EXPECT_THROW(LocationCameraController::MissionFraming(*settings, {1800, 1000}, GameLayoutMode{7}, 0),
                 runtime::ArgumentOutOfRangeException);
}

// With the usual bounds, half of the spare width goes to the right of the mission: at 4:3 the edge
// is 25 + (26.67 - 20) / 2 = 28.33 and the centre 15. Here the mission is wider than the view, and
// the spare must count as zero, or the negative half would pull the edge left to 33.33.
TEST_F(Framing, NarrowViewHasNoSpareWidth) {
    settings->MissionBounds = {0, 40, 0, 12};
    auto f = LocationCameraController::LocationFraming(*settings, {1024, 768}, 0);
    // Visible width 26.67 < 40: the right edge sits at min(L.MaxX, M.MaxX) = 36.
    EXPECT_NEAR(f->Position.x, 36 - 1024.0f / 768.0f * 20 * 0.5f, 1e-4f);
}

// A height of 0 gives no usable aspect ratio, so both calls must return without touching the
// camera or starting a tween. The mission task must still complete, or whoever awaits it would
// wait forever.
TEST_F(Framing, ZeroHeightWindowLeavesTheCameraAlone) {
    screen = {800, 0};
    camera->orthographicSize = 3;
    controller.SetupCameraForLocation();
    auto mission = controller.SetupCameraForMissionAsync();
    EXPECT_TRUE(mission.IsCompletedSuccessfully());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    ExpectFraming(*camera, {0, 0, -10}, 3);
}

TEST_F(Framing, AnimatedMissionFramingRunsOnRealTimeWhilePaused) {
    screen = {2400, 1080};
    auto mission = controller.SetupCameraForMissionAsync();
    EXPECT_EQ(tweens.ActiveCount(), 2);
    float elapsed = 0;
    while (!mission.IsCompleted() && elapsed < 2) {
        tweens.Update(0, 0.05f); // time scale 0: only real time moves
        scheduler.Tick(0, 0.05);
        elapsed += 0.05f;
    }
    EXPECT_TRUE(mission.IsCompletedSuccessfully());
    // Steps of 0.05 finish on the 13th, at 0.65; the tolerance of about half a step admits no
    // neighbouring step count.
    EXPECT_NEAR(elapsed, 0.65f, 0.026f);
    ExpectFraming(*camera, {18.3333f, 6, -10}, 6);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Framing, AnimatedLocationFramingStopsWithScaledTime) {
    controller.SetupCameraForLocation();
    for (int i = 0; i < 20; ++i)
        tweens.Update(0, 0.05f);
    EXPECT_EQ(tweens.ActiveCount(), 2); // scaled time: nothing moves at time scale 0
    for (int i = 0; i < 20; ++i)
        tweens.Update(0.05f, 0.05f);
    ExpectFraming(*camera, {15, 10, -10}, 10);
}

TEST(LinkedCameraSize, CopiesOnlyDifferencesOfAHundredthOrMore) {
    engine::World world;
    auto& master = world.CreateObject("Master").AddComponent<engine::Camera>();
    auto& object = world.CreateObject("Overlay");
    auto& own = object.AddComponent<engine::Camera>();
    auto& linked = object.AddComponent<LinkedCameraSize>();
    linked.MasterCamera = &master;
    // A gap of 0.005 is under the threshold and stays; the 0.02 set further down is over it and is
    // copied.
    master.orthographicSize = 5.005f;
    own.orthographicSize = 5.0f;
    world.BeginFrame(0.016f);
    world.Update();
    EXPECT_FLOAT_EQ(own.orthographicSize, 5.0f);
    master.orthographicSize = 5.02f;
    world.LateUpdate();
    EXPECT_FLOAT_EQ(own.orthographicSize, 5.02f);
    master.orthographicSize = 5.0f; // shrinking copies too
    linked.UpdateSize();
    EXPECT_FLOAT_EQ(own.orthographicSize, 5.0f);
}

TEST(CameraRig, ItsPartsLoadFromASceneFile) {
    // Bounds refers to Start, which comes later in the list, so that reference can be resolved
    // only once the later object exists. The order of the roots matters as well: the checks use
    // indices 1, 2 and 4, and the two variants are children, so they take no index.
    constexpr const char* scene = R"({"objects": [
     {"name": "Main", "components": [{"type": "Engine.Camera", "orthographicSize": 6, "isMain": true}]},
     {"name": "Overlay", "components": [{"type": "Engine.Camera", "orthographicSize": 3},
        {"type": "Game.Camera.LinkedCameraSize", "MasterCamera": {"ref": "Main"}}]},
     {"name": "Bounds", "components": [{"type": "Game.Camera.BoundedPlane"},
        {"type": "Game.Camera.CameraBoundsVariants", "CameraStart": {"ref": "Start"}}], "children": [
       {"name": "Near", "rect": {"sizeDelta": [10, 6]}, "components": [{"type": "Game.Camera.CameraBoundsVariant"}]},
       {"name": "Far", "rect": {"sizeDelta": [40, 20]}, "components": [{"type": "Game.Camera.CameraBoundsVariant"}]}]},
     {"name": "Start", "transform": {"position": [3, 4, 0]}},
     {"name": "Rig", "components": [{"type": "Game.Camera.CameraSpec", "BoundsVariants": {"ref": "Bounds"},
        "Zoom": {"MinZoom": 4, "MaxZoom": 9}}]}
    ]})";
    runtime::ScopedTypeRegistry registry;
    petal::RegisterAllTypes(*registry);
    engine::World world;
    engine::SceneLoader loader(world);
    auto roots = loader.Load("rig_test.json", scene);
    world.BeginFrame(0.016f);
    world.Update();
    world.LateUpdate();

    auto* overlay = roots.at(1)->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(overlay->orthographicSize, 6) << "the linked size follows the master";
    auto* spec = roots.at(4)->GetComponent<CameraSpec>();
    ASSERT_TRUE(spec->BoundsVariants);
    EXPECT_FLOAT_EQ(spec->Zoom.MaxZoom, 9);
    CameraBoundsVariants& variants = *spec->BoundsVariants;
    ASSERT_EQ(variants.Variants.size(), 2u);
    variants.SetVariant(7); // past the end: the last
    EXPECT_EQ(variants.CurrentVariant(), 1);
    const BoundsRect& bounds = roots.at(2)->GetComponent<BoundedPlane>()->Bounds;
    // Selecting the last variant put its 40 by 20 rect, centred on the origin, into the plane: x
    // from -20 to 20 and y from -10 to 10.
    EXPECT_FLOAT_EQ(bounds.MinX, -20);
    EXPECT_FLOAT_EQ(bounds.MaxY, 10);
    EXPECT_FLOAT_EQ(variants.CameraStartPos().x, 3);
}

struct Rig : ::testing::Test {
    Rig() {
        view = &world.CreateObject("Rig").AddComponent<CameraTargetedView>();
        view->TargetNode = &world.CreateObject("Target").GetTransform();
    }
    engine::World world;
    engine::Input input;
    TouchGestures gestures{input};
    engine::TweenManager tweens;
    CameraTargetedView* view = nullptr;
    CameraMoveSpec moveSpec;
    CameraZoomSpec zoomSpec;
};

TEST_F(Rig, PanJumpsForShortTargetsAndTweensLongOnes) {
    CameraMove move(*view, moveSpec, gestures, tweens);
    auto near = move.TargetByPosition({0.4f, 0});
    EXPECT_TRUE(near.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(move.Position().x, 0.4f);
    EXPECT_FALSE(move.IsMoving());

    auto far = move.TargetByPosition({10, 4}, 0.5f);
    EXPECT_TRUE(move.IsMoving());
    move.LateTick(0.1f); // animating: the step does nothing
    for (int i = 0; i < 12; ++i)
        tweens.Update(0.05f, 0.05f);
    EXPECT_TRUE(far.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(move.Position().x, 10);
    EXPECT_FLOAT_EQ(move.Position().y, 4);
    EXPECT_FALSE(move.IsMoving());
}

// The name holds for the value, not for the state: a target of 100 starts no tween, while the
// default zoom does report zooming until its time runs out, and the zoom still reads 0 at the end.
TEST_F(Rig, ZoomNeverChangesAnything) {
    CameraZoom zoom(nullptr, *view, zoomSpec, tweens);
    zoom.SetTargetZoom(100, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_FALSE(zoom.IsZooming());
    zoom.SetDefaultZoom();
    EXPECT_TRUE(zoom.IsZooming());
    for (int i = 0; i < 12; ++i)
        tweens.Update(0.05f, 0.05f);
    EXPECT_FALSE(zoom.IsZooming());
    EXPECT_FLOAT_EQ(zoom.CurrentZoom(), 0);
}

} // namespace
} // namespace game
