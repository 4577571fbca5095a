/*
 * Moves a content rectangle inside a view by drag, wheel, code or its own momentum. Each path
 * refreshes both bounds in view space, works out a new anchored position and, where the movement
 * type asks for it, corrects it with CalculateOffset, which relies on those bounds being current.
 * Drag handlers set the position directly, while LateUpdate measures the drag's velocity, then
 * glides or springs after release. LateUpdate ends by comparing the state with the last recorded
 * one and raising the change event.
 */
#include "engine/widgets/scroll_rect.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/rect_utility.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using RectTransformUtility::AxisOf;

// Maps an overshoot to the smaller distance shown, keeping its sign. It nears the view size but
// never exceeds it: 100 past the edge of a 200 view gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards `target`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A polynomial approximation of e^-x, close for the small x of normal frames.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target from the side it started on. Snapping there
    // prevents oscillation and leaves the velocity at zero.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

// The tolerance is relative above 1 and absolute below it: sizes near 1000 may differ by about
// 0.01.
bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

} // namespace

RectTransform& ScrollRect::ViewRect() const {
    if (auto* v = viewport.Get())
        return *v;
    auto* own = Owner().GetRectTransform();
    if (!own)
        throw runtime::InvalidOperationException(GetTransform().Path() + ": a scroll view needs a rectangle");
    return *own;
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = ViewRect();
    _viewBounds = view.GetRect();
    RectTransform* c = content.Get();
    if (!c) {
        _contentBounds = {};
        return;
    }
    // Starts with an inverted box so that the first corner sets both ends. lowest() is needed
    // because min() of a float is the smallest positive value, which would be wrong for negative
    // corners.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    const Matrix4x4 toView = view.WorldToLocal();
    for (const Vector3& corner : c->GetWorldCorners()) {
        Vector3 p = toView.MultiplyPoint3x4(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    // A content smaller than the view counts as the view's size, grown away from its pivot.
    const Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = AxisOf(_viewBounds.Size(), axis) - AxisOf(size, axis);
        if (excess > 0) {
            // Shifts the centre so that the pivot side stays put. With a view of 100, a content of
            // 40 and a pivot of 1, the excess is 60 and the centre drops by 30, so the top edge
            // does not move. It also ensures the content is never smaller than the view, so
            // CalculateOffset cannot find gaps on both sides at once.
            AxisOf(center, axis) -= excess * (AxisOf(pivot, axis) - 0.5f);
            AxisOf(size, axis) = AxisOf(_viewBounds.Size(), axis);
        }
    }
    _contentBounds = Rect(center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y);
}

// Uses the stored bounds, so UpdateBounds must have run since the last change. With a view of
// 0..100 and a content of -50..150, a delta of 70 puts the left edge at 20 and returns -20. Locked
// axes return 0, and so do gaps within 0.001, which keeps rounding noise from waking the spring.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    Vector2 min = _contentBounds.Min() + delta;
    Vector2 max = _contentBounds.Max() + delta;
    if (horizontal) {
        const float minOffset = _viewBounds.Min().x - min.x;
        const float maxOffset = _viewBounds.Max().x - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = _viewBounds.Min().y - min.y;
        const float maxOffset = _viewBounds.Max().y - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Needs a content, which it dereferences unchecked. Locked axes keep their present value, and the
// bounds are refreshed after a move so that later steps in the same call see it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform& c = *content;
    const Vector2 current = c.AnchoredPosition();
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position != current) {
        c.SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::HorizontalNormalizedPosition() {
    UpdateBounds();
    // Content that fits has no range to divide by, so the answer is just one end or the other.
    // Otherwise a content of -50..150 in a view of 0..100 gives 50 / 100 = 0.5.
    if (_contentBounds.width <= _viewBounds.width || NearlyEqual(_contentBounds.width, _viewBounds.width))
        return _viewBounds.x > _contentBounds.x ? 1.0f : 0.0f;
    return (_viewBounds.x - _contentBounds.x) / (_contentBounds.width - _viewBounds.width);
}

float ScrollRect::VerticalNormalizedPosition() {
    UpdateBounds();
    if (_contentBounds.height <= _viewBounds.height || NearlyEqual(_contentBounds.height, _viewBounds.height))
        return _viewBounds.y > _contentBounds.y ? 1.0f : 0.0f;
    return (_viewBounds.y - _contentBounds.y) / (_contentBounds.height - _viewBounds.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Finds where the content's lower edge belongs and shifts the anchored position by the difference.
// With 100 units hidden and the view starting at 0, a value of 0.25 puts that edge at -25. The
// value is not clamped, and the axis need not be enabled for scrolling.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    UpdateBounds();
    const float hidden = AxisOf(_contentBounds.Size(), axis) - AxisOf(_viewBounds.Size(), axis);
    const float contentMin = AxisOf(_viewBounds.Min(), axis) - value * hidden;
    Vector2 position = c->AnchoredPosition();
    const float target = AxisOf(position, axis) + contentMin - AxisOf(_contentBounds.Min(), axis);
    if (std::abs(AxisOf(position, axis) - target) > 0.01f) {
        AxisOf(position, axis) = target;
        c->SetAnchoredPosition(position);
        // Clears the momentum on this axis alone, or the next LateUpdate would carry the content
        // away from the position just set.
        AxisOf(_velocity, axis) = 0;
        UpdateBounds();
    }
}

void ScrollRect::ScrollToChild(const RectTransform& child) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    UpdateBounds();
    RectTransform& view = ViewRect();
    const Rect r = child.GetRect();
    // Goes through world space because the child may sit at any depth with its own scale or
    // rotation.
    const Vector3 childCenter =
        view.InverseTransformPoint(child.TransformPoint(Vector3(r.Center().x, r.Center().y, 0)));
    Vector2 position = c->AnchoredPosition() + (_viewBounds.Center() - Vector2(childCenter.x, childCenter.y));
    if (movementType != MovementType::Unrestricted) {
        // Measure the overshoot against the whole content, whether the movement is clamped or elastic.
        Vector2 delta = position - c->AnchoredPosition();
        if (!horizontal)
            delta.x = 0;
        if (!vertical)
            delta.y = 0;
        position += CalculateOffset(delta);
    }
    SetContentAnchoredPosition(position);
    StopMovement();
}

// Pressing on gliding content stops it at once, before the pointer has moved far enough to count
// as a drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == InputButton::Left)
        _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !content)
        return;
    UpdateBounds();
    // Uses the camera of the press, as OnDrag does, so the start and later points are measured in
    // the same space even if the pointer moves over something else.
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position,
                                                                          e.pointerPressRaycast.eventCamera);
    _pointerStartLocal = local.value_or(Vector2{});
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || e.button != InputButton::Left || !IsActiveAndEnabled() || !content)
        return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position,
                                                                          e.pointerPressRaycast.eventCamera);
    if (!local)
        return;
    UpdateBounds();
    // Measured from the start of the drag rather than summed per event, so errors do not build up
    // and the content lines up with the pointer again after returning from beyond an edge.
    Vector2 position = _contentStartPosition + (*local - _pointerStartLocal);
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    // Pulls the position back to the edge, which is all that Clamped needs. Elastic then lets part
    // of the overshoot through: for 100 past the edge of a 200 view the offset is -100, and
    // subtracting RubberDelta's -43 leaves the content 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

