/*
 * Points the player at buttons and stations and waits for the guided tap. Inject stores the
 * services, and ExecuteAsync hands over to static coroutines that hold copies or a shared pointer
 * to the action, so they do not depend on the caller keeping it. In the two tap actions RunAsync
 * surrounds BodyAsync: the body locks the screen to its target, shows hints and waits, while
 * RunAsync catches a failure, logs it and unlocks. A station tap then sends the player walking and
 * waits for the arrival. Views and buttons can vanish during an await, so they are checked again
 * afterwards.
 */
#include "game/tutorial/actions/pointing/pointing_actions.hpp"

#include "engine/input/pointer/collider_2d.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/async/async_event.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "game/tutorial/api/tutorial_view_object.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace game::Tutorial {

namespace {

// Keeps a Ref made from the raw pointer and lets the shared handle go, so the action does not own
// the view. Callers test the Ref where the view may have gone.
template <typename T>
engine::Ref<T> ViewOf(runtime::di::Container& container) {
    auto view = container.TryResolve<T>();
    return engine::Ref<T>(view.get());
}

/// Cancelled when the running mission stops: the waits for the player must not outlive it.
class MissionEndWatch {
public:
    // Without a holder or a live controller nothing is subscribed, and the token is never
    // cancelled from here.
    explicit MissionEndWatch(const std::shared_ptr<runtime::di::WeakRef<IPlayMissionController>>& holder) {
        IPlayMissionController* controller = holder ? holder->Get() : nullptr;
        if (!controller)
            return;
        _controller = holder->Shared();
        // The handler is stored inside the controller's own event; a strong pointer there would
        // make the controller keep itself alive.
        std::weak_ptr<IPlayMissionController> weak = _controller;
        runtime::CancellationTokenSource* source = &_source;
        _started = controller->StartedChanged().Subscribe([weak, source] {
            auto c = weak.lock();
            // A notification that the mission has started is ignored; a stopped mission or a
            // vanished controller cancels.
            if (!c || !c->IsStarted())
                source->Cancel();
        });
    }
    runtime::CancellationToken Token() const { return _source.Token(); }

private:
    runtime::CancellationTokenSource _source;
    std::shared_ptr<IPlayMissionController> _controller;
    // Declared last and so destroyed first: the handler holds a raw pointer to `_source` and must
    // be disconnected before that member dies.
    runtime::Connection _started;
};

/// Why a tap action ended before its tap; the action itself completes.
void LogEndedEarly(const char* action, const std::exception_ptr& failure) {
    // An exception_ptr cannot be inspected directly; rethrowing it is the way to reach its
    // message.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        runtime::Log::Warning(std::string(action) + " ended early: " + e.what());
    } catch (...) {
        runtime::Log::Warning(std::string(action) + " ended early");
    }
}

// Casts across from the button interface to the engine component behind it; null when the object
// is not a component.
engine::Component* AsComponent(ITutorialButtonEcsComponent* button) {
    return dynamic_cast<engine::Component*>(button);
}

} // namespace

// Goes on searching past a matching entity whose button is null, so null is returned only when no
// entity with this id offers a button.
ITutorialButtonEcsComponent* FindStationButton(VisualContext& visual, const app::DbEntityId& stationId) {
    for (ecs::Entity* entity : visual.AllOf<VTutorialButton, VLogicRefId>().ToArray()) {
        if (entity->Get<VLogicRefId>()->GetValue() != stationId)
            continue;
        if (auto* button = entity->Get<VTutorialButton>()->GetValue())
            return button;
    }
    return nullptr;
}

// ---- arrows ----------------------------------------------------------------------------------------

void ShowUIArrow::Inject(runtime::di::Container& container) {
    _tutorialController = container.TryResolve<ITutorialController>();
    _tutorialArrowView = ViewOf<TutorialArrowView>(container);
}

