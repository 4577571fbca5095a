/*
 * Puts the tutorial arrow at the edge of a rectangle or a scene object, bounces it there and fades
 * it in and out. Both show overloads call Begin to drop the previous show's tweens and target,
 * work out a point on the edge, give it to Place for the rotation and the bounce, and return
 * FadeInAsync's task. An arrow shown on an object becomes that object's child, so LateUpdate
 * watches the object and moves the arrow back to the parent recorded by Awake before the object
 * goes. _arrowTween and _fade hold the running tweens, and KillTween has to stop them before a new
 * state is set.
 */
#include "game/tutorial/api/tutorial_arrow_view.hpp"

#include "engine/math/quaternion.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <algorithm>

namespace game {

namespace {

void SetLayerRecursive(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.GetTransform().Children())
        SetLayerRecursive(child->Owner(), layer);
}

/// Whether the object, or one of its ancestors, is on its way out.
bool IsGoing(const engine::SceneObject& object) {
    // The walk goes up to the root because a destroyed ancestor takes its children along, even
    // when no destroy was requested for the object itself.
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (t->Owner().IsDestroyRequested())
            return true;
    // A pooled object is switched off, not destroyed, so inactivity anywhere in its hierarchy
    // counts as going too.
    return !object.ActiveInHierarchy();
}

} // namespace

engine::Transform* TutorialArrowView::Parent() const {
    return _parent.Get();
}

float TutorialArrowView::Alpha() const {
    auto* image = _image.Get();
    return image ? image->GetColor().a : 0.0f;
}

void TutorialArrowView::Awake() {
    // This parent is the place Detach, HideAsync and the rectangle overload return the arrow to,
    // so it is read before any show can move the arrow under a target.
    if (auto* rect = _rect.Get())
        _parent = engine::Ref<engine::Transform>(rect->Parent());
    if (auto* image = _image.Get()) {
        engine::Color c = image->GetColor();
        c.a = 0;
        image->SetColor(c);
    }
}

void TutorialArrowView::LateUpdate() {
    // The arrow must not die with a target that is destroyed or put back in its pool.
    auto* target = _attachedTo.Get();
    // The flag tells a target that has vanished from no target at all. An arrow shown on a plain
    // rectangle also has an empty _attachedTo and would otherwise be detached, and so hidden,
    // every frame.
    if (_attached && (!target || IsGoing(*target)))
        Detach();
}

void TutorialArrowView::Detach() {
    _attached = false;
    _attachedTo = {};
    // Stopped before the alpha is zeroed, or a fade still running would raise it again.
    KillTween();
    if (auto* rect = _rect.Get()) {
        if (auto* parent = _parent.Get())
            rect->SetParent(parent, true);
    }
    if (auto* image = _image.Get()) {
        engine::Color c = image->GetColor();
        c.a = 0;
        image->SetColor(c);
    }
}

void TutorialArrowView::KillTween() {
    if (_arrowTween) {
        // The handle leaves the field before Complete runs, so anything called on completion
        // already finds the field empty.
        auto tween = std::exchange(_arrowTween, engine::TweenHandle());
        tween.Complete();
    }
    _arrowTween = {};
    // Killing the fade cancels the wait in FadeInAsync or HideAsync, and both take that as a
    // normal end.
    auto fade = std::exchange(_fade, engine::TweenHandle());
    fade.Kill();
}

void TutorialArrowView::Begin() {
    _isVisible = true;
    KillTween();
    // Also stops tweens on the rectangle that _arrowTween does not hold, which would compete with
    // the new position.
    if (auto* rect = _rect.Get())
        ui::UiTweens::Of(GetWorld()).KillTweensOf(*rect);
    // Without this reset an older target could still make LateUpdate detach a newer show that has
    // no target.
    _attached = false;
    _attachedTo = {};
}

// The point is in the local space of the arrow's current parent, so the parent must be set before
// this call. With the pivot at the middle of the bottom edge, the arrow rotates about the spot
// that sits on the point. For Left, a point of (200, 50) gives a 90 degree turn and a bounce
// between x 200 and x 120.
void TutorialArrowView::Place(engine::Vector2 point, TutorialArrowDirection direction) {
    auto& rect = *_rect;
    rect.SetPivot({0.5f, 0});
    engine::Vector2 end = point;
    float angle = 0;
    switch (direction) {
    case TutorialArrowDirection::Top:
        end = point + _offset;
        break;
    case TutorialArrowDirection::Left:
        end = point - engine::Vector2{80, 0};
        angle = 90;
        break;
    case TutorialArrowDirection::Down:
        end = point - _offset;
        angle = 180;
        break;
    }
    rect.SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
    rect.SetLocalPosition({point.x, point.y, 0});
    _bounceStart = point;
    _bounceEnd = end;
    // Loops without end until KillTween, and runs on unscaled time so that the arrow keeps moving
    // while game time is stopped.
    _arrowTween = ui::UiTweens::Of(GetWorld())
                      .LocalMove(rect, {end.x, end.y, 0}, ArrowAnimationDuration)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetEase(engine::Ease::Linear)
                      .SetUnscaledTime();
}

