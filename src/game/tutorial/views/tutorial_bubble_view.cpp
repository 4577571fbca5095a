/*
 * Shows a speech bubble at a position given in fractions of the outermost canvas and reports
 * presses through one callback. ShowAsync first runs Initialize, because keeping the bubble on
 * screen needs the canvas size measured there, then resets the tap hint and the ok button, places
 * the root and passes on to the inherited show. Awake connects both buttons to the same Press, so
 * a listener cannot tell which one was used.
 */
#include "game/tutorial/api/tutorial_bubble_view.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/label.hpp"
#include "runtime/errors.hpp"
#include "ui/controls/ui_tweens.hpp"

namespace game {

namespace {

constexpr float HintDelaySeconds = 2.0f;
constexpr float HintFadeSeconds = 0.5f;

void SetAlpha(engine::Graphic& g, float a) {
    engine::Color c = g.GetColor();
    c.a = a;
    g.SetColor(c);
}

/// The outermost canvas among the object and its ancestors.
engine::Canvas* TopmostCanvas(engine::SceneObject& object) {
    // The loop does not stop at the first canvas: each one higher up replaces the last, and null
    // remains when there is none.
    engine::Canvas* found = nullptr;
    for (engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto* canvas = t->Owner().GetComponent<engine::Canvas>())
            found = canvas;
    return found;
}

// Returns the bubble's centre along one axis, kept half its size plus the margin away from both
// ends. With an extent of 1000, a size of 200 and a margin of 20, a fraction of 0.05 gives 50 and
// is raised to 120, while 0.95 gives 950 and is lowered to 880.
float ClampAxis(float fraction, float extent, float own, float margin) {
    float v = fraction * extent;
    if (v < own / 2 + margin)
        v = own / 2 + margin;
    else if (v > extent - own / 2 - margin)
        v = extent - own / 2 - margin;
    return v;
}

} // namespace

void TutorialBubbleView::Awake() {
    // A second call would subscribe the buttons again, so the wiring happens once.
    if (_wired)
        return;
    _wired = true;
    // The click handlers hold a reference they can check, not a bare pointer, so a click after the
    // view is gone does nothing.
    engine::Ref<TutorialBubbleView> self(*this);
    auto wire = [self](engine::Button* button) {
        if (!button)
            return runtime::Connection();
        return button->onClick.Subscribe([self] {
            if (auto* view = self.Get())
                view->Press();
        });
    };
    _click = wire(_button.Get());
    _okClick = wire(_okBtn.Get());
}

void TutorialBubbleView::Press() {
    // Called through a copy, so the handler may replace or clear OnBtnPress while it runs.
    auto callback = OnBtnPress;
    if (callback)
        callback();
}

void TutorialBubbleView::Initialize() {
    ui::UIView::Initialize();
    auto* root = _rootRect.Get();
    engine::Canvas* canvas = root ? TopmostCanvas(root->Owner()) : nullptr;
    // When no canvas or rectangle is found, the sizes from an earlier call stay in use.
    if (canvas) {
        if (auto* rect = canvas->Owner().GetRectTransform()) {
            const engine::Vector2 size = rect->Size();
            _screenWidth = size.x;
            _screenHeight = size.y;
        }
    }
}

runtime::Task<> TutorialBubbleView::ShowAsync(ShowTextOptions textOptions, engine::Vector2 position) {
    Initialize();
    auto& tween = ui::UiTweens::Of(GetWorld());
    if (auto* hint = _tapToContinue.Get()) {
        // The old fade is stopped before the alpha is zeroed, or a hint left from the last show
        // could appear in one that does not want it.
        auto fade = std::exchange(_hintFade, engine::TweenHandle());
        fade.Kill();
        tween.KillTweensOf(*hint);
        SetAlpha(*hint, 0);
        // The hint starts to appear after 2 s and is full after 2.5 s, also while game time is
        // stopped.
        if (textOptions == ShowTextOptions::TapToContinue)
            _hintFade = tween.Fade(*hint, 1.0f, HintFadeSeconds).SetDelay(HintDelaySeconds).SetUnscaledTime();
    }
    SetOkBtnState(textOptions == ShowTextOptions::OkToContinue);
    if (auto* root = _rootRect.Get()) {
        const engine::Vector2 own = root->Size();
        const float x = ClampAxis(position.x, _screenWidth, own.x, XOffset);
        const float y = ClampAxis(position.y, _screenHeight, own.y, YOffset);
        // Anchored at the parent's centre, the position counts from there, so half the screen is
        // taken off: x 120 on a width of 1000 becomes -380.
        root->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root->SetAnchoredPosition({x - _screenWidth / 2, y - _screenHeight / 2});
    }
    return ShowAsync(ui::UIShowFlags::BringToFront);
}

void TutorialBubbleView::SetMirrored(bool isMirrored) {
    const float sx = isMirrored ? -1.0f : 1.0f;
    if (auto* background = _backgroundGo.Get())
        background->GetTransform().SetLocalScale({sx, 1, 1});
    // The name sits inside the background: flipped twice, it reads the right way round on either side.
    if (auto* name = _charNameTxt.Get())
        name->Owner().GetTransform().SetLocalScale({sx, 1, 1});
}

void TutorialBubbleView::SetOkBtnState(bool isVisible) {
    if (auto* ok = _okBtn.Get())
        ok->Owner().SetActive(isVisible);
}

bool TutorialBubbleView::IsOkButtonShown() const {
    auto* ok = _okBtn.Get();
    return ok && ok->Owner().ActiveSelf();
}

float TutorialBubbleView::TapHintAlpha() const {
    auto* hint = _tapToContinue.Get();
    return hint ? hint->GetColor().a : 0.0f;
}

// Measured from the centre of the screen after a show, not in the fractions ShowAsync takes.
engine::Vector2 TutorialBubbleView::Position() const {
    auto* root = _rootRect.Get();
    return root ? root->AnchoredPosition() : engine::Vector2{0, 0};
}

engine::Label& TutorialBubbleView::BubbleText() const {
    return *_bubbleText;
}

engine::Label& TutorialBubbleView::NameTagText() const {
    return *_charNameTxt;
}

engine::CanvasGroup& TutorialBubbleView::Group() const {
    return *_group;
}

} // namespace game
