/*
 * Limits points and camera positions to a rectangle that is stored relative to a `BoundedPlane`'s
 * position. `CameraBoundsVariants` overwrites that rectangle with the one of a chosen child
 * variant, and later clamps then use the new limits. `Awake` must run before `SetVariant`, since
 * it finds the plane and collects the variants.
 */
#include "game/shell/camera/camera_bounds.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <string>

namespace game {
namespace {

// Sorts the two ends first, because `std::clamp` is undefined when the low end is above the high
// one. That happens when the view is wider than the bounds: from -5 to 5 with a half width of 8
// the ends become 3 and -3, and the value is kept within -3 to 3.
float ClampBetween(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

} // namespace

// Just the object's position shifts the bounds; its rotation and scale have no effect.
engine::Vector3 BoundedPlane::Clamp(engine::Vector3 point) const {
    auto origin = GetTransform().Position();
    point.x = ClampBetween(point.x, origin.x + Bounds.MinX, origin.x + Bounds.MaxX);
    point.y = ClampBetween(point.y, origin.y + Bounds.MinY, origin.y + Bounds.MaxY);
    return point;
}

namespace CameraBounds {

engine::Vector3 ClampToBounds(const engine::Camera& camera, const BoundedPlane& plane) {
    // The orthographic size is half the view's height, and the aspect turns it into half the
    // width: size 5 at aspect 1.6 gives 8.
    float hh = camera.orthographicSize;
    float hw = camera.orthographicSize * camera.Current().Aspect();
    auto origin = plane.GetTransform().Position();
    auto pos = camera.GetTransform().Position();
    const auto& b = plane.Bounds;
    pos.x = ClampBetween(pos.x, origin.x + b.MinX + hw, origin.x + b.MaxX - hw);
    pos.y = ClampBetween(pos.y, origin.y + b.MinY + hh, origin.y + b.MaxY - hh);
    return pos;
}

} // namespace CameraBounds

void CameraBoundsVariant::Apply(BoundedPlane& plane) const {
    auto* rect = Owner().GetRectTransform();
    if (rect == nullptr)
        throw runtime::InvalidOperationException("CameraBoundsVariant needs a RectTransform on '" +
                                                 Owner().Name() + "'");
    auto r = rect->GetRect();
    // Turns position and size into two ends per axis: x -4 with width 10 gives -4 to 6.
    plane.Bounds = {r.x, r.x + r.width, r.y, r.y + r.height};
}

void CameraBoundsVariants::Awake() {
    _plane = Owner().GetComponent<BoundedPlane>();
    if (_plane == nullptr)
        throw runtime::InvalidOperationException("CameraBoundsVariants on '" + Owner().Name() +
                                                 "' requires a BoundedPlane component");
    Variants = Owner().GetComponentsInChildren<CameraBoundsVariant>(true);
    // No variant is applied yet, so the plane keeps its own bounds until `SetVariant`.
    _currentVariant = -1;
}

CameraBoundsVariant& CameraBoundsVariants::SetVariant(int index) {
    if (Variants.empty())
        throw runtime::InvalidOperationException("CameraBoundsVariants on '" + Owner().Name() +
                                                 "' has no variants");
    if (_plane == nullptr)
        throw runtime::InvalidOperationException("CameraBoundsVariants on '" + Owner().Name() +
                                                 "' is not awake");
    // With three variants, 7 becomes 2 and -1 becomes 0. The empty check above must come first, or
    // the upper limit would be -1.
    index = std::clamp(index, 0, static_cast<int>(Variants.size()) - 1);
    runtime::Log::Info("Set camera bounds: #" + std::to_string(index));
    _currentVariant = index;
    auto& variant = *Variants[static_cast<std::size_t>(index)];
    variant.Apply(*_plane);
    return variant;
}

engine::Vector2 CameraBoundsVariants::CameraStartPos() const {
    if (!CameraStart)
        return {};
    auto p = CameraStart->Position();
    return {p.x, p.y};
}

} // namespace game