// The members are passed by value, so the coroutine has its own copies and no longer needs this
// action.
runtime::Task<> ShowUIArrow::ExecuteAsync() {
    return RunAsync(_tutorialController, _tutorialArrowView, _viewName, _direction);
}

runtime::Task<> ShowUIArrow::RunAsync(std::shared_ptr<ITutorialController> controller,
                                      engine::Ref<TutorialArrowView> arrow, TutorialViewName name,
                                      TutorialArrowDirection direction) {
    if (!controller)
        throw runtime::NullReferenceException("No tutorial controller");
    engine::Ref<engine::SceneObject> target = co_await controller->GetTutorialObjectAsync(name);
    // No such object: the action completes without an arrow instead of failing the step.
    if (!target)
        co_return;
    co_await arrow->ShowAsync(target.Get(), direction, true, false);
}

void HideUIArrow::Inject(runtime::di::Container& container) {
    _tutorialArrowView = ViewOf<TutorialArrowView>(container);
}

runtime::Task<> HideUIArrow::ExecuteAsync() {
    runtime::Log::Info("Hide arrow");
    return _tutorialArrowView->HideAsync(false);
}

void ShowStationArrowAction::Inject(runtime::di::Container& container) {
    _lockScreenView = ViewOf<LockScreenView>(container);
    _visualContext = container.TryResolve<VisualContext>();
    _arrowView = ViewOf<TutorialArrowView>(container);
    _world = container.TryResolve<engine::World>();
}

runtime::Task<> ShowStationArrowAction::ExecuteAsync() {
    return RunAsync(this);
}

runtime::Task<> ShowStationArrowAction::RunAsync(ShowStationArrowAction* self) {
    // Copies: the action may be rebuilt while a look-up is awaited.
    const app::DbEntityId stationId = self->_stationId;
    const TutorialArrowDirection direction = self->_arrowDirection;
    engine::Ref<LockScreenView> lock = self->_lockScreenView;
    engine::Ref<TutorialArrowView> arrow = self->_arrowView;
    ITutorialButtonEcsComponent* button =
        self->_visualContext ? FindStationButton(*self->_visualContext, stationId) : nullptr;
    engine::Ref<engine::Collider2D> collider;
    // Child mode searches the world's tutorial view objects by name and leaves `button` unused.
    if (self->_isChildObject) {
        // Held as Refs because the look-ups below are awaited, and an object later in the list may
        // be destroyed meanwhile.
        std::vector<engine::Ref<TutorialViewObject>> objects;
        if (self->_world)
            for (TutorialViewObject* object : self->_world->FindObjectsOfType<TutorialViewObject>(true))
                objects.emplace_back(object);
        // Read before the first await, like the copies above; `self` is not used after that point.
        const TutorialViewName name = self->_tutorialViewName;
        for (const auto& object : objects) {
            if (!object)
                continue;
            engine::Ref<engine::SceneObject> found =
                co_await object->GetTutorialViewAsync(name, std::nullopt);
            if (found) {
                collider = engine::Ref<engine::Collider2D>(found->GetComponent<engine::Collider2D>());
                // The first object that knows the name ends the search, even if it has no
                // collider; that case falls through to the error below.
                break;
            }
        }
    } else if (button) {
        collider = engine::Ref<engine::Collider2D>(button->Collider());
    }
    if (!collider) {
        // A missing collider is logged and the action completes, so the tutorial goes on without
        // the arrow.
        runtime::Log::Error("Failed to show station arrow for station id " + stationId.ToString());
        co_return;
    }
    const engine::Rect rect = lock->ColliderToUI(*collider, lock->EventTriggerParentRtm());
    (void)arrow->ShowAsync(rect, direction); // the arrow's own animation, in this step's scope
}

// ---- ClickOnButton ---------------------------------------------------------------------------------

