// The transform of a user-interface object: a rectangle placed relative to its parent's rectangle by
// anchors (0..1 of the parent), a pivot (0..1 of itself), a size added to the anchored span and the
// pivot's offset from the anchors. y points up. Changing any of them moves the children that anchor to
// this rectangle.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/scene/transform.hpp"

#include <array>

namespace engine {

class RectTransform final : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    /// Sets the size along one axis (0 = x, 1 = y) whatever the anchors, keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors and size so that the rectangle fills the parent exactly.
    void FillParent();

    /// The rectangle in this object's own space: its minimum corner is -pivot * size.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    /// The corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;

    void SetLocalPosition(Vector3 p) override;

private:
    friend class SceneObject;
    friend class World;
    RectTransform() = default;

    void OnParentRectChanged() override { Relayout(); }
    void OnParentChanged() override { Relayout(); }
    /// The parent's rectangle in its own space (a zero rectangle when the parent is no RectTransform).
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    /// Recomputes the local position from the anchors and tells the children.
    void Relayout();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Vector2 _anchoredPosition;
};

} // namespace engine
