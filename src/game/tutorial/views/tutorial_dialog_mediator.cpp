/*
 * Plays a dialog line by line: it shows the portraits of both sides, types the text, waits for a
 * tap, and at the end hides the portraits and asks the screen to close. ShowAsync prepares the
 * portraits and leaves PlayAsync running, which wraps the loop in PlayLinesAsync. Taps reach that
 * loop through two shared fields: killing _textAnimation completes the line being typed, and
 * firing _nextPostDelay lets the next one begin. _cts both cancels a play and identifies it, so
 * code resuming after a wait compares it to learn whether its play is still the current one.
 */
#include "game/tutorial/views/tutorial_dialog_mediator.hpp"

#include "app/configdb/db_context.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/tween/tween_manager.hpp"
#include "foundation/async/async_event.hpp"
#include "game/monetization/api/analytics_service.hpp"
#include "game/tutorial/views/tutorial_dialog_view.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/when_all.hpp"
#include "runtime/text/utf8.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr int AllLetters = 99999;

std::size_t SideIndex(DialogCharacterSide side) {
    return side == DialogCharacterSide::Left ? 0 : 1;
}

} // namespace

TutorialDialogMediator::TutorialDialogMediator(Services services)
    : _s(services)
    , _viewRef(services.View) {}

TutorialDialogMediator::~TutorialDialogMediator() {
    Dispose();
}

void TutorialDialogMediator::Dispose() {
    if (auto cts = std::exchange(_cts, nullptr))
        cts->Cancel();
    _tasks.Cancel();
    auto clue = std::exchange(_clueTween, engine::TweenHandle());
    clue.Kill();
    auto typing = std::exchange(_textAnimation, engine::TweenHandle());
    typing.Kill();
    // The click handlers capture this mediator and must not outlive it. The view can be gone
    // first, so it is reached through the checked reference.
    if (auto* view = _viewRef.Get()) {
        view->NextClick = nullptr;
        view->SkipClick = nullptr;
    }
}

std::string TutorialDialogMediator::Translate(const std::string& term) const {
    if (term.empty() || !_s.Texts)
        return term;
    return _s.Texts->Get(term);
}

// Creates one portrait for each different character, compared by model pointer: lines spoken by A,
// B and A again make two portraits. ShowSideAsync later looks them up here.
void TutorialDialogMediator::PreloadCharacters() {
    TutorialDialogView& view = _s.View;
    for (const DialogEntryModel& line : _dialog->Items) {
        const DialogCharacterModel* character = line.Character;
        if (!character)
            continue;
        const bool known = std::any_of(_characterImages.begin(), _characterImages.end(),
                                       [character](const auto& entry) { return entry.first == character; });
        if (known)
            continue;
        try {
            engine::SceneObject& object =
                _s.Loader.Instantiate(character->ViewName, &view.CharacterPoolRoot());
            auto* portrait = object.GetComponent<DialogCharacterView>();
            if (!portrait)
                throw runtime::InvalidOperationException(object.GetTransform().Path() +
                                                         " has no DialogCharacterView");
            // Stays off until its character is shown on a side.
            object.SetActive(false);
            _characterImages.emplace_back(character, engine::Ref<DialogCharacterView>(portrait));
        } catch (const std::exception& e) {
            runtime::Log::Error("Error loading asset '" + character->ViewName + "': " + e.what());
            // Passed on so that the show fails before the view appears. Portraits made so far stay
            // in the list, where HideAsync destroys them.
            throw;
        }
    }
}

runtime::Task<> TutorialDialogMediator::ShowAsync(app::DbEntityId dialogId, std::function<void()> goBack) {
    _dialog = &_s.Data.Get<DialogModel>(dialogId);
    _visibleCharacters = {nullptr, nullptr};
    PreloadCharacters();
    // The play's source exists before Skip can be pressed, so a skip during the show cancels the play.
    auto source = std::make_shared<runtime::CancellationTokenSource>();
    _cts = source;
    TutorialDialogView& view = _s.View;
    view.NextClick = [this] { ButtonClick(); };
    view.SkipClick = [this] { Skip(); };
    view.SetText("", 0);
    co_await view.ShowAsync(ui::UIShowFlags::BringToFront);
    if (_cts != source)
        co_return; // hidden meanwhile
    (void)_tasks.Start(&TutorialDialogMediator::PlayAsync, this, std::move(goBack), source);
}

