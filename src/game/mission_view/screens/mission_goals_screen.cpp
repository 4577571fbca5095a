/*
 * Slides a list of goals in, waits, and closes it through the caller's go-back action. The screen
 * hands that action to the mediator, which locks input, fills the rows, awaits the view's slide
 * and then starts the closing timer. The lock taken in the show is released in the hide, so the
 * two calls belong together. Icon loads and the timer run in separate task scopes: the first is
 * renewed by a show, the second lasts until Dispose.
 */
#include "game/mission_view/screens/mission_goals_screen.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/mission/api/quest_view_type_extensions.hpp"
#include "game/mission_view/screens/goal_lists.hpp"
#include "game/mission_view/screens/icon_loads.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "ui/controls/ui_tweens.hpp"

namespace game {

void MissionGoalDescWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* icon = _icon.Get())
        icon->SetSprite(std::move(sprite));
}

void MissionGoalDescWidget::SetDesc(const std::string& text) {
    if (auto* label = _descText.Get())
        label->SetText(text);
}

const std::string& MissionGoalDescWidget::Desc() const {
    static const std::string none;
    return _descText ? _descText->Text() : none;
}

void MissionGoalsView::StopAnimations() {
    if (_slide.IsActive())
        _slide.Kill();
    _slide = {};
}

void MissionGoalsView::OnDisable() {
    StopAnimations();
    UIView::OnDisable();
}

runtime::Task<> MissionGoalsView::SlideAsync(float y, bool in) {
    // Without content there is nothing to move, and showing and hiding still run to their end.
    if (!_content)
        co_return;
    engine::TweenHandle tween = ui::UiTweens::Of(GetWorld()).AnchorPosY(*_content, y, _movingTime);
    tween.SetEase(in ? engine::Ease::OutQuart : engine::Ease::InQuart).SetUnscaledTime().SetTarget(*_content);
    // Kept in the member so that StopAnimations can reach the tween while this coroutine is
    // suspended.
    _slide = tween;
    try {
        co_await tween.AwaitCompletion();
    } catch (const runtime::OperationCanceledException&) {
        // stopped: the slide ends where it is
    }
}

runtime::Task<> MissionGoalsView::ShowAsync(ui::UIShowFlags flags) {
    // An earlier hide left the content at the end point. It is put back before the base class
    // shows the view, and x stays as laid out.
    if (auto* content = _content.Get())
        content->SetAnchoredPosition({content->AnchoredPosition().x, _startPointY});
    co_await UIView::ShowAsync(flags);
    co_await SlideAsync(_showPointY, true);
    StopAnimations();
}

runtime::Task<> MissionGoalsView::HideAsync(ui::UIHideFlags flags) {
    // A slide in that is still running would compete with the slide out for the same y.
    StopAnimations();
    co_await SlideAsync(_endPointY, false);
    co_await UIView::HideAsync(flags);
}

MissionGoalsMediator::MissionGoalsMediator(MissionGoalsView& view, IMissionData& missionData,
                                           app::IAssetProvider& assets, const engine::Localization& texts,
                                           ui::IScreenManager& screens, LockScreenView* lockScreen)
    : _view(view)
    , _missionData(missionData)
    , _assets(assets)
    , _texts(texts)
    , _screens(screens)
    , _lockScreen(lockScreen)
    , _cancellation(std::make_unique<runtime::TaskScope>()) {}

MissionGoalsMediator::~MissionGoalsMediator() {
    // Dispose ends the timer scope but not the icon loads, which are cancelled separately.
    Dispose();
    if (_icons)
        _icons->Cancel();
}

void MissionGoalsMediator::Dispose() {
    // The null left behind makes a second call do nothing and tells ShowInScopeAsync to start no
    // timer.
    if (_cancellation) {
        _cancellation->Cancel();
        _cancellation.reset();
    }
}

runtime::Task<> MissionGoalsMediator::ShowAsync(std::function<void()> goBack) {
    return ShowInScopeAsync(std::move(goBack));
}

namespace {

// The action is taken by value, so the coroutine owns it during the wait. Cancelling the wait
// skips the action.
runtime::Task<> CloseLater(runtime::FrameScheduler* frames, std::function<void()> goBack) {
    try {
        co_await frames->DelayRealtime(MissionGoalsMediator::ShowTime);
    } catch (const runtime::OperationCanceledException&) {
        co_return;
    }
    if (goBack)
        goBack();
}

} // namespace

runtime::Task<> MissionGoalsMediator::ShowInScopeAsync(std::function<void()> goBack) {
    if (auto* lock = _lockScreen.Get())
        lock->Lock(ScreenLockerId(std::string(LockHandle)));
    // Loads of an earlier show could otherwise put their icon into a row that now lists another
    // goal.
    if (_icons)
        _icons->Cancel();
    _icons = std::make_unique<runtime::TaskScope>();
    MissionGoalsView& view = *_view;
    const std::vector<IQuest*> goals = ListedGoals(_missionData);
    // The loop runs over the rows, not the goals. With three rows and two goals the third row is
    // hidden; with five goals the last two are not listed.
    for (std::size_t i = 0; i < view._missionGoals.size(); ++i) {
        MissionGoalDescWidget* row = view._missionGoals[i].Get();
        if (!row)
            continue;
        if (i >= goals.size()) {
            row->Owner().SetActive(false);
            continue;
        }
        // The last filled row decides: one goal leaves the separator off, two end with it on.
        if (auto* separator = view._separator.Get())
            separator->SetActive(i > 0);
        row->Owner().SetActive(true);
        // The load can end after the row is gone, so the callback asks the handle again.
        engine::Ref<MissionGoalDescWidget> handle(row);
        if (auto icon = QuestViewTypeExtensions::ToIconName(goals[i]->QuestView()))
            LoadIconInto(*_icons, _assets, *icon, [handle](std::shared_ptr<engine::Sprite> sprite) {
                if (auto* alive = handle.Get())
                    alive->SetIcon(std::move(sprite));
            });
        row->SetDesc(goals[i]->Description(_texts));
    }
    co_await view.ShowAsync(ui::UIShowFlags::BringToFront);
    // Started after the slide, so the wait counts from the panel at rest: with a slide of 0.35 s
    // the action runs about 2.35 s after the slide began.
    if (_cancellation)
        (void)_cancellation->Start(&CloseLater, &_screens.Frames(), std::move(goBack));
}

runtime::Task<> MissionGoalsMediator::HideAsync() {
    // Even when the view is gone, the unlock below still runs.
    if (_view)
        co_await _view->HideAsync(ui::UIHideFlags::None);
    if (auto* lock = _lockScreen.Get())
        lock->Unlock(ScreenLockerId(std::string(LockHandle)));
}

MissionGoalsScreen::MissionGoalsScreen(std::shared_ptr<MissionGoalsMediator> mediator)
    : _mediator(std::move(mediator)) {
    if (!_mediator)
        throw runtime::ArgumentNullException("mediator");
}

runtime::Task<> MissionGoalsScreen::ShowAsync() {
    return _mediator->ShowAsync(GoBackAction());
}

runtime::Task<> MissionGoalsScreen::HideAsync() {
    return _mediator->HideAsync();
}

} // namespace game
