/*
 * Works out where a user-interface rectangle lies from its anchors, pivot, size and offset, and
 * keeps that in step with the plain local position. The setters for these values store them and
 * end in Relayout, which derives the local position and passes the change down to the children.
 * Sizes are not stored: GetRect computes them from the parent's rectangle, up the chain of
 * RectTransform parents.
 */
#include "engine/scene/rect_transform.hpp"

#include "engine/scene/scene_object.hpp"

namespace engine {

Rect RectTransform::ParentRect() const {
    if (auto* parent = dynamic_cast<const RectTransform*>(Parent()))
        return parent->GetRect();
    return {};
}

// With a parent 200 wide, anchors 0 to 1 and a size delta of -20, the width is 200 * 1 - 20 = 180;
// a pivot of 0.5 then puts x at -90.
Rect RectTransform::GetRect() const {
    Vector2 parentSize = ParentRect().Size();
    Vector2 size = Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    // The point of the parent's rectangle that the pivot is placed from: the anchors blended by the pivot.
    Rect parent = ParentRect();
    return {parent.x + parent.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
            parent.y + parent.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y)};
}

void RectTransform::Relayout() {
    Vector2 xy = AnchorReference() + _anchoredPosition;
    _localPosition = {xy.x, xy.y, _localPosition.z};
    MarkDirty();
    for (auto* child : Children())
        child->OnParentRectChanged();
}

// Works backwards from Relayout, so a later Relayout with the same anchors lands on the same x and
// y. The children are not told, since their layout reads this rectangle's size and pivot, not its
// position.
void RectTransform::SetLocalPosition(Vector3 p) {
    _anchoredPosition = p.XY() - AnchorReference();
    _localPosition = p;
    MarkDirty();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    _anchorMin = v;
    Relayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    _anchorMax = v;
    Relayout();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Relayout();
}
void RectTransform::SetPivot(Vector2 v) {
    _pivot = v;
    Relayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    _sizeDelta = v;
    Relayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    _anchoredPosition = v;
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize = ParentRect().Size();
    if (axis == 0)
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    Relayout();
}

void RectTransform::FillParent() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    Relayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    const auto& m = LocalToWorld();
    return {m.MultiplyPoint3x4({r.x, r.y, 0}), m.MultiplyPoint3x4({r.x, r.y + r.height, 0}),
            m.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0}),
            m.MultiplyPoint3x4({r.x + r.width, r.y, 0})};
}

} // namespace engine
