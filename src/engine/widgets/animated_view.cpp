#include "engine/widgets/animated_view.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/raycast_blocking.hpp"
#include "engine/widgets/ui_frame.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace engine {

float ApplyViewEase(ViewEase ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case ViewEase::Linear:
        return t;
    case ViewEase::InCubic:
        return t * t * t;
    case ViewEase::OutCubic: {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
    case ViewEase::InOutCubic: {
        if (t < 0.5f)
            return 4 * t * t * t;
        const float u = -2 * t + 2;
        return 1 - u * u * u / 2;
    }
    case ViewEase::OutBack: {
        if (t >= 1)
            return 1;
        constexpr float c1 = 1.70158f, c3 = c1 + 1;
        const float u = t - 1;
        return 1 + c3 * u * u * u + c1 * u * u;
    }
    }
    return t;
}

void AnimatedView::Prepare() {
    if (_prepared)
        return;
    _prepared = true;
    _restScale = GetTransform().LocalScale();
    if (auto* rect = Owner().GetRectTransform())
        _restPosition = rect->AnchoredPosition();
    _state = startVisible ? ViewState::Shown : ViewState::Hidden;
    _progress = startVisible ? 1.0f : 0.0f;
    UiFrame::Of(GetWorld()).AddView(*this);
    Apply();
}

void AnimatedView::Show(bool instant) {
    Prepare();
    if (instant || showDuration <= 0 || _progress >= 1) {
        Settle(1);
        return;
    }
    _state = ViewState::Showing;
    Apply();
}

void AnimatedView::Hide(bool instant) {
    Prepare();
    if (instant || hideDuration <= 0 || _progress <= 0) {
        Settle(0);
        return;
    }
    _state = ViewState::Hiding;
    Apply();
}

void AnimatedView::Settle(float progress) {
    _state = progress >= 1 ? ViewState::Shown : ViewState::Hidden;
    _progress = progress;
    Apply();
    ProgressChanged.Raise(_progress);
}

void AnimatedView::Step() {
    if (_state != ViewState::Showing && _state != ViewState::Hiding)
        return;
    const float dt = GetWorld().GetTime().unscaledDeltaTime;
    if (_state == ViewState::Showing) {
        _progress += dt / showDuration;
        if (_progress >= 1) {
            Settle(1);
            return;
        }
    } else {
        _progress -= dt / hideDuration;
        if (_progress <= 0) {
            Settle(0);
            return;
        }
    }
    Apply();
    ProgressChanged.Raise(_progress);
}

void AnimatedView::Apply() {
    const bool hiding = _state == ViewState::Hiding || _state == ViewState::Hidden;
    const ViewAnimationKind kind = hiding ? hideAnimation : showAnimation;
    const float shown = _state == ViewState::Showing  ? ApplyViewEase(showEase, _progress)
                        : _state == ViewState::Hiding ? 1 - ApplyViewEase(hideEase, 1 - _progress)
                                                      : _progress;
    Transform& t = GetTransform();
    auto* rect = Owner().GetRectTransform();
    // Everything not animated by this kind sits at rest.
    float alpha = 1;
    Vector3 scale = _restScale;
    Vector2 position = _restPosition;
    switch (kind) {
    case ViewAnimationKind::None:
        break;
    case ViewAnimationKind::Fade:
        alpha = shown;
        break;
    case ViewAnimationKind::ScalePop:
        scale = _restScale * (popScale + (1 - popScale) * shown);
        break;
    case ViewAnimationKind::SlideUp:
        position.y -= slideDistance * (1 - shown);
        break;
    case ViewAnimationKind::SlideDown:
        position.y += slideDistance * (1 - shown);
        break;
    case ViewAnimationKind::SlideLeft:
        position.x += slideDistance * (1 - shown);
        break;
    case ViewAnimationKind::SlideRight:
        position.x -= slideDistance * (1 - shown);
        break;
    }
    if (showAnimation == ViewAnimationKind::Fade || hideAnimation == ViewAnimationKind::Fade)
        SetGroupAlpha(Owner(), alpha);
    if (t.LocalScale() != scale)
        t.SetLocalScale(scale);
    if (rect && rect->AnchoredPosition() != position)
        rect->SetAnchoredPosition(position);
}

void AnimatedView::Reflect(runtime::ClassBuilder<AnimatedView>& t) {
    t.Field("showAnimation", &AnimatedView::showAnimation)
        .Field("hideAnimation", &AnimatedView::hideAnimation)
        .Field("showEase", &AnimatedView::showEase)
        .Field("hideEase", &AnimatedView::hideEase)
        .Field("showDuration", &AnimatedView::showDuration)
        .Field("hideDuration", &AnimatedView::hideDuration)
        .Field("popScale", &AnimatedView::popScale)
        .Field("slideDistance", &AnimatedView::slideDistance)
        .Field("startVisible", &AnimatedView::startVisible);
}

} // namespace engine
