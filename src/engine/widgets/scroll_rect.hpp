// A scroll view: the `content` rectangle moves inside the `viewport` (the scroll rect's own rectangle
// when none is set) along the enabled axes. A drag moves the content with the finger; on release it
// keeps the finger's velocity and slows down (inertia with `decelerationRate` per second). Beyond the
// content's edges it either springs back (Elastic), stops (Clamped) or goes on (Unrestricted). The
// wheel scrolls by `scrollSensitivity` pixels per notch. Runs on unscaled time, in LateUpdate.
//
// Normalized positions are 0..1 per axis: 0 shows the left or bottom edge of the content, 1 the right
// or top edge; writing one moves the content at once.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "runtime/event.hpp"

namespace engine {

class RectTransform;

class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; ///< seconds the spring takes to bring the content back
    bool inertia = true;
    float decelerationRate = 0.135f; ///< the share of the velocity left after one second
    float scrollSensitivity = 40;    ///< pixels per wheel notch
    /// Raised with the normalized position whenever the content moved.
    runtime::Event<Vector2> onValueChanged;

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    /// Stops the inertia (and the elastic spring until the next drag or update).
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    /// Moves the content so that `child` (anything inside the content) sits at the viewport's
    /// centre, as far as the content's edges allow (unless unrestricted); stops the movement.
    void ScrollToChild(const RectTransform& child);

    /// The viewport in its own space and the content's bounds in the viewport's space.
    Rect ViewBounds() const { return _viewBounds; }
    Rect ContentBounds() const { return _contentBounds; }
    /// Recomputes both bounds from the current rectangles.
    void UpdateBounds();

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    static void Reflect(runtime::ClassBuilder<ScrollRect>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform& ViewRect() const;
    void SetNormalizedPosition(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    /// How far the content must move to sit inside the view after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdatePrevious();
    void RaiseIfMoved();

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Rect _viewBounds;
    Rect _contentBounds;
    Rect _prevViewBounds;
    Rect _prevContentBounds;
    Vector2 _prevPosition;
    bool _hasPrevious = false;
};

} // namespace engine