ClickOnButton::ClickOnButton(TutorialViewName button, std::optional<TutorialArrowDirection> arrowDir,
                             bool showShading, bool overrideRect, bool executeAfterStep, bool misclickShading,
                             float x, float y, float sizeMult, bool noClick,
                             std::optional<app::DbEntityId> id)
    : _button(button)
    , _arrowDir(arrowDir)
    , _showShading(showShading)
    , _overrideRect(overrideRect)
    , _executeAfterStep(executeAfterStep)
    , _misclickShading(misclickShading)
    , _x(x)
    , _y(y)
    , _sizeMult(sizeMult)
    , _noClick(noClick)
    , _id(std::move(id)) {}

void ClickOnButton::Inject(runtime::di::Container& container) {
    _tutorialController = container.TryResolve<ITutorialController>();
    _lockScreenView = ViewOf<LockScreenView>(container);
    _tutorialArrowView = ViewOf<TutorialArrowView>(container);
    _frames = container.TryResolve<runtime::FrameScheduler>();
}

// shared_from_this needs the action to be owned by a shared_ptr, as the node's make_shared
// provides. The coroutine then keeps it alive until it ends.
runtime::Task<> ClickOnButton::ExecuteAsync() {
    return RunAsync(shared_from_this());
}

void ClickOnButton::ShowSpotlight(engine::Button& button) {
    (void)_lockScreenView->ShowSpotlightShadingAsync(button, _overrideRect, _x, _y,
                                                     _sizeMult); // its own fade
}

// Runs the body between Lock and Unlock. A failure is kept, logged and not passed on, so the
// awaiting step sees a completed action.
runtime::Task<> ClickOnButton::RunAsync(std::shared_ptr<ClickOnButton> self) {
    const ScreenLockerId locker(LockerId);
    engine::Ref<LockScreenView> lock = self->_lockScreenView;
    std::exception_ptr failure;
    try {
        lock->Lock(locker);
        co_await BodyAsync(self);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        LogEndedEarly("ClickOnButton", failure);
        // Fetched again from the Ref, as the view may have been destroyed during the body. The
        // body's own animated hide may not have been reached, so the shading goes at once.
        if (auto* view = lock.Get())
            view->HideShading(LockScreenView::HideMode::Instant);
    }
    // Reached on success, on failure and when the body returns early, so the lock does not outlast
    // the action.
    if (auto* view = lock.Get())
        view->Unlock(locker);
}

