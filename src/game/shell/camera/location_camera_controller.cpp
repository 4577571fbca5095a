/*
 * Works out where the camera must stand and how much it shows, then applies that at once or
 * through tweens. The two framing functions depend only on their arguments and change nothing.
 * Orthographic size is half the visible height, so the visible width is the aspect times twice the
 * size. The setup methods read the screen, compute a framing and hand it to `Apply` or
 * `StartTweens`.
 */
#include "game/shell/camera/location_camera_controller.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/shell/camera/location_camera_settings.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace game {
namespace {

std::optional<float> AspectOf(engine::Vector2Int screenSize) {
    // Guards the division below: 1920 x 1080 gives about 1.78, while a zero height gives no
    // aspect.
    if (screenSize.x <= 0 || screenSize.y <= 0)
        return std::nullopt;
    return static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y);
}

} // namespace

LocationCameraController::LocationCameraController(const LocationCameraSettings& settings,
                                                   engine::Camera& camera,
                                                   const LayoutModeDetector& layoutModeDetector,
                                                   engine::TweenManager& tweens,
                                                   runtime::FrameScheduler& scheduler)
    : _settings(settings)
    , _camera(camera)
    , _layoutModeDetector(layoutModeDetector)
    , _tweens(tweens)
    , _scheduler(scheduler) {}

std::optional<CameraFraming> LocationCameraController::LocationFraming(const LocationCameraSettings& settings,
                                                                       engine::Vector2Int screenSize,
                                                                       float z) {
    auto aspect = AspectOf(screenSize);
    if (!aspect)
        return std::nullopt;
    const auto& l = settings.LocationBounds;
    const auto& m = settings.MissionBounds;
    float height = l.MaxY - l.MinY;
    float visibleWidth = *aspect * height;
    float spare = std::max(0.0f, visibleWidth - (m.MaxX - m.MinX));
    // Half the spare width on the right centres the mission area until the location's edge gets in
    // the way. For a location of 0..30 by 0..10, mission x 5..17 and aspect 2: width 20, spare 8,
    // right edge 21, so x = 11 and size 5.
    float right = std::min(l.MaxX, m.MaxX + spare * 0.5f);
    float size = height * 0.5f;
    return CameraFraming{{right - visibleWidth * 0.5f, l.MinY + size, z}, size};
}

std::optional<CameraFraming> LocationCameraController::MissionFraming(const LocationCameraSettings& settings,
                                                                      engine::Vector2Int screenSize,
                                                                      GameLayoutMode mode, float z) {
    auto aspectOr = AspectOf(screenSize);
    if (!aspectOr)
        return std::nullopt;
    float a = *aspectOr;
    const auto& l = settings.LocationBounds;
    const auto& m = settings.MissionBounds;
    float missionWidth = m.MaxX - m.MinX;
    // The width at which the whole mission area fits: a 12 x 6 area needs 12 at aspect 1.5, but 18
    // at aspect 3, where its height decides.
    float fit = std::max(missionWidth, a * (m.MaxY - m.MinY));
    // 1 up to an aspect of 1.5, 0 from 1.8 on: near-square screens widen toward the whole location.
    float t = 1.0f - std::clamp((a - 1.5f) / 0.3f, 0.0f, 1.0f);
    float widened = fit + (l.MaxX - l.MinX - fit) * t;
    // The view's bottom stands on the mission's lower edge, so this cap keeps its top inside the
    // location. The width shrinks along with a capped height and can fall below the mission's,
    // hence the zero floor on `spare`.
    float visibleHeight = std::min(l.MaxY - m.MinY, widened / a);
    float visibleWidth = a * visibleHeight;
    float spare = std::max(0.0f, visibleWidth - missionWidth);
    float x = 0;
    switch (mode) {
    case GameLayoutMode::Tall:
        x = std::min(l.MaxX, m.MaxX + spare * 0.5f) - visibleWidth * 0.5f;
        break;
    case GameLayoutMode::Wide:
        // The view starts at the mission's left edge unless its right edge would then pass the
        // location's. With mission x from 5, a location ending at 30 and a width of 16: min(22,
        // 13) = 13.
        x = std::min(l.MaxX - visibleWidth * 0.5f, m.MinX + visibleWidth * 0.5f);
        break;
    default:
        throw runtime::ArgumentOutOfRangeException("mode", "unknown layout mode " +
                                                               std::to_string(static_cast<int>(mode)));
    }
    float size = visibleHeight * 0.5f;
    return CameraFraming{{x, m.MinY + size, z}, size};
}

void LocationCameraController::Apply(const CameraFraming& framing) {
    _camera.GetTransform().SetPosition(framing.Position);
    _camera.orthographicSize = framing.OrthographicSize;
}

std::array<engine::TweenHandle, 2> LocationCameraController::StartTweens(const CameraFraming& framing) {
    engine::Camera* camera = &_camera;
    // The callbacks capture the camera pointer, not `this`, so they need the camera, but not the
    // controller, to stay alive.
    auto size = _tweens
                    .To([camera] { return camera->orthographicSize; },
                        [camera](float value) { camera->orthographicSize = value; }, framing.OrthographicSize,
                        FramingDuration)
                    .SetTarget(_camera);
    return {size, _tweens.Move(_camera.GetTransform(), framing.Position, FramingDuration)};
}

void LocationCameraController::SetupCameraForLocation(bool instant) {
    auto framing =
        LocationFraming(_settings, _layoutModeDetector.ScreenSize(), _camera.GetTransform().Position().z);
    if (!framing)
        return;
    if (instant) {
        Apply(*framing);
        return;
    }
    StartTweens(*framing);
}

runtime::Task<> LocationCameraController::SetupCameraForMissionAsync(bool instant) {
    auto mode = _layoutModeDetector.GetMode();
    auto framing = MissionFraming(_settings, _layoutModeDetector.ScreenSize(), mode,
                                  _camera.GetTransform().Position().z);
    if (!framing)
        co_return;
    if (instant) {
        Apply(*framing);
        co_return;
    }
    for (auto& tween : StartTweens(*framing))
        tween.SetUnscaledTime().SetDelay(MissionTweenDelay);
    // Waits by time and not on the tweens: 0.01 s delay plus 0.618 s duration ends at 0.628 s,
    // which leaves 0.01 s to spare. A change to either constant has to be carried over to this
    // one.
    co_await _scheduler.DelayRealtime(MissionFramingWait);
}

} // namespace game