runtime::Task<> TutorialArrowView::FadeInAsync() {
    auto* image = _image.Get();
    if (!image)
        co_return;
    _fade = ui::UiTweens::Of(GetWorld()).Fade(*image, 1.0f, Duration).SetUnscaledTime();
    // The wait uses its own copy of the handle because KillTween empties _fade while this
    // coroutine is suspended.
    engine::TweenHandle fade = _fade;
    try {
        co_await fade.AwaitCompletion();
    } catch (const runtime::OperationCanceledException&) {
        // Stopped by a hide or a newer show: this show ends with it.
    }
}

runtime::Task<> TutorialArrowView::ShowAsync(engine::Rect uiBounds, TutorialArrowDirection direction) {
    Begin();
    auto& rect = *_rect;
    if (auto* parent = _parent.Get())
        rect.SetParent(parent, false);
    // An earlier target may have left its own rotation and scale on the arrow, so both start
    // afresh.
    rect.SetLocalRotation(engine::Quaternion::Identity());
    rect.SetLocalScale(engine::Vector3::One());
    engine::Vector2 point;
    // Y grows upwards here. Bounds at (100, 200) sized 60 by 40 give (130, 240) for Top, (100,
    // 220) for Left and (130, 200) for Down.
    switch (direction) {
    case TutorialArrowDirection::Top:
        point = {uiBounds.Center().x, uiBounds.y + uiBounds.height};
        break;
    case TutorialArrowDirection::Left:
        point = {uiBounds.x, uiBounds.Center().y};
        break;
    case TutorialArrowDirection::Down:
        point = {uiBounds.Center().x, uiBounds.y};
        break;
    }
    Place(point, direction);
    return FadeInAsync();
}

runtime::Task<> TutorialArrowView::ShowAsync(engine::SceneObject* target, TutorialArrowDirection direction,
                                             bool ignoreUISorting, bool isWorldCanvas) {
    Begin();
    // Begin has already run, so a null target still ends the previous bounce and fade, but nothing
    // is placed or faded in.
    if (!target)
        return runtime::Task<>::CompletedTask();
    engine::SceneObject* anchor = target;
    // A target can name another object to carry the arrow. From here on the parent, corners, layer
    // and watched object all come from the anchor, not from the target.
    if (auto* root = target->GetComponent<TutorialArrowRoot>(); root && root->ArrowRoot())
        anchor = &root->ArrowRoot()->Owner();
    auto& rect = *_rect;
    rect.SetParent(&anchor->GetTransform(), false);
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalRotation(engine::Quaternion::Identity());
    rect.SetLocalScale(engine::Vector3::One());

    // An anchor without a rectangle leaves all corners at zero, which puts the point on the
    // anchor's own origin.
    std::array<engine::Vector3, 4> corners{};
    if (auto* targetRect = anchor->GetRectTransform()) {
        if (isWorldCanvas) {
            corners = targetRect->GetWorldCorners();
        } else {
            // These corners are local to the anchor, matching the local position Place sets on its
            // new child.
            const engine::Rect r = targetRect->GetRect();
            corners = {engine::Vector3{r.x, r.y, 0}, engine::Vector3{r.x, r.y + r.height, 0},
                       engine::Vector3{r.x + r.width, r.y + r.height, 0},
                       engine::Vector3{r.x + r.width, r.y, 0}};
        }
    }
    // Minimum, maximum and mean do not depend on the order of the corners. A rectangle at (-50,
    // -20) sized 100 by 40 gives (0, 20) for Top.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y, sumX = 0,
          sumY = 0;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
        sumX += c.x;
        sumY += c.y;
    }
    const float meanX = sumX / 4, meanY = sumY / 4;
    engine::Vector2 point;
    switch (direction) {
    case TutorialArrowDirection::Top:
        point = {meanX, maxY};
        break;
    case TutorialArrowDirection::Left:
        point = {minX, meanY};
        break;
    case TutorialArrowDirection::Down:
        point = {meanX, minY};
        break;
    }
    const int targetLayer = anchor->Layer();
    SetLayerRecursive(rect.Owner(), targetLayer);
    if (auto* canvas = _arrowCanvas.Get()) {
        if (ignoreUISorting) {
            canvas->overrideSorting = true;
            canvas->sortingLayer =
                GetWorld().Extension<engine::SortingLayers>().IdOf(OverlaySortingLayerName);
            canvas->sortingOrder = OverlaySortingOrder;
        } else {
            // Within the interface the arrow draws with the target's canvas; elsewhere on its own.
            canvas->overrideSorting = targetLayer != UiLayer;
        }
    }
    Place(point, direction);
    _attachedTo = engine::Ref<engine::SceneObject>(anchor);
    _attached = true;
    return FadeInAsync();
}

runtime::Task<> TutorialArrowView::HideAsync(bool instant) {
    auto* rect = _rect.Get();
    if (!rect)
        co_return;
    _isVisible = false;
    // The bounce has to stop before the parent changes, since its end points are local to the old
    // parent.
    KillTween();
    _attached = false;
    _attachedTo = {};
    if (auto* parent = _parent.Get())
        rect->SetParent(parent, true);
    auto* image = _image.Get();
    if (!image)
        co_return;
    if (instant) {
        engine::Color c = image->GetColor();
        c.a = 0;
        image->SetColor(c);
        co_return;
    }
    _fade = ui::UiTweens::Of(GetWorld()).Fade(*image, 0.0f, Duration).SetUnscaledTime();
    engine::TweenHandle fade = _fade;
    try {
        co_await fade.AwaitCompletion();
    } catch (const runtime::OperationCanceledException&) {
        // A newer show took over.
    }
}

} // namespace game
