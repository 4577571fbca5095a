/*
 * Runs the window that offers to continue a mission in return for a rewarded video. ShowAsync
 * opens a task scope for the showing, fills the view's click handlers, starts the icon load and
 * follows whether the price can be met. A click on the video button runs WatchAsync in that scope;
 * a finished video marks the shared args and calls goBack. HideAsync cancels the scope and takes
 * the handlers and the subscription away again.
 */
#include "game/mission_view/continuation/video_continuation_screen.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission/api/quest_outcomes.hpp"
#include "game/mission/api/quest_view_type_extensions.hpp"
#include "game/mission_view/screens/click_action.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/api/price_placement.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace {

// The key is a copy and the view a Ref because the load may end after the caller's locals, or the
// view itself, are gone.
runtime::Task<> LoadIconAsync(app::IAssetProvider& assets, std::string key,
                              engine::Ref<VideoMissionContinuationView> view) {
    auto sprite = co_await assets.LoadAsync<engine::Sprite>(key);
    if (auto* alive = view.Get())
        alive->SetIcon(std::move(sprite));
}

} // namespace

void VideoMissionContinuationView::Awake() {
    UIPopupView::Awake();
    _clicks.Add(BindClick(_btVideo.Get(), VideoClick));
    _clicks.Add(BindClick(_btLeave.Get(), LeaveClick));
}

void VideoMissionContinuationView::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* image = _imgIcon.Get())
        image->SetSprite(std::move(sprite));
}

void VideoMissionContinuationView::SetVideoInteractable(bool interactable) {
    if (auto* button = _btVideo.Get())
        button->SetInteractable(interactable);
}

// One price object serves the mediator's whole life: finance subscriptions are removed by its
// address, so it must not be replaced.
VideoMissionContinuationMediator::VideoMissionContinuationMediator(Services services)
    : _s(services)
    , _view(&services.View)
    , _price(std::make_shared<RewardedVideoPrice>(PricePlacementIds::AdMissionContinuation.ToString())) {}

VideoMissionContinuationMediator::~VideoMissionContinuationMediator() {
    if (_showing)
        _showing->Cancel();
    if (_enough)
        _s.Finance.UnsubscribeEnoughChanged(_price.get(), *_enough);
}

runtime::Task<>
VideoMissionContinuationMediator::ShowAsync(std::shared_ptr<VideoMissionContinuationArgs> args,
                                            std::function<void()> goBack) {
    if (!args)
        throw runtime::ArgumentNullException("args");
    // A second show without a hide in between must first stop the icon load and the video of the
    // earlier one.
    if (_showing)
        _showing->Cancel();
    _showing = std::make_unique<runtime::TaskScope>();
    VideoMissionContinuationView& view = *_view;
    view.SetCloseClick(goBack);
    view.LeaveClick = goBack;
    view.VideoClick = [this, args, goBack] { (void)_showing->Start(&WatchAsync, this, args, goBack); };

    // The first completed goal with a Fail outcome decides the icon. The search ends there even if
    // that goal has no icon name, and the image then stays as it was.
    for (IQuest* goal : _s.MissionData.Rows<IQuest>()) {
        if (!goal->IsCompleted() || QuestOutcomes::Of(goal->Reward().get()) != QuestOutcome::Fail)
            continue;
        if (auto icon = QuestViewTypeExtensions::ToIconName(goal->QuestView()); icon && !icon->empty())
            (void)_showing->Start(&LoadIconAsync, std::ref(_s.Assets), *icon, _view);
        break;
    }
    engine::Ref<VideoMissionContinuationView> handle = _view;
    // Assigning over a live subscription would lose the value needed to remove it.
    if (_enough)
        _s.Finance.UnsubscribeEnoughChanged(_price.get(), *_enough);
    _enough = _s.Finance.SubscribeEnoughChanged(_price, [handle](bool enough) {
        if (auto* alive = handle.Get())
            alive->SetVideoInteractable(enough);
    });
    // The subscription reports changes, so the button's starting state is read once by hand.
    view.SetVideoInteractable(_s.Finance.IsEnough(*_price));
    // This is no coroutine: the setup above, and the exception for null args, happen during the
    // call itself, before the caller awaits anything.
    return view.ShowAsync(ui::UIShowFlags::BringToFront);
}

runtime::Task<>
VideoMissionContinuationMediator::WatchAsync(VideoMissionContinuationMediator* self,
                                             std::shared_ptr<VideoMissionContinuationArgs> args,
                                             std::function<void()> goBack) {
    try {
        co_await self->_s.Purchases.ProcessAsync(self->_price, PricePlacementIds::AdMissionContinuation);
    } catch (const runtime::OperationCanceledException&) {
        // Two cancellations arrive here. If the showing's own scope was cancelled, the exception
        // must go on to end the task; otherwise only the video was broken off, and the window
        // stays open for another try.
        if (runtime::TaskScope::CurrentToken().IsCancellationRequested())
            throw;
        runtime::Log::Warning("The continuation video was not watched to the end");
        co_return;
    } catch (const std::exception& e) {
        runtime::Log::Warning(std::string("The continuation video failed: ") + e.what());
        co_return;
    }
    // Set before goBack, so that whatever closing triggers already finds the answer in the args.
    args->IsVideoContinuation = true;
    // Closing hides the window, and hiding ends the showing's scope this task runs in: the hide must
    // not inherit it, or it would stop at its first wait and leave the window over the display.
    if (goBack) {
        runtime::detail::AmbientTokenScope detached(nullptr);
        goBack();
    }
}

runtime::Task<> VideoMissionContinuationMediator::HideAsync() {
    if (_showing)
        _showing->Cancel();
    VideoMissionContinuationView& view = *_view;
    view.SetCloseClick({});
    view.LeaveClick = nullptr;
    view.VideoClick = nullptr;
    // The reset keeps the destructor or the next ShowAsync from unsubscribing a second time.
    if (_enough) {
        _s.Finance.UnsubscribeEnoughChanged(_price.get(), *_enough);
        _enough.reset();
    }
    return view.HideAsync(ui::UIHideFlags::None);
}

} // namespace game