runtime::Task<> ClickOnButton::BodyAsync(std::shared_ptr<ClickOnButton> self) {
    if (!self->_tutorialController)
        throw runtime::NullReferenceException("No tutorial controller");
    engine::Ref<engine::Button> button =
        co_await self->_tutorialController->GetTutorialViewAsync<engine::Button>(self->_button, self->_id);
    if (!button)
        co_return;
    LockScreenView& lock = *self->_lockScreenView;
    // Only highlights: the spotlight is started and left showing while the action completes.
    if (self->_noClick) {
        self->ShowSpotlight(*button);
        co_return;
    }
    // Shared with the click handlers, which may still exist after this frame has gone.
    auto ev = std::make_shared<foundation::AsyncEvent>();
    co_await lock.LockToButtonAsync(ScreenLockerId(LockerId));

    // Started here but awaited further down, so the arrow and the shading can appear together.
    runtime::Task<> arrow =
        self->_arrowDir ? self->_tutorialArrowView->ShowAsync(&button->Owner(), *self->_arrowDir, true, false)
                        : runtime::Task<>::CompletedTask();
    runtime::Task<> shading = runtime::Task<>::CompletedTask();
    if (self->_showShading) {
        shading =
            lock.ShowSpotlightShadingAsync(*button, self->_overrideRect, self->_x, self->_y, self->_sizeMult);
    } else if (self->_misclickShading) {
        // The handler is stored in the view, so it holds the action weakly and does nothing once
        // the action is gone.
        std::weak_ptr<ClickOnButton> weak = self;
        engine::Ref<engine::Button> target = button;
        lock.OnBgClick = [weak, target] {
            auto action = weak.lock();
            if (!action || !target)
                return;
            // The first background tap brings up the spotlight; the handler then clears itself, so
            // further taps do not restart it.
            action->ShowSpotlight(*target);
            if (auto* view = action->_lockScreenView.Get())
                view->OnBgClick = nullptr;
        };
    }
    co_await std::move(arrow);
    co_await std::move(shading);

    // The button's own listener; it removes itself when it fires.
    auto listener = std::make_shared<runtime::Connection>();
    // Two ways to notice the click: a trigger on the lock view that postpones the button's press,
    // or a listener on the button's own click.
    if (self->_executeAfterStep) {
        std::weak_ptr<ClickOnButton> weak = self;
        engine::Ref<engine::Button> target = button;
        lock.AddTrigger(
            [weak, target, ev] {
                // Fired first, so the wait below ends even if the action no longer exists.
                ev->FireEvent();
                auto action = weak.lock();
                if (!action)
                    return;
                (void)action->_afterStep.Start(&ClickOnButton::ClickAfterStepAsync,
                                               action->_tutorialController, target);
            },
            *button);
    } else {
        lock.SubscribeButtonEvents(button.Get());
        // The handler reaches its own connection weakly; a shared pointer would form a cycle
        // between the two.
        std::weak_ptr<runtime::Connection> own = listener;
        *listener = button->onClick.Subscribe([ev, own] {
            if (auto connection = own.lock())
                connection->Disconnect();
            ev->FireEvent();
        });
    }

    // The failure is stored because C++ does not allow co_await inside a catch block, and hiding
    // the arrow below has to be awaited.
    std::exception_ptr waitFailure;
    try {
        co_await ev->WaitAsync();
        if (self->_showShading || self->_misclickShading)
            lock.HideShading(LockScreenView::HideMode::WithAnimation);
    } catch (...) {
        waitFailure = std::current_exception();
    }
    // Needed when the wait ended without a click. After a click the handler has already
    // disconnected, and in the after-step case the connection was never filled.
    listener->Disconnect();
    if (auto* view = self->_lockScreenView.Get()) {
        view->OnBgClick = nullptr;
        view->DisableEventTrigger();
    }
    if (self->_arrowDir)
        co_await self->_tutorialArrowView->HideAsync(false);
    // Rethrown only after the cleanup, so that RunAsync can log it and hide the shading.
    if (waitFailure)
        std::rethrow_exception(waitFailure);
    // RunAsync unlocks after this returns, so the screen stays locked for SettleSeconds after the
    // click.
    co_await self->_frames->DelayRealtime(SettleSeconds);
}

// Runs apart from BodyAsync, which must finish for the step to finish; awaiting it there would
// make the step wait for itself.
runtime::Task<> ClickOnButton::ClickAfterStepAsync(std::shared_ptr<ITutorialController> controller,
                                                   engine::Ref<engine::Button> button) {
    if (controller)
        co_await controller->WaitForActiveStepFinishedAsync();
    // The step's end may have destroyed the button, in which case there is nothing left to press.
    if (auto* b = button.Get())
        b->Press();
}

// ---- StationClickAction ----------------------------------------------------------------------------

StationClickAction::StationClickAction(app::DbEntityId stationId, bool showArrow, bool unpauseGame,
                                       bool showShading, bool misclickShading, ShadingData shadingData,
                                       bool noClick)
    : _stationId(std::move(stationId))
    , _showArrow(showArrow)
    , _unpauseGame(unpauseGame)
    , _showShading(showShading)
    , _misclickShading(misclickShading)
    , _shadingData(shadingData)
    , _noClick(noClick) {}

void StationClickAction::Inject(runtime::di::Container& container) {
    _lockScreenView = ViewOf<LockScreenView>(container);
    _visualContext = container.TryResolve<VisualContext>();
    _missionContext = container.TryResolve<MissionContext>();
    _commandDispatcher = container.TryResolve<ICommandDispatcher>();
    _arrowView = ViewOf<TutorialArrowView>(container);
    _frames = container.TryResolve<runtime::FrameScheduler>();
    // Resolved as a weak holder, so the action itself does not keep the mission controller alive;
    // MissionEndWatch opens it when a run begins.
    _missionController = container.TryResolve<runtime::di::WeakRef<IPlayMissionController>>();
}

