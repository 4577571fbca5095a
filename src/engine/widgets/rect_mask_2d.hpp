// Clips every graphic below its object to its rectangle (shrunk by `padding`), in the canvas's drawing
// space. Masks inside masks intersect. The pointer input asks `IsRaycastLocationValid` so hidden parts
// of a scrolled list cannot be tapped.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace engine {

struct Camera2D;

class RectMask2D final : public Behaviour {
public:
    /// Insets in the rectangle's units: x left, y bottom, z right, w top.
    Vector4 Padding() const { return _padding; }
    void SetPadding(Vector4 padding);

    /// The padded rectangle as an axis-aligned box in world units (the canvas's drawing space).
    Rect WorldClipRect() const;
    /// The intersection of the enabled masks on `t` and above, up to the root canvas; none when there
    /// is no mask. O(depth).
    static std::optional<Rect> ClipFor(const Transform& t);
    /// Whether a screen point falls inside this mask's clip (camera null for overlay canvases).
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera2D* eventCamera) const;
    /// Whether a screen point falls inside every mask on `t` and above.
    static bool IsVisibleAt(const Transform& t, Vector2 screenPoint, const Camera2D* eventCamera);

    static void Reflect(runtime::ClassBuilder<RectMask2D>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();
    Vector4 _padding;
};

} // namespace engine
