/*
 * Shows a localized text on a dark screen and closes the screen when the text has been read out.
 * The screen passes the term and its go-back action to the mediator, which waits for the view to
 * appear and then leaves SequenceAsync running in its task scope, so ShowAsync ends long before
 * the text does. The sequence drives the view through a counter of visible letters. HideAsync and
 * Dispose reach the running sequence through two shared fields, the cancellation source _cts and
 * the tween _textAnimation, and take both out as they stop them.
 */
#include "game/tutorial/api/tutorial_black_screen.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/layout_rebuilder.hpp"
#include "game/tutorial/views/tutorial_black_screen_mediator.hpp"
#include "game/tutorial/views/tutorial_black_screen_view.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/text/utf8.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <algorithm>

namespace game {

namespace {
// Used as a limit far above the length of a normal text, so the label shows everything whatever
// value the tween ended on.
constexpr int AllLetters = 99999;
}

// ---- view ------------------------------------------------------------------------------------------

void TutorialBlackScreenView::SetText(const std::string& text, int maxVisibleChars) {
    if (auto* label = _text.Get()) {
        label->SetText(text);
        // Clamped before the cast, since a negative int would turn into a huge unsigned count and
        // reveal the whole text.
        label->SetMaxVisibleCharacters(static_cast<std::size_t>(std::max(0, maxVisibleChars)));
    }
}

void TutorialBlackScreenView::SetMaxVisibleChars(int v) {
    if (auto* label = _text.Get())
        label->SetMaxVisibleCharacters(static_cast<std::size_t>(std::max(0, v)));
}

void TutorialBlackScreenView::AdjustTextSize(const std::string& text) {
    auto* label = _text.Get();
    if (!label)
        return;
    // The label must hold the text before its preferred height is read. SequenceAsync has normally
    // set it already, and then it is not set again.
    if (label->Text() != text)
        label->SetText(text);
    if (auto* rect = label->Owner().GetRectTransform()) {
        // Axis 1 is the vertical one: the width stays and the height follows the text.
        rect->SetSizeWithCurrentAnchors(1, label->PreferredHeight());
        if (auto* root = Owner().GetRectTransform())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    }
}

engine::Label& TutorialBlackScreenView::Text() const {
    return *_text;
}

void TutorialBlackScreenView::OnDisable() {
    ui::UIView::OnDisable();
    // Emptying the label keeps an old text from showing at the next start. While the world is torn
    // down the label may be going as well, so it is left alone.
    if (!GetWorld().IsTearingDown())
        SetText("", 0);
}

// ---- mediator --------------------------------------------------------------------------------------

TutorialBlackScreenMediator::TutorialBlackScreenMediator(TutorialBlackScreenView& view,
                                                         const engine::Localization* texts,
                                                         runtime::FrameScheduler& frames)
    : _view(view)
    , _texts(texts)
    , _frames(frames) {}

TutorialBlackScreenMediator::~TutorialBlackScreenMediator() {
    Dispose();
}

// Can follow a HideAsync or an earlier Dispose, as the destructor calls it again: the exchanges
// leave empty fields, so a source is cancelled only once.
void TutorialBlackScreenMediator::Dispose() {
    if (auto cts = std::exchange(_cts, nullptr))
        cts->Cancel();
    _tasks.Cancel();
    auto typing = std::exchange(_textAnimation, engine::TweenHandle());
    typing.Kill();
}

runtime::Task<> TutorialBlackScreenMediator::ShowAsync(std::string term, std::function<void()> goBack) {
    _view->SetText("", 0);
    co_await _view->ShowAsync(ui::UIShowFlags::BringToFront);
    auto source = std::make_shared<runtime::CancellationTokenSource>();
    _cts = source;
    (void)_tasks.Start(&TutorialBlackScreenMediator::SequenceAsync, this, std::move(term), std::move(goBack),
                       source->Token());
}

// Static with parameters by value, so the term and the callback live in the coroutine's own frame
// and not in the caller's.
runtime::Task<> TutorialBlackScreenMediator::SequenceAsync(TutorialBlackScreenMediator* self,
                                                           std::string term, std::function<void()> goBack,
                                                           runtime::CancellationToken ct) {
    try {
        // Without a localization service, or with an empty term, the term itself is the text.
        const std::string text = term.empty() || !self->_texts ? term : self->_texts->Get(term);
        co_await self->_frames.DelayRealtime(ScreenDelayBefore, ct);
        TutorialBlackScreenView& view = *self->_view;
        view.SetText(text, 0);
        view.AdjustTextSize(text);
        // Counts characters, not UTF-8 bytes, so accented letters do not slow the typing. 160
        // letters type in 160 / 80 = 2 s and are then held for 160 / 30, about 5.3 s; 20 letters
        // would give 0.67 s and are held for 1 s.
        const auto letters = static_cast<float>(runtime::Utf8::Length(text));
        // The tween callback checks this reference on each step, because the view can be destroyed
        // while the tween still runs.
        engine::Ref<TutorialBlackScreenView> target(view);
        self->_textAnimation = ui::UiTweens::Of(view.GetWorld())
                                   .Value(0, letters, letters / LettersPerSecond,
                                          [target](float v) {
                                              if (auto* t = target.Get())
                                                  t->SetMaxVisibleChars(static_cast<int>(v));
                                          })
                                   .SetEase(engine::Ease::Linear);
        // A hide empties the field during the wait, so the wait keeps its own copy.
        engine::TweenHandle typing = self->_textAnimation;
        co_await typing.AwaitCompletion(ct);
        self->_textAnimation = {};
        view.SetMaxVisibleChars(AllLetters);
        co_await self->_frames.DelayRealtime(std::max(1.0f, letters / ScreenDelayAfter), ct);
        view.SetText("", 0);
    } catch (const std::exception&) {
        runtime::Log::Failure("Black screen failed: "); // hidden from outside is no failure
    }
    if (goBack)
        goBack();
}

runtime::Task<> TutorialBlackScreenMediator::HideAsync() {
    if (auto cts = std::exchange(_cts, nullptr))
        cts->Cancel();
    auto typing = std::exchange(_textAnimation, engine::TweenHandle());
    typing.Kill();
    // The sequence is stopped even when the view has already gone with its scene; only the hiding
    // is left out.
    if (!_view)
        return runtime::Task<>::CompletedTask();
    return _view->HideAsync(ui::UIHideFlags::None);
}

// ---- screen ----------------------------------------------------------------------------------------

runtime::Task<> TutorialBlackScreen::ShowAsync(std::shared_ptr<Args> args) {
    if (!args)
        throw runtime::ArgumentNullException("args");
    return Mediator().ShowAsync(args->Term, GoBackAction());
}

} // namespace game
