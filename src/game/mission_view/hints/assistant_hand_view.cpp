/*
 * Plays the hint hand's loops and fades the hand in and out. Both public play calls go through
 * `Play`, which places the hand and starts its loop before `Fade` makes it visible; `Stop` goes
 * the other way, fading first and clearing the loop last. A single fade runs at a time, shared
 * through `_fade`, and the caller's token can end it early.
 */
#include "game/mission_view/hints/assistant_hand_view.hpp"

#include "engine/animation/animated_figure.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_utility.hpp"
#include "game/mission_view/hints/hint_hand_clips.hpp"
#include "runtime/errors.hpp"
#include "ui/controls/ui_tweens.hpp"

namespace game {

void AssistantHandView::Awake() {
    if (auto* figure = _handGraphic.Get()) {
        // Clips given by the scene win; the built-in ones only fill an empty list.
        if (figure->clips.empty())
            figure->clips = HintHandClips();
        figure->SetAlpha(0);
    }
}

void AssistantHandView::PlayTapAnimation(engine::Vector2 targetPos, runtime::CancellationToken token) {
    Play(TapAnimName, targetPos, std::move(token));
}

void AssistantHandView::PlaySwipeAnimation(engine::Vector2 start, runtime::CancellationToken token) {
    Play(SwipeMotion, start, std::move(token));
}

void AssistantHandView::Play(const char* clip, engine::Vector2 at, runtime::CancellationToken token) {
    engine::AnimatedFigure* figure = _handGraphic.Get();
    if (!figure)
        return;
    // The old loop is cleared before the move. Alpha is not reset, so a hand that is still visible
    // jumps to the new point and fades on from there.
    figure->ClearAnimation();
    if (engine::RectTransform* root = _root.Get())
        root->SetAnchoredPosition(WorldToAnchorPos(at));
    figure->SetAnimation(clip, true);
    Fade(1, std::move(token));
}

runtime::Task<> AssistantHandView::Stop(runtime::CancellationToken token) {
    engine::TweenHandle fade = Fade(0, token);
    // The figure may be destroyed during the wait, so it is held by a `Ref` and looked up again
    // afterwards. Nothing of `this` is used after the wait.
    engine::Ref<engine::AnimatedFigure> figure = _handGraphic;
    try {
        co_await fade.AwaitCompletion(token);
    } catch (const runtime::OperationCanceledException&) {
        co_return; // a newer call owns the hand now
    }
    if (auto* f = figure.Get())
        f->ClearAnimation();
}

engine::TweenHandle AssistantHandView::Fade(float alpha, runtime::CancellationToken token) {
    // The previous fade goes first, along with its link to the older token; otherwise two tweens
    // would write the same alpha.
    _fadeCancel = {};
    _fade.Kill();
    engine::AnimatedFigure* figure = _handGraphic.Get();
    if (!figure)
        return {};
    // The tween reads the alpha through the `Ref` and starts from its present value: a hand
    // stopped at 0.4 fades in from 0.4 to 1, still over the full `FadeTime`.
    engine::Ref<engine::AnimatedFigure> ref = figure;
    // Unscaled: the pause window hides the hand while the mission's time stands still.
    _fade = ui::UiTweens::Of(GetWorld())
                .To([ref] { return ref.Get() ? ref.Get()->Alpha() : 0.0f; },
                    [ref](float a) {
                        if (auto* f = ref.Get())
                            f->SetAlpha(a);
                    },
                    alpha, FadeTime)
                .SetTarget(*figure)
                .SetUnscaledTime();
    _fadeCancel = token.Register([fade = _fade]() mutable { fade.Kill(); });
    return _fade;
}

engine::Vector2 AssistantHandView::WorldToAnchorPos(engine::Vector2 wrldPos) const {
    engine::RectTransform* root = _root.Get();
    if (!root)
        throw runtime::InvalidOperationException("The hint hand has no root to place");
    const engine::Camera* world = _worldCam.Get() ? _worldCam.Get() : engine::Camera::Main(GetWorld());
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(world, engine::Vector3{wrldPos.x, wrldPos.y, 0});
    // The point goes from world to screen to the root canvas's rectangle. Without a canvas the
    // screen point itself is returned.
    engine::Canvas* canvas = engine::Canvas::NearestAbove(*root);
    if (!canvas)
        return screen;
    engine::Canvas& top = canvas->RootCanvas();
    const engine::Camera* ui = _uiCam.Get() ? _uiCam.Get() : top.EventCamera();
    const auto local =
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(top.Rect(), screen, ui);
    // If the screen point cannot be mapped onto the canvas, the hand stays where it is.
    return local ? *local : root->AnchoredPosition();
}

} // namespace game