runtime::Task<> TutorialDialogMediator::PlayAsync(TutorialDialogMediator* self, std::function<void()> goBack,
                                                  std::shared_ptr<runtime::CancellationTokenSource> source) {
    // A frame first: the screen's own show ends before a play that is over at once can close it.
    co_await self->_s.Frames.NextFrame();
    // A hide in that frame (the location may be ending with it) leaves nothing to play.
    if (self->_cts != source)
        co_return;
    try {
        co_await self->PlayLinesAsync(source->Token());
    } catch (const std::exception&) {
        runtime::Log::Failure("Dialog failed: "); // skipped or hidden is no failure
    }
    // Only this play's own showing closes the screen; a later show has a source of its own.
    if (self->_cts == source && goBack)
        goBack();
}

runtime::Task<> TutorialDialogMediator::PlayLinesAsync(runtime::CancellationToken ct) {
    TutorialDialogView& view = _s.View;
    // Held locally because HideAsync clears _dialog while this coroutine may be suspended.
    const DialogModel* dialog = _dialog;
    const int count = static_cast<int>(dialog->Items.size());
    for (int index = 0; index < count; ++index) {
        // With no event in the field, taps during the portrait change cannot release the wait that
        // comes after the text.
        _nextPostDelay = nullptr;
        view.SetText("", 0);
        view.SetNextPostEnabled(false);
        // Both sides are worked out before either changes, then they move at the same time.
        const SideState left = GetCharacter(index, DialogCharacterSide::Left);
        const SideState right = GetCharacter(index, DialogCharacterSide::Right);
        co_await runtime::WhenAll(
            ShowSideAsync(left.Character, DialogCharacterSide::Left, left.Animation, left.IsActive, ct),
            ShowSideAsync(right.Character, DialogCharacterSide::Right, right.Animation, right.IsActive, ct));
        // A side that keeps its character returns without looking at the token, so a cancel is
        // checked for here before typing starts.
        ct.ThrowIfCancellationRequested();

        const double t0 = view.GetWorld().GetTime().time;
        co_await TypeAsync(Translate(dialog->Items[static_cast<std::size_t>(index)].TextTerm), ct);
        const double elapsed = view.GetWorld().GetTime().time - t0;
        // Keeps a quick tap from running through several lines. If the minimum were 1 s and a tap
        // completed the line after 0.3 s, the next tap would count only after another 0.7 s.
        if (elapsed < MinDelayForAllowTap)
            co_await _s.Frames.DelayRealtime(MinDelayForAllowTap - elapsed, ct);

        view.SetNextPostEnabled(true);
        auto wait = std::make_shared<foundation::AsyncEvent>();
        // From here ButtonClick can end the wait. The local pointer keeps the event alive when the
        // field is cleared.
        _nextPostDelay = wait;
        // The clue appears only if the player has not tapped for a while. The callback drops its
        // own handle first, as the call it stands for has now happened.
        _clueTween = ui::UiTweens::Of(view.GetWorld()).DelayedCall(DelayBeforeTapClueSec, [this] {
            _clueTween = {};
            if (auto* shown = _viewRef.Get())
                shown->SetClueAnimationState(true);
        });
        // The exception is kept so that the clue and the event are cleared after a cancel just as
        // after a tap, and is then thrown on.
        std::exception_ptr failure;
        try {
            co_await wait->WaitAsync(ct);
        } catch (...) {
            failure = std::current_exception();
        }
        SetClueAnimationState(false);
        _nextPostDelay = nullptr;
        if (failure)
            std::rethrow_exception(failure);
    }
    // After the last line both sides leave together. A dialog without lines comes straight here.
    co_await runtime::WhenAll(HideSideAsync(DialogCharacterSide::Left, ct),
                              HideSideAsync(DialogCharacterSide::Right, ct));
}

