/*
 * Runs a rewarded show without any video service: the controller keeps a pending task, shows a
 * view, and ends the task when the view reports an answer. The answer travels from a button
 * through `EditorAdsView` to `LentEditorAdsView`, which passes it to the controller. Each step may
 * happen inside the call to `Show`, so state is set before calling out and cleared before an event
 * is raised.
 */
#include "game/monetization/ads/editor_ads_controller.hpp"

#include "engine/input/input_source.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "runtime/log.hpp"

namespace game {

namespace {
bool availableAds = true;
} // namespace

bool EditorAdsController::IsAvailable() {
    return availableAds;
}

void EditorAdsController::SetAvailable(bool available) {
    availableAds = available;
}

EditorAdsController::EditorAdsController(IEditorAdsView& view, const engine::Time* time,
                                         const engine::IInputSource* input)
    : AdsControllerBase(time)
    , _view(view)
    , _input(input) {
    _events += view.Completed.Subscribe([this] { EndShow(true); });
    _events += view.Rejected.Subscribe([this] { EndShow(false); });
    DoRewardedVideoStateChanged(availableAds);
}

bool EditorAdsController::IsAvailableAds() {
    // With the switch off the request timer is left running, so the timeout can be tried as well.
    StartRequestTimeout();
    if (availableAds)
        StopRequestTimeout();
    return availableAds;
}

runtime::Task<> EditorAdsController::ShowAdAsync() {
    if (_showAsync) {
        runtime::Log::Error("Another ads already active - cancelling previous ads!");
        EndShow(false);
    }
    if (!IsAvailableAds())
        return runtime::Task<>::FromException(
            std::make_exception_ptr(runtime::Exception("No ads available!")));
    // A local copy: the view may answer inside `Show`, which clears the member.
    runtime::TaskCompletionSource<> show;
    // Stored before `_view.Show()`, since a view without a panel rejects at once and `EndShow`
    // must find the task to fail it.
    _showAsync = show;
    StopRequestTimeout();
    DoAdsStart(PlaceId());
    _view.Show();
    return show.GetTask();
}

void EditorAdsController::EndShow(bool rewarded) {
    // Emptied before the task ends, so that a waiter resumed here can start a new show; a late
    // second answer finds nothing and is ignored.
    auto show = std::exchange(_showAsync, std::nullopt);
    if (!show)
        return;
    if (rewarded)
        show->TrySetResult();
    else
        show->TrySetException(std::make_exception_ptr(AdsFailedException("User cancelled")));
}

void EditorAdsController::Tick() {
    AdsControllerBase::Tick();
    const bool held = _input && _input->GetKey(engine::Key::Space);
    // Only the change from held to released counts: held, held, released over three frames flips
    // the switch once, on the third.
    const bool released = _spaceHeld && !held;
    _spaceHeld = held;
    if (!released)
        return;
    availableAds = !availableAds;
    runtime::Log::Warning(std::string("EditorAdsController: _isAvailableAds->") +
                          (availableAds ? "True" : "False"));
    DoRewardedVideoStateChanged(availableAds);
}

void EditorAdsView::Awake() {
    if (engine::Button* ok = _okButton.Get())
        _clicks += ok->onClick.Subscribe([this] { Answer(true); });
    if (engine::Button* cancel = _cancelButton.Get())
        _clicks += cancel->onClick.Subscribe([this] { Answer(false); });
    if (engine::SceneObject* content = _content.Get())
        content->SetActive(false);
}

void EditorAdsView::OnDestroy() {
    _clicks.Clear();
    // A panel destroyed while shown counts as skipped, otherwise the show would wait for an answer
    // that cannot come.
    if (IsShown())
        Rejected.Raise();
}

bool EditorAdsView::IsShown() const {
    const engine::SceneObject* content = _content.Get();
    return content && content->ActiveSelf();
}

void EditorAdsView::Show() {
    if (engine::SceneObject* content = _content.Get())
        content->SetActive(true);
    else
        Rejected.Raise();
}

void EditorAdsView::Answer(bool accepted) {
    if (!IsShown())
        return;
    // Hidden before the event is raised, so a handler may show the panel again and a second click
    // on the old one is dropped by the check above.
    _content->SetActive(false);
    if (accepted)
        Completed.Raise();
    else
        Rejected.Raise();
}

void LentEditorAdsView::Lend(EditorAdsView* view) {
    // The old panel is disconnected first, so nothing it raises later can end a show made on the
    // new one.
    _answers.Clear();
    _view = view ? engine::Ref<EditorAdsView>(*view) : engine::Ref<EditorAdsView>();
    if (std::exchange(_waiting, false))
        Rejected.Raise(); // the panel that was showing is gone
    if (view) {
        _answers += view->Completed.Subscribe([this] {
            _waiting = false;
            Completed.Raise();
        });
        _answers += view->Rejected.Subscribe([this] {
            _waiting = false;
            Rejected.Raise();
        });
    }
}

void LentEditorAdsView::Show() {
    EditorAdsView* view = _view.Get();
    if (!view) {
        Rejected.Raise();
        return;
    }
    // Set before the call, because a panel without content answers inside `Show`; set afterwards,
    // the flag would stay on and the next `Lend` would reject a show already over.
    _waiting = true;
    view->Show();
}

} // namespace game
