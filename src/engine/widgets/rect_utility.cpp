/*
 * Converts points between the screen, the world and a rectangle's local space. The containment
 * test builds on the local conversion, which builds on the world conversion; in each, a null
 * camera means that world x and y are already screen pixels.
 */
#include "engine/widgets/rect_utility.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"

#include <cmath>

namespace engine::RectTransformUtility {

Vector3 ScreenPointToWorld(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    // The depth comes from the rectangle's position, not from the camera, so the point lands at
    // the rectangle's own z.
    const float z = rect.Position().z;
    if (!camera)
        return {screenPoint.x, screenPoint.y, z};
    Vector3 w = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    return {w.x, w.y, z};
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera) {
    Vector3 local = rect.InverseTransformPoint(ScreenPointToWorld(rect, screenPoint, camera));
    // A degenerate transform, such as one with zero scale, can give infinity or NaN, which must
    // not reach callers as a position.
    if (!std::isfinite(local.x) || !std::isfinite(local.y))
        return std::nullopt;
    return Vector2(local.x, local.y);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    if (!local)
        return false;
    Rect r = rect.GetRect();
    // All four edges count as inside.
    return local->x >= r.x && local->x <= r.x + r.width && local->y >= r.y && local->y <= r.y + r.height;
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera)
        return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

} // namespace engine::RectTransformUtility