runtime::Task<> TutorialDialogMediator::TypeAsync(std::string text, runtime::CancellationToken ct) {
    TutorialDialogView& view = _s.View;
    view.SetText(text, 0);
    // Characters are counted, not bytes, so the typing speed is the same in every script.
    const auto letters = static_cast<float>(runtime::Utf8::Length(text));
    engine::Ref<TutorialDialogView> target(view);
    _textAnimation = ui::UiTweens::Of(view.GetWorld())
                         .Value(0, letters, letters / LettersPerSecond,
                                [target](float v) {
                                    if (auto* t = target.Get())
                                        t->SetMaxVisibleChars(static_cast<int>(v));
                                })
                         .SetEase(engine::Ease::Linear);
    // ButtonClick takes the handle out of the field to kill it, so the wait needs a copy.
    engine::TweenHandle typing = _textAnimation;
    try {
        co_await typing.AwaitCompletion(ct);
    } catch (const runtime::OperationCanceledException&) {
        // A tap and a cancelled play end the wait with the same exception, and only the token
        // tells them apart. A cancel must go on up to end the loop.
        if (ct.IsCancellationRequested())
            throw;
        // Stopped by a tap: the line shows whole.
    }
    _textAnimation = {};
    view.SetMaxVisibleChars(AllLetters);
}

TutorialDialogMediator::SideState TutorialDialogMediator::GetCharacter(int index,
                                                                       DialogCharacterSide side) const {
    const auto& items = _dialog->Items;
    const DialogEntryModel& line = items.at(static_cast<std::size_t>(index));
    if (line.Side == side)
        return {line.Character, line.Animation, true};
    // A line shown alone leaves the opposite side empty, whatever its neighbours say.
    if (line.ShowSingle)
        return {};
    // Searches in one direction for the nearest line of the wanted side. A line of the other side
    // shown alone ends the search, so partners are not carried across it. The side is tested
    // first, so a single line of the wanted side itself still supplies its character.
    auto look = [&](int from, int step) -> std::optional<SideState> {
        for (int i = from; i >= 0 && i < static_cast<int>(items.size()); i += step) {
            const DialogEntryModel& other = items[static_cast<std::size_t>(i)];
            if (other.Side == side)
                return SideState{other.Character, other.Animation, false};
            if (other.ShowSingle)
                return std::nullopt;
        }
        return std::nullopt;
    };
    // Earlier lines come first, so a side keeps whoever was there; later lines matter only when
    // looking back finds nobody.
    if (auto before = look(index - 1, -1))
        return *before;
    if (auto after = look(index + 1, 1))
        return *after;
    return {};
}

runtime::Task<> TutorialDialogMediator::ShowSideAsync(DialogCharacterModel* model, DialogCharacterSide side,
                                                      DialogCharacterAnimation anim, bool isActive,
                                                      runtime::CancellationToken ct) {
    TutorialDialogView& view = _s.View;
    DialogCharacterModel*& shown = _visibleCharacters[SideIndex(side)];
    // The same character stays in place and only changes highlight and animation. Two nulls match
    // as well, so a side that stays empty also ends here.
    if (shown == model) {
        view.SetActiveCharacter(side, isActive, true);
        view.SetAnim(side, anim);
        co_return;
    }
    if (shown) {
        // Cleared before the wait, so a cancel during the hide does not leave the side recorded as
        // occupied.
        shown = nullptr;
        co_await view.HideCharacterAsync(side, ct);
    }
    // Recorded before the portrait appears, so the next line can compare against it. A null model
    // leaves the side empty.
    _visibleCharacters[SideIndex(side)] = model;
    if (!model)
        co_return;
    view.SetActiveCharacter(side, isActive, false);
    DialogCharacterView* portrait = nullptr;
    for (const auto& [character, image] : _characterImages)
        if (character == model)
            portrait = image.Get();
    // Reached when the character was not preloaded, or when its portrait object has been destroyed
    // since.
    if (!portrait)
        throw runtime::InvalidOperationException("No portrait for " + model->_id.ToString());
    co_await view.ShowCharacterAsync(*portrait, model->NameTerm, anim, side, ct);
}

