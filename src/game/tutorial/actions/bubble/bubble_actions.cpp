/*
 * Runs the tutorial's bubble and overlay actions on views taken from the container, so Inject has
 * to come before ExecuteAsync. ShowText has the longest path: its coroutine prepares the bubble,
 * taps and tween completions then move through the texts, and an event wakes the coroutine to hide
 * the bubble and clean up. The other actions make their calls and return a task at once.
 */
#include "game/tutorial/actions/bubble/bubble_actions.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "foundation/async/async_event.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/utf8.hpp"
#include "ui/controls/ui_tweens.hpp"

namespace game::Tutorial {

namespace {

// The returned reference does not keep the view alive, which is why the actions test Get() again
// after a wait.
template <typename T>
engine::Ref<T> ViewOf(runtime::di::Container& container) {
    auto view = container.TryResolve<T>();
    return engine::Ref<T>(view.get());
}

} // namespace

// ---- ShowText --------------------------------------------------------------------------------------

ShowText::ShowText(ShowTextOptions textOptions, float x, float y, bool isMirrored, std::string charNameTerm,
                   std::vector<std::string> textTerms, bool showShading, bool hideShading)
    : _textOptions(textOptions)
    , _x(x)
    , _y(y)
    , _isMirrored(isMirrored)
    , _charNameTerm(std::move(charNameTerm))
    , _textTerms(std::move(textTerms))
    , _showShading(showShading && textOptions != ShowTextOptions::None)
    , _hideShading(hideShading)
    , _locker(LockerId) {}

void ShowText::Inject(runtime::di::Container& container) {
    _tutorialBubbleView = ViewOf<TutorialBubbleView>(container);
    _lockScreenView = ViewOf<LockScreenView>(container);
    _texts = container.TryResolve<engine::Localization>();
}

// Without a localization service the term itself is shown.
std::string ShowText::Translate(const std::string& term) const {
    if (term.empty() || !_texts)
        return term;
    return _texts->Get(term);
}

// The coroutine is static and takes a shared pointer, so its frame keeps the action alive across
// the waits even if the caller lets go. The action must already be owned by a shared_ptr, or
// shared_from_this throws.
runtime::Task<> ShowText::ExecuteAsync() {
    return RunAsync(shared_from_this());
}

runtime::Task<> ShowText::RunAsync(std::shared_ptr<ShowText> self) {
    // The constructor clears this flag for ShowTextOptions::None, so an action that does not wait
    // for the player takes no lock here.
    if (self->_showShading) {
        LockScreenView& lock = *self->_lockScreenView;
        // Locked before the wait, so the overlay is already held while the shading appears.
        lock.Lock(self->_locker);
        co_await lock.ShowSolidShadingAsync();
    }
    // C++ does not allow co_await inside a catch handler, so the exception is stored and the
    // cleanup, which waits for the bubble to hide, runs after the handler.
    std::exception_ptr failure;
    try {
        TutorialBubbleView& bubble = *self->_tutorialBubbleView;
        // A new event for each run, so a signal from an earlier run cannot end this one.
        self->_ev = std::make_shared<foundation::AsyncEvent>();
        self->_currentTermIndex = 0;
        bubble.BubbleText().SetText("");
        const std::string name = self->Translate(self->_charNameTerm);
        bubble.NameTagText().SetText(name);
        if (auto* panel = bubble._namePanel.Get())
            panel->SetActive(!name.empty());
        bubble.SetMirrored(self->_isMirrored);
        // Held weakly, so a handler still set on the bubble does not keep the action alive.
        std::weak_ptr<ShowText> weak = self;
        bubble.OnBtnPress = [weak] {
            if (auto action = weak.lock())
                action->OnClick();
        };
        // The label was emptied above, so no earlier text is seen while the bubble comes in; the
        // first text starts after that.
        co_await bubble.ShowAsync(self->_textOptions, engine::Vector2{self->_x, self->_y});
        self->StartTextAnimation();
        if (self->_textOptions != ShowTextOptions::None) {
            auto ev = self->_ev;
            co_await ev->WaitAsync();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // An empty list of terms also ends up here, since at(0) in StartTextAnimation throws
    // std::out_of_range.
    if (failure) {
        self->StopAnimation();
        if (auto* lock = self->_lockScreenView.Get())
            lock->HideShading(LockScreenView::HideMode::Instant);
    }
    // With None the bubble has to stay up, because its texts are still running when the coroutine
    // gets here.
    if (self->_textOptions != ShowTextOptions::None) {
        if (auto* bubble = self->_tutorialBubbleView.Get()) {
            try {
                co_await bubble->HideAsync(ui::UIHideFlags::None);
            } catch (const runtime::OperationCanceledException&) {
                // The scene is going away with the bubble.
            }
        }
    }
    // With None this happens right after the first text starts, so from then on tween completions,
    // not taps, bring up the next text.
    if (auto* bubble = self->_tutorialBubbleView.Get())
        bubble->OnBtnPress = nullptr;
    if (auto* lock = self->_lockScreenView.Get()) {
        lock->Unlock(self->_locker);
        lock->HideShading(LockScreenView::HideMode::WithDelayAndAnimation);
    }
}

// Puts the whole text of the current term in the label with no character visible, then lets a
// tween raise the visible count to its length. The tween's end calls OnAnimationEnd.
void ShowText::StartTextAnimation() {
    TutorialBubbleView& bubble = *_tutorialBubbleView;
    const std::string text = Translate(_textTerms.at(static_cast<std::size_t>(_currentTermIndex)));
    engine::Label& label = bubble.BubbleText();
    label.SetText(text);
    label.SetMaxVisibleCharacters(0);
    // text.size() would count bytes: a two-letter Cyrillic word has size 4 in UTF-8.
    const auto letters = static_cast<float>(runtime::Utf8::Length(text));
    engine::Ref<engine::Label> target(label);
    std::weak_ptr<ShowText> weak = weak_from_this();
    // Zero seconds: the whole text shows at the tween's first update, on a later frame.
    _currentTween = ui::UiTweens::Of(bubble.GetWorld())
                        .Value(0, letters, 0,
                               [target](float v) {
                                   if (auto* l = target.Get())
                                       l->SetMaxVisibleCharacters(static_cast<std::size_t>(v));
                               })
                        .SetEase(engine::Ease::Linear)
                        .SetTarget(label)
                        .OnComplete([weak] {
                            if (auto action = weak.lock())
                                action->OnAnimationEnd();
                        });
    // Set again for each text; ExitAction and HideText clear it.
    bubble.Group().blocksRaycasts = true;
}

// The handle is cleared first so that OnClick finds no running tween and moves on to the next
// text. With a waiting option the sequence rests here until the player taps.
void ShowText::OnAnimationEnd() {
    _currentTween = {};
    if (_textOptions == ShowTextOptions::None)
        OnClick();
}

// A tap during the animation completes the current text. A tap after it moves to the next text, or
// exits after the last.
void ShowText::OnClick() {
    if (_currentTween) {
        StopAnimation();
        return;
    }
    // With three terms, a call at index 1 moves on to 2 and a call at 2 exits. The cast comes
    // before the subtraction, so an empty list gives -1 instead of a huge unsigned number.
    if (_currentTermIndex >= static_cast<int>(_textTerms.size()) - 1) {
        ExitAction();
        return;
    }
    ++_currentTermIndex;
    StartTextAnimation();
}

void ShowText::ExitAction() {
    if (auto* bubble = _tutorialBubbleView.Get())
        bubble->Group().blocksRaycasts = false;
    // Wakes RunAsync if it is waiting; with None nothing waits. The local copy keeps the event
    // alive while it fires, even if the resumed code releases the action.
    if (auto ev = _ev)
        ev->FireEvent();
}

void ShowText::StopAnimation() {
    // The member is emptied before Complete, so callbacks run by the completion do not take this
    // tween for a running one.
    auto tween = std::exchange(_currentTween, engine::TweenHandle());
    tween.Complete();
    _currentTween = {};
}

// ---- HideText, LockScreen, HideShading -------------------------------------------------------------

void HideText::Inject(runtime::di::Container& container) {
    _tutorialBubbleView = ViewOf<TutorialBubbleView>(container);
}

runtime::Task<> HideText::ExecuteAsync() {
    auto* bubble = _tutorialBubbleView.Get();
    // With no bubble there is nothing to hide, so the action counts as done.
    if (!bubble)
        return runtime::Task<>::CompletedTask();
    bubble->Group().blocksRaycasts = false;
    return bubble->HideAsync(ui::UIHideFlags::None);
}

void LockScreen::Inject(runtime::di::Container& container) {
    _lockScreenView = ViewOf<LockScreenView>(container);
    _cameraGestures = CameraGestures(container);
}

runtime::Task<> LockScreen::ExecuteAsync() {
    LockScreenView& lock = *_lockScreenView;
    // The handle is shared through ITutorialController rather than owned by the action, so one
    // LockScreen can release what an earlier one locked.
    if (_lock)
        lock.Lock(ITutorialController::LockHandle());
    else
        lock.Unlock(ITutorialController::LockHandle());
    // The inverse of the lock: _lock true switches the gestures off.
    _cameraGestures.SetActive(!_lock);
    return runtime::Task<>::CompletedTask();
}

void HideShadingTutorialAction::Inject(runtime::di::Container& container) {
    _lockScreenView = ViewOf<LockScreenView>(container);
}

runtime::Task<> HideShadingTutorialAction::ExecuteAsync() {
    // The hide is started but not waited for, so the next action may begin while the shading is
    // still fading.
    _lockScreenView->HideShading(LockScreenView::HideMode::WithAnimation);
    return runtime::Task<>::CompletedTask();
}

} // namespace game::Tutorial
