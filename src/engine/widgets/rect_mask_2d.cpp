/*
 * Computes a mask's clip box in world units and applies it in two ways. ClipFor intersects the
 * boxes of the enabled masks up the hierarchy, while IsVisibleAt tests a screen point against each
 * of them and stops at the first that excludes it. Changes to the padding or the enabled state
 * mark the canvas above as changed.
 */
#include "engine/widgets/rect_mask_2d.hpp"

#include "engine/render/camera2d.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/canvas.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace engine {

void RectMask2D::SetPadding(Vector4 padding) {
    if (padding == _padding)
        return;
    _padding = padding;
    Redraw();
}

void RectMask2D::Redraw() {
    Canvas::MarkChangedAbove(GetTransform());
}

void RectMask2D::OnEnable() {
    Redraw();
}
void RectMask2D::OnDisable() {
    Redraw();
}

Rect RectMask2D::WorldClipRect() const {
    RectTransform* rect = Owner().GetRectTransform();
    if (!rect)
        return {};
    Rect local = rect->GetRect();
    Vector2 min{local.x + _padding.x, local.y + _padding.y};
    Vector2 max{local.x + local.width - _padding.z, local.y + local.height - _padding.w};
    // Padding wider than the rectangle collapses it to zero size rather than turning it inside
    // out: a width of 10 from x 0 with 8 on both sides gives min 8 and max 2, so max becomes 8.
    max = {std::max(min.x, max.x), std::max(min.y, max.y)};
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // All four corners are needed because the rectangle may be rotated. The result is the box
    // around them, so a 10 by 10 mask turned 45 degrees clips to about 14.1 by 14.1.
    for (Vector2 corner : {min, Vector2{min.x, max.y}, max, Vector2{max.x, min.y}}) {
        Vector3 w = rect->TransformPoint({corner.x, corner.y, 0});
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Rect::MinMax(lo, hi);
}

std::optional<Rect> RectMask2D::ClipFor(const Transform& t) {
    std::optional<Rect> clip;
    for (const Transform* at = &t; at; at = at->Parent())
        for (const auto& component : at->Owner().Components())
            if (auto* mask = dynamic_cast<RectMask2D*>(component.get()); mask && mask->Enabled()) {
                Rect r = mask->WorldClipRect();
                // The first mask found sets the clip and later ones narrow it; an empty optional
                // means unclipped, not clipped to nothing.
                clip = clip ? clip->Intersect(r) : r;
            }
    return clip;
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera2D* eventCamera) const {
    Vector3 world{screenPoint.x, screenPoint.y, 0};
    if (eventCamera)
        world = eventCamera->ScreenToWorldPoint(world);
    return WorldClipRect().Contains(world.XY());
}

bool RectMask2D::IsVisibleAt(const Transform& t, Vector2 screenPoint, const Camera2D* eventCamera) {
    for (const Transform* at = &t; at; at = at->Parent())
        for (RectMask2D* mask : at->Owner().GetComponents<RectMask2D>())
            if (mask->Enabled() && !mask->IsRaycastLocationValid(screenPoint, eventCamera))
                return false;
    return true;
}

void RectMask2D::Reflect(runtime::ClassBuilder<RectMask2D>& t) {
    t.Property("padding", &RectMask2D::Padding, &RectMask2D::SetPadding);
}

} // namespace engine
