// The scene's camera component: an orthographic view of the x-y plane from its object's position.
// Cameras draw in ascending `depth`; the one marked main is what world-space input and the game's
// framing use.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/camera2d.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine {

class World;

class Camera final : public Behaviour {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.2f, 0.2f, 0.2f, 1};
    bool clearColor = true; ///< fill the viewport with `backgroundColor` before drawing
    int depth = 0;
    Rect viewport{0, 0, 1, 1}; ///< normalized rectangle of the target
    bool isMain = false;
    /// Bit i set: the camera draws scene objects of layer i.
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    /// The camera's math for a target of `targetSize` pixels, placed at the object's position.
    Camera2D Compute(Vector2 targetSize) const;
    /// The math for the last target it was given (the screen, by default 1280x720).
    Camera2D Current() const { return Compute(_targetSize); }
    void SetTargetSize(Vector2 pixels) { _targetSize = pixels; }
    Vector2 TargetSize() const { return _targetSize; }

    Vector3 ScreenToWorldPoint(Vector3 screen) const { return Current().ScreenToWorldPoint(screen); }
    Vector3 WorldToScreenPoint(Vector3 world) const { return Current().WorldToScreenPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 v) const { return Current().ViewportToWorldPoint(v); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return Current().WorldToViewportPoint(world); }

    /// The enabled main camera of the world, else the enabled camera of lowest depth; null when none.
    static Camera* Main(const World& world);
    /// The enabled cameras in drawing order (depth, then hierarchy order).
    static std::vector<Camera*> All(const World& world);

    static void Reflect(runtime::ClassBuilder<Camera>& t);

private:
    Vector2 _targetSize{1280, 720};
};

} // namespace engine