runtime::Task<> TutorialDialogMediator::HideSideAsync(DialogCharacterSide side,
                                                      runtime::CancellationToken ct) {
    DialogCharacterModel*& shown = _visibleCharacters[SideIndex(side)];
    if (!shown)
        co_return;
    // The record goes first, and a second call for the same side then returns at once.
    shown = nullptr;
    co_await _s.View.HideCharacterAsync(side, ct);
}

void TutorialDialogMediator::ButtonClick() {
    // A tap during typing only completes the line. The return keeps the same tap from also moving
    // on to the next one.
    if (_textAnimation.IsActive()) {
        auto typing = std::exchange(_textAnimation, engine::TweenHandle());
        typing.Kill();
        return;
    }
    // The field is null while portraits change and during the minimum delay, so taps then have no
    // effect. The copy keeps the event alive while the resumed loop clears the field.
    if (auto wait = _nextPostDelay)
        wait->FireEvent();
}

void TutorialDialogMediator::SetClueAnimationState(bool isPlaying) {
    // A pending clue is stopped first, or it could switch the animation on after it was switched
    // off here.
    auto clue = std::exchange(_clueTween, engine::TweenHandle());
    clue.Kill();
    if (auto* view = _viewRef.Get())
        view->SetClueAnimationState(isPlaying);
}

void TutorialDialogMediator::Skip() {
    // Taps on the text no longer count once the dialog is being skipped.
    _s.View.NextClick = nullptr;
    if (_s.Analytics && _dialog)
        _s.Analytics->TrackAnalyticsEvent("SkipDialog", {{"DialogId", _dialog->_id.ToString()}});
    // The source is cancelled but stays in _cts, unlike in HideAsync. PlayAsync then still finds
    // its own source there and calls goBack, which is how a skip closes the screen.
    if (auto cts = _cts)
        cts->Cancel();
}

runtime::Task<> TutorialDialogMediator::HideAsync() {
    // Taking the source out of _cts tells PlayAsync that its play is over, so it does not call
    // goBack for a screen that is already being hidden.
    if (auto cts = std::exchange(_cts, nullptr))
        cts->Cancel();
    auto typing = std::exchange(_textAnimation, engine::TweenHandle());
    typing.Kill();
    auto clue = std::exchange(_clueTween, engine::TweenHandle());
    clue.Kill();
    _nextPostDelay = nullptr;
    _dialog = nullptr;
    _visibleCharacters = {nullptr, nullptr};
    // The view goes with its location's scene; a screen hidden after that has nothing left to hide.
    TutorialDialogView* alive = _viewRef.Get();
    if (!alive) {
        // With the view gone only the references are dropped; no slots are left to reset.
        _characterImages.clear();
        return runtime::Task<>::CompletedTask();
    }
    TutorialDialogView& view = *alive;
    view.NextClick = nullptr;
    view.SkipClick = nullptr;
    // The slots point at the portraits: empty them before the portraits go.
    view.ResetCharacter(DialogCharacterSide::Left);
    view.ResetCharacter(DialogCharacterSide::Right);
    // A portrait may already have gone with its scene, so each reference is checked before its
    // object is destroyed.
    for (auto& [character, image] : _characterImages)
        if (auto* portrait = image.Get())
            view.GetWorld().Destroy(portrait->Owner());
    _characterImages.clear();
    view.SetClueAnimationState(false);
    return view.HideAsync(ui::UIHideFlags::None);
}

} // namespace game
