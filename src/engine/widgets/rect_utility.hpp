// Conversions between screen pixels and user-interface rectangles. Overlay canvases lay their world
// space over the screen's pixels (no camera); camera and world canvases go through the camera given.
#pragma once

#include "engine/math/vector.hpp"

#include <optional>

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

/// One component of a vector by axis (0 = x, 1 = y).
inline float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

/// The world point on the rectangle's plane under a screen point (z of the plane).
Vector3 ScreenPointToWorld(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
/// The screen point in the rectangle's own space; none when the transform cannot be inverted.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera);
/// Whether the screen point lies inside the rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
/// A world point as screen pixels.
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

} // namespace RectTransformUtility

} // namespace engine
