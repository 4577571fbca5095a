// Frames the world camera on the whole location (when the location is entered) or on the mission
// area (when a mission is entered), by moving the camera and changing its orthographic size; z stays.
//
// Framing reads the screen size from the layout detector each time. A screen without height (a
// minimised window) has no aspect, so framing is skipped and the camera left as it is.
//
// Animated framings start two tweens of 0.618 s (size and position). A framing started while another
// runs starts new tweens beside the old ones. Main thread only.
#pragma once

#include "engine/tween/tween.hpp"
#include "game/shell/api/game_layout_mode.hpp"
#include "game/shell/api/location_camera.hpp"
#include "runtime/tasks/task.hpp"

#include <array>
#include <optional>

namespace engine {
class Camera;
class TweenManager;
} // namespace engine
namespace runtime {
class FrameScheduler;
}

namespace game {

class LocationCameraSettings;

struct CameraFraming {
    engine::Vector3 Position;
    float OrthographicSize = 0;
};

class LocationCameraController final : public ILocationCameraController {
public:
    static constexpr float FramingDuration = 0.618f;
    static constexpr float MissionTweenDelay = 0.01f;
    static constexpr double MissionFramingWait = 0.638;

    /// Every argument must outlive the controller.
    LocationCameraController(const LocationCameraSettings& settings, engine::Camera& camera,
                             const LayoutModeDetector& layoutModeDetector, engine::TweenManager& tweens,
                             runtime::FrameScheduler& scheduler);

    /// Frames the whole location height, the view's right edge past the mission area by half the spare
    /// width (at most the location's right edge). Animated unless `instant`; nothing waits for it.
    void SetupCameraForLocation(bool instant = false) override;
    /// Frames the mission area. Animated on unscaled time unless `instant`; completes after 0.638 s of
    /// real time (at once when instant or skipped). A layout mode other than Wide or Tall is an
    /// `ArgumentOutOfRangeException`.
    runtime::Task<> SetupCameraForMissionAsync(bool instant = false) override;

    /// The framing for a screen of `screenSize` pixels, from the camera's current z; none for a screen
    /// without width or height.
    static std::optional<CameraFraming> LocationFraming(const LocationCameraSettings& settings,
                                                        engine::Vector2Int screenSize, float z);
    static std::optional<CameraFraming> MissionFraming(const LocationCameraSettings& settings,
                                                       engine::Vector2Int screenSize, GameLayoutMode mode,
                                                       float z);

private:
    void Apply(const CameraFraming& framing);
    /// The size and position tweens, on scaled time with the default ease.
    std::array<engine::TweenHandle, 2> StartTweens(const CameraFraming& framing);

    const LocationCameraSettings& _settings;
    engine::Camera& _camera;
    const LayoutModeDetector& _layoutModeDetector;
    engine::TweenManager& _tweens;
    runtime::FrameScheduler& _scheduler;
};

} // namespace game