void StationClickAction::DisplayShading(ITutorialButtonEcsComponent& button) {
    LockScreenView& lock = *_lockScreenView;
    // The designer's own area takes precedence over the button. Without an override the collider
    // gives the area, and a button without one gets no shading.
    if (_shadingData.OverrideShading()) {
        (void)lock.ShowSpotlightShadingAsync(_shadingData); // the view's own fade
        return;
    }
    if (auto* collider = button.Collider())
        (void)lock.ShowSpotlightShadingAsync(*collider); // the view's own fade
}

runtime::Task<> StationClickAction::ExecuteAsync() {
    return RunAsync(shared_from_this());
}

runtime::Task<> StationClickAction::RunAsync(std::shared_ptr<StationClickAction> self) {
    ITutorialButtonEcsComponent* target =
        self->_visualContext ? FindStationButton(*self->_visualContext, self->_stationId) : nullptr;
    // Returns before anything is locked, so there is nothing to undo. The pause is left as it was,
    // since the release further down is not reached.
    if (!target) {
        runtime::Log::Error("VTutorialButton not found");
        co_return;
    }
    if (self->_noClick) {
        self->DisplayShading(*target);
        co_return;
    }
    const ScreenLockerId locker(LockerId);
    engine::Ref<LockScreenView> lock = self->_lockScreenView;
    // `target` is a raw interface pointer that cannot show whether its object still exists. This
    // Ref follows the same object and is tested before `target` is used after an await.
    engine::Ref<engine::Object> alive(AsComponent(target));
    // Lives in this frame, so the token it gives out is backed by its source for as long as the
    // body runs.
    const MissionEndWatch missionEnd(self->_missionController);
    std::exception_ptr failure;
    try {
        co_await BodyAsync(self, target, alive, missionEnd.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        LogEndedEarly("StationClickAction", failure);
        // Shading is hidden only if this action could have shown it.
        if ((self->_showShading || self->_misclickShading) && lock)
            lock->HideShading(LockScreenView::HideMode::Instant);
    }
    // Runs after a failure too, so a tap cut short does not leave the countdowns frozen. It
    // releases every CTimerPaused in the mission, whoever set it.
    if (self->_unpauseGame && self->_missionContext)
        for (ecs::Entity* entity : self->_missionContext->AllOf<CTimerPaused>().ToArray())
            entity->Remove<CTimerPaused>();
    if (auto* view = lock.Get()) {
        // Cleared here because the misclick handler is still in place if the player never tapped
        // the background.
        view->OnBgClick = nullptr;
        view->Unlock(locker);
    }
}

runtime::Task<> StationClickAction::BodyAsync(std::shared_ptr<StationClickAction> self,
                                              ITutorialButtonEcsComponent* target,
                                              engine::Ref<engine::Object> alive,
                                              runtime::CancellationToken missionEnd) {
    // Built from the same LockerId as in RunAsync, whose Unlock therefore releases this lock.
    const ScreenLockerId locker(LockerId);
    LockScreenView& lock = *self->_lockScreenView;
    lock.Lock(locker);
    co_await lock.LockByWorldButtonAsync(locker, *target, self->_showShading, self->_shadingData);
    // The button may have been destroyed while the lock was awaited. Throwing passes control to
    // the cleanup in RunAsync.
    if (!alive)
        throw runtime::OperationCanceledException("The station's button is gone");
    if (self->_showArrow) {
        auto* collider = target->Collider();
        if (!collider)
            throw runtime::NullReferenceException("The station's button has no collider");
        co_await self->_arrowView->ShowAsync(lock.ColliderToUI(*collider, lock.EventTriggerParentRtm()),
                                             TutorialArrowDirection::Top);
        // Showing the arrow was another await, so the button is checked again before the
        // subscription below uses it.
        if (!alive)
            throw runtime::OperationCanceledException("The station's button is gone");
    }
    // Background taps matter only while no shading is shown; the first one displays it and removes
    // the handler.
    if (!self->_showShading && self->_misclickShading) {
        std::weak_ptr<StationClickAction> weak = self;
        lock.OnBgClick = [weak, target, alive] {
            auto action = weak.lock();
            if (!action || !alive)
                return;
            action->DisplayShading(*target);
            if (auto* view = action->_lockScreenView.Get())
                view->OnBgClick = nullptr;
        };
    }
    auto ev = std::make_shared<foundation::AsyncEvent>();
    // Copied so that the tap handler needs neither the action nor this frame.
    engine::Ref<TutorialArrowView> arrow = self->_arrowView;
    const bool showArrow = self->_showArrow;
    runtime::Connection tap = target->SubscribeColliderClick([ev, arrow, showArrow] {
        if (showArrow)
            if (auto* view = arrow.Get())
                (void)view->HideAsync(false); // the arrow's own animation
        ev->FireEvent();
    });
    // Ends with the tap, or throws when the mission stops; the steps below are then skipped and
    // RunAsync cleans up.
    co_await ev->WaitAsync(missionEnd);
    tap.Disconnect();
    // The tap may have followed a misclick that brought up the shading, so either setting calls
    // for hiding it.
    if (self->_showShading || self->_misclickShading)
        if (auto* view = self->_lockScreenView.Get())
            view->HideShading(LockScreenView::HideMode::WithAnimation);
    co_await WalkAsync(self, missionEnd);
}

// Sends the player to the tapped station and completes when the player is no longer busy.
runtime::Task<> StationClickAction::WalkAsync(std::shared_ptr<StationClickAction> self,
                                              runtime::CancellationToken missionEnd) {
    if (!self->_missionContext || !self->_visualContext)
        throw runtime::NullReferenceException("No mission to walk in");
    ecs::Entity& player = self->_missionContext->GetPlayer<CPlayer>();
    ecs::Entity* station = nullptr;
    for (ecs::Entity* entity : self->_visualContext->AllOf<VLogicTypeId, VLogicRefId>().ToArray()) {
        // Both must match: the id alone could also belong to a visual entity of another type.
        if (entity->Get<VLogicRefId>()->GetValue() != self->_stationId ||
            entity->Get<VLogicTypeId>()->GetValue() != LogicEcsObjectType::Station)
            continue;
        station = entity;
        break;
    }
    // With no such station there is nowhere to walk, and the action completes normally.
    if (!station)
        co_return;
    // Stays at the origin when the station has no transform. Only x and y are taken from its
    // position.
    engine::Vector2 point{0, 0};
    if (station->Has<VTransform>())
        if (auto* t = station->Get<VTransform>()->GetValue()) {
            const engine::Vector3 at = t->Position();
            point = {at.x, at.y};
        }
    ecs::Entity* logic = station->Has<VLogicERef>() ? station->Get<VLogicERef>()->GetValue() : nullptr;
    self->_commandDispatcher->Dispatch(TraversalCommand(point, logic), player);
    // The player entity may be destroyed during the walk, so it is looked up through a weak
    // reference on each pass.
    ecs::EntityWeakRef walker(&player);
    while (true) {
        ecs::Entity* p = walker.Value();
        // Tested before the first wait: if the command did not make the player Busy, the loop ends
        // at once. If Busy is seen on three passes and Idle on the fourth, three frames were
        // awaited. An entity without CState is read as Idle.
        if (!p || p->Get<CState>(State::Idle) != State::Busy)
            break;
        // Takes the mission's token, so leaving the mission in mid-walk ends the wait.
        co_await self->_frames->NextFrame(missionEnd);
    }
}

} // namespace game::Tutorial