// Leaves the velocity as it is, for LateUpdate to glide on.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == InputButton::Left)
        _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content)
        return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y = -delta.y; // the wheel up shows what is above
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel also
    // scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; the spring in LateUpdate brings it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
    e.Use();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c)
        return;
    UpdateBounds();
    const float dt = GetWorld().GetTime().unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    // With no time elapsed nothing moves, and the division by dt below is avoided.
    if (dt > 0) {
        if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
            Vector2 position = c->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // Each axis picks its own motion, so one can spring back while the other still
                // glides. The spring starts from the current velocity, so a glide that crosses the
                // edge slows down smoothly before returning.
                if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                    float speed = AxisOf(_velocity, axis);
                    const float from = AxisOf(c->AnchoredPosition(), axis);
                    AxisOf(position, axis) =
                        SmoothDamp(from, from + AxisOf(offset, axis), speed, elasticity, dt);
                    // Speeds below one unit per second are cut to zero, so the movement comes to
                    // an end instead of fading forever.
                    if (std::abs(speed) < 1)
                        speed = 0;
                    AxisOf(_velocity, axis) = speed;
                } else if (inertia) {
                    float& v = AxisOf(_velocity, axis);
                    // The power makes the slowdown independent of the frame rate: at 0.135, a
                    // speed of 1000 falls to 135 after one second however many frames that takes.
                    v *= std::pow(decelerationRate, dt);
                    if (std::abs(v) < 1)
                        v = 0;
                    AxisOf(position, axis) += v * dt;
                } else {
                    AxisOf(_velocity, axis) = 0;
                }
            }
            if (movementType == MovementType::Clamped)
                position += CalculateOffset(position - c->AnchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (_dragging && inertia) {
            // The previous position is still last frame's here because RaiseIfMoved runs
            // afterwards. Blending by dt * 10, about 0.17 at 60 frames per second, smooths jitter
            // in the release speed; frames of 0.1 seconds or more take the fresh value whole.
            Vector2 fresh = (c->AnchoredPosition() - _prevPosition) * (1 / dt);
            _velocity = Lerp(_velocity, fresh, std::min(1.0f, dt * 10));
        }
    }
    RaiseIfMoved();
}

void ScrollRect::RaiseIfMoved() {
    if (!content)
        return;
    // The bounds are compared as well as the position, since resizing the view or content changes
    // the normalized position too.
    if (_hasPrevious && _viewBounds == _prevViewBounds && _contentBounds == _prevContentBounds &&
        content->AnchoredPosition() == _prevPosition)
        return;
    const bool first = !_hasPrevious;
    // Recorded before the event is raised, so a handler that moves the content again is noticed on
    // the next pass.
    UpdatePrevious();
    if (!first)
        onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::UpdatePrevious() {
    _prevPosition = content ? content->AnchoredPosition() : Vector2{};
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrevious = true;
}

void ScrollRect::OnEnable() {
    // Makes the first pass after enabling record the state without raising the event.
    _hasPrevious = false;
}

void ScrollRect::OnDisable() {
    // Drops any drag in progress and its momentum, so the view is at rest when enabled again.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::Reflect(runtime::ClassBuilder<ScrollRect>& t) {
    // Covers the settings only; the velocity, drag state and bounds are runtime state and are not
    // registered.
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("movementType", &ScrollRect::movementType)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

} // namespace engine
