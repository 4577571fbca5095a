/*
 * Moves, tints and fades the dialog's scene objects when told to; which line or character comes
 * next is decided by whoever calls it and sets the click actions. Awake records where each slot
 * rests and how large its image is, and the later slides, scalings and resets all start from these
 * recorded values. A slot's Instance and IsActive link the calls: a portrait enters in
 * ShowCharacterAsync, SetActiveCharacter marks who speaks, and ResetCharacter clears both. The
 * animations run on unscaled time, so a changed game speed does not affect them. OnDisable brings
 * the dialog back to its empty state for the next showing.
 */
#include "game/tutorial/views/tutorial_dialog_view.hpp"

#include "engine/math/quaternion.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/when_all.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <limits>

namespace game {

namespace {

constexpr float HandFadeSeconds = 0.3f;

// Takes only red, green and blue from `c`. Each graphic keeps its own alpha, so one drawn at alpha
// 0.3 stays at 0.3 even when `c` has alpha 1.
void TintTree(engine::SceneObject& object, const engine::Color& c) {
    for (auto* graphic : object.GetComponentsInChildren<engine::Graphic>(true)) {
        engine::Color tint = c;
        tint.a = graphic->GetColor().a;
        graphic->SetColor(tint);
    }
}

/// Waits `seconds` of real time on the world's tweens; cancellable.
runtime::Task<> WaitRealtime(engine::TweenManager& tweens, float seconds, runtime::CancellationToken ct) {
    // The callback is empty on purpose: the call exists only for its handle, whose completion can
    // be awaited with a token.
    engine::TweenHandle wait = tweens.DelayedCall(seconds, [] {}, true);
    co_await wait.AwaitCompletion(ct);
}

} // namespace

// ---- DialogCharacterView ---------------------------------------------------------------------------

void DialogCharacterView::SetAnimation(DialogCharacterAnimation anim) {
    // Everything is hidden first and one image is shown at the end, so the result does not depend
    // on what was visible before.
    if (auto* neutral = _defaultView.Get())
        neutral->SetActive(false);
    engine::SceneObject* found = nullptr;
    if (auto* expressions = _expressions.Get())
        for (engine::Transform* child : expressions->Children()) {
            // The loop does not stop at a match, because the children after it must be hidden too.
            // If two children share the name, the first one is shown.
            child->Owner().SetActive(false);
            if (!found && anim != DialogCharacterAnimation::Neutral &&
                child->Owner().Name() == DialogCharacterAnimationName(anim))
                found = &child->Owner();
        }
    if (found) {
        found->SetActive(true);
        _shown = anim;
        return;
    }
    // Asking for Neutral also ends up here, but that is the normal way to get the neutral image
    // and is not logged.
    if (anim != DialogCharacterAnimation::Neutral)
        runtime::Log::Warning("Character " + Owner().Name() +
                              " has no animation: " + std::string(DialogCharacterAnimationName(anim)));
    if (auto* neutral = _defaultView.Get())
        neutral->SetActive(true);
    // Records what is really visible: after a request for a missing "Happy", Shown() returns
    // Neutral.
    _shown = DialogCharacterAnimation::Neutral;
}

void DialogCharacterView::SetColor(const engine::Color& c) {
    TintTree(Owner(), c);
}

// ---- TutorialDialogView ----------------------------------------------------------------------------

void TutorialDialogView::Awake() {
    auto fill = [](Character& slot, engine::Ref<engine::RectTransform> root,
                   engine::Ref<engine::Transform> image, engine::Ref<engine::LocalizedLabel> name,
                   engine::Ref<engine::SceneObject> panel) {
        slot.animRoot = root;
        slot.imageRef = image;
        slot.name = name;
        slot.panel = panel;
        // Has to be read before the ResetCharacter calls below, which write these values back.
        // With the order swapped, the root would be moved to (0, 0) and that would be recorded as
        // its resting place.
        if (auto* r = root.Get())
            slot.initialPos = r->AnchoredPosition();
        if (auto* i = image.Get())
            slot.BaseScale = i->LocalScale();
    };
    fill(_charLeft, _leftAnimRoot, _leftImageRef, _leftName, _leftPanel);
    fill(_charRight, _rightAnimRoot, _rightImageRef, _rightName, _rightPanel);
    if (auto* pool = _characterPoolRoot.Get())
        pool->Owner().SetActive(false);
    ResetCharacter(DialogCharacterSide::Left);
    ResetCharacter(DialogCharacterSide::Right);
    engine::Ref<TutorialDialogView> self(*this);
    auto wire = [&](engine::Button* button, bool skip) {
        if (!button)
            return;
        // The handler holds a Ref and not `this`, so a click that arrives after the view is gone
        // does nothing.
        _clicks.push_back(button->onClick.Subscribe([self, skip] {
            auto* view = self.Get();
            if (!view)
                return;
            // The action is looked up at click time, so it may be set or changed after Awake. It
            // is copied before the call so that it can replace or clear the member while it runs.
            auto action = skip ? view->SkipClick : view->NextClick;
            if (action)
                action();
        }));
    };
    wire(_btNext.Get(), false);
    wire(_btNextText.Get(), false);
    wire(_btSkip.Get(), true);
    SetClueAnimationState(false);
}

void TutorialDialogView::OnDisable() {
    ui::UIView::OnDisable();
    // The resets below use the world's tweens and other scene objects, so they are left out while
    // the world is being torn down.
    if (GetWorld().IsTearingDown())
        return;
    SetClueAnimationState(false);
    SetNextPostEnabled(false);
    SetText("", 0);
    StopCutAnimation();
    ResetCharacter(DialogCharacterSide::Left);
    ResetCharacter(DialogCharacterSide::Right);
}

runtime::Task<> TutorialDialogView::ShowAsync(ui::UIShowFlags flags) {
    runtime::Task<> base = ui::UIView::ShowAsync(flags);
    runtime::Task<> bands = AnimateShowAsync(true, ui::HasFlag(flags, ui::UIShowFlags::Instant));
    return runtime::WhenAll(std::move(base), std::move(bands));
}

runtime::Task<> TutorialDialogView::HideAsync(ui::UIHideFlags flags) {
    runtime::Task<> bands = AnimateShowAsync(false, ui::HasFlag(flags, ui::UIHideFlags::Instant));
    // Unlike in ShowAsync, the two parts run one after the other: the base hide starts only when
    // the time for closing the bands is over.
    co_await std::move(bands);
    co_await ui::UIView::HideAsync(flags);
}

runtime::Task<> TutorialDialogView::AnimateShowAsync(bool needShow, bool instant) {
    const float target = needShow ? _cutHeight : 0;
    auto& tweens = ui::UiTweens::Of(GetWorld());
    // A hide can begin while the show is still opening the bands. Without this, two tweens would
    // drive the same band; with it, a band stopped at height 60 closes from 60 to 0.
    StopCutAnimation();
    for (auto* band : {_topCut.Get(), _bottomCut.Get()}) {
        if (!band)
            continue;
        const engine::Vector2 size = band->SizeDelta();
        if (instant)
            band->SetSizeDelta({size.x, target});
        else
            tweens.SizeDelta(*band, {size.x, target}, _cutAnimTime)
                .SetEase(engine::Ease::InCubic)
                .SetUnscaledTime();
    }
    if (instant)
        co_return;
    // One timer covers both bands, so the wait lasts _cutAnimTime even if a band is absent or its
    // tween is killed. The empty token means that it cannot be cancelled.
    co_await WaitRealtime(tweens, _cutAnimTime, {});
}

void TutorialDialogView::StopCutAnimation() {
    auto& tweens = ui::UiTweens::Of(GetWorld());
    for (auto* band : {_topCut.Get(), _bottomCut.Get()})
        if (band)
            tweens.KillTweensOf(*band);
}

float TutorialDialogView::CutHeight() const {
    auto* band = _bottomCut.Get();
    return band ? band->SizeDelta().y : 0.0f;
}

void TutorialDialogView::SetText(const std::string& text, int maxVisibleChars) {
    if (auto* label = _text.Get()) {
        label->SetText(text);
        // Negative counts become 0 before the cast; as a std::size_t, -1 would turn into a huge
        // count and reveal the whole line.
        label->SetMaxVisibleCharacters(static_cast<std::size_t>(std::max(0, maxVisibleChars)));
    }
}

// Leaves the text itself alone, so a rising count reveals a line already set by SetText.
void TutorialDialogView::SetMaxVisibleChars(int v) {
    if (auto* label = _text.Get())
        label->SetMaxVisibleCharacters(static_cast<std::size_t>(std::max(0, v)));
}

void TutorialDialogView::SetNextPostEnabled(bool v) {
    if (auto* mark = _pNextPostEnabled.Get())
        mark->SetActive(v);
}

bool TutorialDialogView::IsNextPostEnabled() const {
    auto* mark = _pNextPostEnabled.Get();
    return mark && mark->ActiveSelf();
}

// Requires _characterPoolRoot to be set: a reference is returned, so the caller has no null to
// test for.
engine::Transform& TutorialDialogView::CharacterPoolRoot() const {
    return *_characterPoolRoot;
}

engine::Label& TutorialDialogView::Text() const {
    return *_text;
}

void TutorialDialogView::SetPanel(Character& slot, bool shown) {
    if (auto* panel = slot.panel.Get())
        panel->SetActive(shown);
}

// Puts the portrait into the slot, slides the slot in and only then opens the name panel. The
// slot's imageRef and animRoot must be set. With _charAnimTime at 0.1 the panel comes after about
// 0.2 s: 0.1 for the slide and 0.1 for the pause.
runtime::Task<> TutorialDialogView::ShowCharacterAsync(DialogCharacterView& character, std::string nameTerm,
                                                       DialogCharacterAnimation anim,
                                                       DialogCharacterSide side,
                                                       runtime::CancellationToken ct) {
    Character& slot = Slot(side);
    slot.Instance = engine::Ref<DialogCharacterView>(character);
    character.Owner().GetTransform().SetParent(&*slot.imageRef, false);
    // Clears whatever placement the portrait had, so that its position and size come from the
    // slot's image alone, including the smaller scale of an inactive side.
    character.Owner().GetTransform().SetLocalPosition({0, 0, 0});
    character.Owner().GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    character.Owner().GetTransform().SetLocalScale({1, 1, 1});
    if (auto* name = slot.name.Get())
        name->SetTerm(std::move(nameTerm));
    auto& root = *slot.animRoot;
    root.SetAnchoredPosition(slot.initialPos);
    character.SetAnimation(anim);
    character.Owner().SetActive(true);
    // SetActiveCharacter may have run while the slot had no portrait to tint, so the colour is
    // applied again now that there is one.
    ApplyActiveColor(slot);
    SetPanel(slot, false);
    auto& tweens = ui::UiTweens::Of(GetWorld());
    engine::TweenHandle move =
        tweens.AnchorPos(root, {0, 0}, _charAnimTime).SetEase(engine::Ease::OutCirc).SetUnscaledTime();
    co_await move.AwaitCompletion(ct);
    co_await WaitRealtime(tweens, _charAnimTime, ct);
    Character& again = Slot(side);
    // IsActive is read after the waits, not before: if the side became inactive during the slide,
    // its panel stays closed.
    SetPanel(again, again.IsActive);
}

// Mirrors the show: the panel closes, a pause follows, then the slot slides back to its resting
// place. ResetCharacter comes last because it switches the portrait off, which would otherwise
// vanish before sliding out.
runtime::Task<> TutorialDialogView::HideCharacterAsync(DialogCharacterSide side,
                                                       runtime::CancellationToken ct) {
    Character& slot = Slot(side);
    SetPanel(slot, false);
    auto& tweens = ui::UiTweens::Of(GetWorld());
    co_await WaitRealtime(tweens, _charAnimTime, ct);
    Character& again = Slot(side);
    if (auto* root = again.animRoot.Get()) {
        engine::TweenHandle move = tweens.AnchorPos(*root, again.initialPos, _charAnimTime)
                                       .SetEase(engine::Ease::InCubic)
                                       .SetUnscaledTime();
        co_await move.AwaitCompletion(ct);
    }
    ResetCharacter(side);
}

void TutorialDialogView::SetActiveCharacter(DialogCharacterSide side, bool isActive, bool forcePanelState) {
    Character& slot = Slot(side);
    if (auto* image = slot.imageRef.Get()) {
        const float k = isActive ? 1.0f : _inactiveScale;
        // Scales from BaseScale and not from the current scale, so repeated calls do not add up: a
        // base of 1.2 with a factor of 0.75 gives 0.9 however often the side is made inactive.
        image->SetLocalScale({slot.BaseScale.x * k, slot.BaseScale.y * k, slot.BaseScale.z * k});
    }
    slot.IsActive = isActive;
    // Closing takes effect at once. Opening without forcePanelState leaves the panel as it is, so
    // that ShowCharacterAsync can open it after the slide.
    if (forcePanelState || !isActive)
        SetPanel(slot, isActive);
    ApplyActiveColor(slot);
}

void TutorialDialogView::ApplyActiveColor(Character& view) {
    if (auto* instance = view.Instance.Get())
        instance->SetColor(view.IsActive ? engine::Color::White() : _inactiveColor);
}

void TutorialDialogView::SetAnim(DialogCharacterSide side, DialogCharacterAnimation anim) {
    if (auto* instance = Slot(side).Instance.Get())
        instance->SetAnimation(anim);
}

void TutorialDialogView::ResetCharacter(DialogCharacterSide side) {
    Character& slot = Slot(side);
    if (auto* instance = slot.Instance.Get())
        instance->Owner().SetActive(false);
    // Only lets go of the portrait, which is switched off but not destroyed here.
    slot.Instance = {};
    SetPanel(slot, false);
    if (auto* root = slot.animRoot.Get()) {
        // The slide must be killed before the position is set, or its next step would move the
        // root away again.
        ui::UiTweens::Of(GetWorld()).KillTweensOf(*root);
        root->SetAnchoredPosition(slot.initialPos);
    }
    if (auto* image = slot.imageRef.Get())
        image->SetLocalScale(slot.BaseScale);
    slot.IsActive = false;
}

void TutorialDialogView::SetClueAnimationState(bool isPlaying) {
    auto* hand = _handGraphic.Get();
    if (!hand)
        return;
    const float target = isPlaying ? 1.0f : 0.0f;
    auto& tweens = ui::UiTweens::Of(GetWorld());
    auto* rect = hand->Owner().GetRectTransform();
    // The _handBob check keeps a repeated call from stacking a second endless tween on the hand.
    if (isPlaying && !_handBob && rect) {
        // The hand taps: a small press down and back, for as long as the hint shows.
        _handBob = tweens.Scale(*rect, 0.85f, 0.35f)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetEase(engine::Ease::InOutQuad)
                       .SetUnscaledTime();
    } else if (!isPlaying && _handBob) {
        auto bob = std::exchange(_handBob, engine::TweenHandle());
        bob.Kill();
        // The kill can stop the hand in the middle of a press, at a scale between 0.85 and 1, so
        // full size is restored by hand.
        if (rect)
            rect->SetLocalScale({1, 1, 1});
    }
    if (hand->Alpha() == target)
        return;
    auto fade = std::exchange(_fadingTween, engine::TweenHandle());
    fade.Kill();
    // The fade's callbacks hold a Ref, so if the group goes away in the middle of a fade they read
    // 0 and write nothing.
    engine::Ref<engine::CanvasGroup> group(*hand);
    _fadingTween = tweens
                       .To([group] { return group ? group->Alpha() : 0.0f; },
                           [group](float a) {
                               if (auto* g = group.Get())
                                   g->SetAlpha(a);
                           },
                           target, HandFadeSeconds)
                       .SetTarget(*hand)
                       .SetUnscaledTime();
}

float TutorialDialogView::HandAlpha() const {
    auto* hand = _handGraphic.Get();
    return hand ? hand->Alpha() : 0.0f;
}

} // namespace game
