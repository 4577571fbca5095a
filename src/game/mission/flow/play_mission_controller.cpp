/*
 * Runs a mission from entry to exit: entering loads the data, binds the views, creates the
 * entities and starts the logic and visual features, and leaving takes these down again. In
 * between, station callbacks become input events, and the ending and continuation methods either
 * finish the mission or reopen it. Entering, ending and continuing run as coroutines in the scope
 * held by _mission, so leaving cancels whatever still waits. They share the _finishing latch,
 * which the continuations check again after their waits because another path may have ended the
 * mission meanwhile. The bindings at the end supply the services and the late scene lookup.
 */
#include "game/mission/flow/play_mission_controller.hpp"

#include "ecs/group.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/location/api/active_mission_controller.hpp"
#include "game/location/api/location_components.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/mission_ecs_factory.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission/api/quest_outcomes.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/flow/end_level_animation_controller.hpp"
#include "game/mission_view/api/ground_click_area.hpp"
#include "game/mission_view/api/mission_flow_screens.hpp"
#include "game/mission_view/api/mission_view_binding.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/location_camera.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/price_placement.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/api/visual_ecs_binder.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/shell/states/game_states.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_scope.hpp"

namespace game {

namespace {

// Delay in seconds that both continuations wait when CDisplayWaitForMoneyFlight is present, before
// they pause the game and open their window.
constexpr double MoneyFlightSeconds = 2.0;

// Turns a service that the lookup left null into an exception naming the part, so null Screens
// gives "The mission has no heads-up display" instead of a null dereference further on.
template <typename T>
T& Need(T* service, const char* what) {
    if (!service)
        throw runtime::InvalidOperationException(std::string("The mission has no ") + what);
    return *service;
}

std::vector<IQuest*> Quests(IMissionData& data) {
    return data.Rows<IQuest>();
}

} // namespace

// The station group is fetched once and kept by reference, although the stations are created
// later. Readers therefore call ToArray when they need the current members, and must not keep an
// array from before the stations were created.
PlayMissionController::PlayMissionController(Services services, SceneLookup lookup)
    : _s(services)
    , _lookup(std::move(lookup))
    , _stations(services.Contexts.Mission().AllOf<CStation>()) {}

PlayMissionController::~PlayMissionController() {
    Dispose();
}

// Also called by the destructor, so it can run more than once. A null scope means that there is no
// mission whose tasks need cancelling.
void PlayMissionController::Dispose() {
    if (_mission)
        _mission->Cancel();
}

// Creates a scope on demand, because OnExitMissionAsync resets the pointer and the ending and
// continuation methods dereference the result without a check.
runtime::TaskScope& PlayMissionController::Scope() {
    if (!_mission)
        _mission = std::make_unique<runtime::TaskScope>();
    return *_mission;
}

// Raises the event only on a real change, so leaving a mission that never got past its briefing
// notifies nobody. The field is written first, so a listener that reads IsStarted sees the new
// value.
void PlayMissionController::SetStarted(bool value) {
    if (_isStarted == value)
        return;
    _isStarted = value;
    _startedChanged.Raise();
}

// Moves the world's time scale and the runner's pause together. FinishMissionAsync needs them
// apart, with the runner paused while time runs for the end animation, so it sets them itself.
void PlayMissionController::Pause(bool paused) {
    _s.World.GetTime().timeScale = paused ? 0.f : 1.f;
    _s.Runner.IsPaused(paused);
}

// Entering again without an exit cancels the earlier mission's tasks and replaces their scope
// before the new one starts.
runtime::Task<> PlayMissionController::OnEnterMissionAsync(std::shared_ptr<MissionRuntimeModel> model) {
    if (_mission)
        _mission->Cancel();
    _mission = std::make_unique<runtime::TaskScope>();
    // Cleared before EnterAsync starts, since a latch left over from an earlier mission would make
    // FinishMissionAsync return at once.
    _finishing = false;
    return _mission->Start(&PlayMissionController::EnterAsync, this, std::move(model));
}

// The order matters throughout: data, then views, then logic entities, then the features that run
// on them. An exception on the way leaves the remaining steps undone, so the started flag stays
// false.
runtime::Task<> PlayMissionController::EnterAsync(std::shared_ptr<MissionRuntimeModel> model) {
    _scene = _lookup ? _lookup() : SceneServices{};
    // The three required services are checked before the first wait, so a missing one fails the
    // entry before any data is loaded or entity created.
    auto& screens = Need(_scene.Screens, "heads-up display");
    auto& bookkeeping = Need(_scene.Bookkeeping, "mission bookkeeping");
    auto& sceneView = Need(_scene.SceneView, "mission area");

    // Comes before the entity creation below, which reads its items, stations, groups and quests
    // from this data.
    co_await _s.MissionData.InitializeAsync(std::move(model));
    _s.Tutorial.TryStartTutorial();
    co_await bookkeeping.MissionStartedAsync();
    sceneView.SetActive(true);
    if (_scene.FrameMissionCamera)
        co_await _scene.FrameMissionCamera();
    // The views are converted first because CreateLogicEntities looks in the visual context for
    // the ones to link to the player, stations and groups.
    co_await CreateVisualEntitiesAsync();
    CreateLogicEntities();

    // The runner may still be paused here, as OnExitMissionAsync leaves it that way.
    _s.Runner.IsPaused(false);
    _s.Runner.Start(MissionFeature::Logic());
    _s.Runner.Start(MissionFeature::Visual());
    _s.Sound.PlayMusic(Music::Mission);
    co_await screens.ShowHudAsync();

    // The features are already started, so the game has to be held still while the goals are on
    // screen. The started flag is raised only once the goals are dismissed and time runs again.
    Pause(true);
    co_await screens.ShowGoalsAndWaitAsync();
    Pause(false);
    SetStarted(true);

    co_await _s.Frames.DelayRealtime(1.0);
    auto& mission = _s.Contexts.Mission();
    // Disabled entities and counters in State::Disabled are left alone too. For the others,
    // State::Complete is what opens the counter to customers.
    for (ecs::Entity* counter : mission.AllOf<CCustomer, CState>().ToArray()) {
        // A counter that already sent for a customer during the wait keeps it: opening it again would
        // send for a second one.
        if (!counter->isEnabled() || counter->Get<CState>(State::Idle) == State::Disabled ||
            counter->Has<CGeneratingCustomer>() || counter->Has<CAwaitingService>())
            continue;
        counter->Set<CState>(State::Complete);
    }
}

runtime::Task<> PlayMissionController::CreateVisualEntitiesAsync() {
    // The scene view can be dereferenced here because EnterAsync has already passed it through
    // Need.
    const auto visuals = MissionViewBinding::ConvertMissionScene(_s.Binder, *_scene.SceneView);
    std::vector<const ItemRuntimeModel*> orderable;
    for (ItemRuntimeModel* item : _s.MissionData.Rows<ItemRuntimeModel>())
        if (item->CanOrder())
            orderable.push_back(item);
    co_await MissionViewBinding::FillOrderIconsAsync(visuals, std::move(orderable), _s.Factory);
}

// Builds in order of dependency: counters, player, stations, groups made from those stations, and
// finally the actions, which refer to both stations and groups.
void PlayMissionController::CreateLogicEntities() {
    auto& mission = _s.Contexts.Mission();
    auto& visual = _s.Contexts.Visual();
    auto& data = _s.MissionData;

    // The counters are written as explicit zeros so that they exist from the first logic run,
    // before anything has been counted.
    mission.Set<CPassedCustomers>(0);
    mission.Set<CServedCustomers>(0);
    mission.Set<CCustomersVisit>(0);
    mission.Set<CTotalCustomersCount>(0);
    mission.Set<COrderIndex>(0);
    mission.Set<CAbandonedCustomers>(0);
    mission.Set<CPerfectlyServedCustomers>(0);
    mission.Set<CDiscardedItemsCount>(0);
    mission.Set<CProductionSpoiledCount>(0);
    QuestOutcomes::SetInitialCounters(mission, Quests(data));

    const auto& player = _s.GameData.Unique<PlayerModel>();
    ecs::Entity& playerEntity = _s.Factory.CreatePlayer(player.Id().ToString());
    MissionViewBinding::LinkPlayer(visual, playerEntity);
    // Has to follow LinkPlayer, since the transform is read through the view linked to the player
    // entity. Without it there is no starting position, so the entry fails instead of logging and
    // going on as it does for stations.
    engine::Transform* transform = VisualContext::First<VTransform, engine::Transform*>(playerEntity);
    if (!transform)
        throw runtime::InvalidOperationException("The player's view has no transform");
    // Logic positions are flat: a view at (3, 2, 5) starts the player at (3, 2), and the depth is
    // dropped.
    const auto pos = transform->Position();
    playerEntity.Set<CLogicPosition>(engine::Vector2{pos.x, pos.y});

    // A station the location has not opened yet stays out of sight; the open ones show again below.
    for (ecs::Entity* v : visual.AllOf<VStation>().ToArray())
        if (auto* view = v->Get<VStation>()->GetValue())
            view->SetHideView(true);
    for (StationRuntimeModel* station : data.Rows<StationRuntimeModel>()) {
        // Creation stands outside the try block, so a failure here ends the entry. A failure while
        // linking costs only that station its view: it is logged, the logic entity remains and the
        // loop goes on.
        ecs::Entity& entity = _s.Factory.CreateStation(*station);
        try {
            MissionViewBinding::LinkStation(visual, entity, station->Id());
            if (auto* view = VisualContext::FirstOrDefault<VStation, IStationEcsComponent*>(&entity)) {
                // The id is copied into the callbacks as text because they outlive this loop. The
                // entity is looked up again on each tap or swipe, so no entity pointer is kept in
                // the view.
                const std::string id = station->Id().ToString();
                view->SetOnStationClick([this, id](const StationInputData& d) { OnStationClick(id, d); });
                view->SetOnStationSwipe([this, id](const StationInputData& d) { OnStationSwipe(id, d); });
                view->SetHideView(false);
                view->SetEnableInput(true);
            }
        } catch (const std::exception& e) {
            runtime::Log::Error(e.what());
        }
    }

    // Read after the loop above so that the array contains the stations just created.
    const auto stations = _stations.ToArray();
    for (GroupRuntimeModel* group : data.Rows<GroupRuntimeModel>()) {
        try {
            // A station joins the group whose id its model names. A group that no station names is
            // still created, with an empty member list.
            std::vector<ecs::Entity*> members;
            for (ecs::Entity* s : stations) {
                const CStation* c = s->Get<CStation>();
                if (c && c->Value && c->Value->GroupId() == group->Id())
                    members.push_back(s);
            }
            ecs::Entity& entity = _s.Factory.CreateStationGroup(*group, members);
            MissionViewBinding::LinkGroup(visual, entity, group->Id());
        } catch (const std::exception& e) {
            runtime::Log::Error(e.what());
        }
    }
    // Must come after the groups, because CreateActions asks for each station's group entity.
    CreateActions();
}

// Makes one action entity per order preset of each station, with the preset, its priority,
// references to station and group, and a tag for its kind. A station with two production presets
// gives two entities, each tagged CProductionAction and CResetAction.
void PlayMissionController::CreateActions() {
    auto& mission = _s.Contexts.Mission();
    const auto stations = _stations.ToArray();
    for (StationRuntimeModel* station : _s.MissionData.Rows<StationRuntimeModel>()) {
        // Stays null when no entity carries this station's id. Its actions are still created, but
        // without station and group references, so readers such as ResetProduction test for those
        // first.
        ecs::Entity* stationEntity = nullptr;
        for (ecs::Entity* s : stations) {
            const CStation* c = s->Get<CStation>();
            if (c && c->Value && c->Value->Id() == station->Id()) {
                stationEntity = s;
                break;
            }
        }
        for (const auto& preset : station->OrderPresets()) {
            ecs::Entity& action = mission.CreateEntity();
            action.Set<CAction>(preset);
            action.Set<CActionPriority>(preset->Priority());
            if (stationEntity) {
                action.Add<CActionStationRef>().SetValue(stationEntity);
                if (ecs::Entity* group = _s.Groups.GetGroup(*stationEntity))
                    action.Add<CActionGroupRef>().SetValue(group);
            }
            const IActionRuntimeModel* p = preset.get();
            // Customer actions leave the loop body here, which makes them the one kind that does
            // not receive CResetAction.
            if (dynamic_cast<const CustomerActionRuntimeModel*>(p)) {
                action.Add<CCustomerAction>();
                continue;
            }
            // The first matching type wins. A preset of a type that is not listed throws, and
            // since no caller up to EnterAsync catches it, the entry fails; a new preset type
            // needs its own branch here.
            if (dynamic_cast<const ItemProductionActionRuntimeModel*>(p))
                action.Add<CProductionAction>();
            else if (dynamic_cast<const ScrapPlantsActionRuntimeModel*>(p))
                action.Add<CScrapAction>();
            else if (dynamic_cast<const TrashcanActionRuntimeModel*>(p))
                action.Add<CTrashAction>();
            else if (dynamic_cast<const TrayActionRuntimeModel*>(p))
                action.Add<CTrayAction>();
            else if (dynamic_cast<const WateringPlantsActionRuntimeModel*>(p))
                action.Add<CWateringAction>();
            else
                throw runtime::ArgumentOutOfRangeException("preset");
            action.Add<CResetAction>();
        }
    }
}

// Compares ids as text, the form that the view callbacks carry. Returns null when nothing matches,
// which the callers log without creating an event.
ecs::Entity* PlayMissionController::FindStation(const std::string& stationId) const {
    for (ecs::Entity* s : _stations.ToArray()) {
        const CStation* c = s->Get<CStation>();
        if (c && c->Value && c->Value->Id().ToString() == stationId)
            return s;
    }
    return nullptr;
}

void PlayMissionController::OnStationClick(const std::string& stationId, const StationInputData& data) {
    runtime::Log::Info("OnStationClick: " + stationId + " " + data.ToString());
    if (ecs::Entity* station = FindStation(stationId))
        _s.Factory.CreateTapEvent(data.Pos, station);
    else
        runtime::Log::Error("Cannot find logic entity for station id=" + stationId);
}

void PlayMissionController::OnStationSwipe(const std::string& stationId, const StationInputData& data) {
    runtime::Log::Info("OnStationSwipe: " + stationId + " " + data.ToString());
    if (ecs::Entity* station = FindStation(stationId))
        _s.Factory.CreateSwipeEvent(data.Pos, station);
    else
        runtime::Log::Error("Cannot find logic entity for station id=" + stationId);
}

// Opens the pause window when the application is suspended, if the state of the mission allows it.
// Resuming does nothing here, so an opened window stays up.
void PlayMissionController::OnApplicationPause(bool paused) {
    if (!paused || !_scene.Screens)
        return;
    if (_s.Tutorial.HasActiveStep() || !_s.Tutorial.IsTutorialPassed() || _s.Tutorial.IsScreenLocked())
        return;
    // Neither check can stand in for the other: the continuations clear CMissionFinished without
    // touching the latch, so the flag can be set while _finishing is still false.
    if (_finishing || _s.Contexts.Mission().Has<CMissionFinished>())
        return;
    // Opening only directly over the heads-up display avoids a second pause window, or one stacked
    // on some other window.
    if (_scene.Screens->IsPauseShown() || !_scene.Screens->IsHudOnTop())
        return;
    // A missing component counts as pause not being available.
    const auto* views = _s.Contexts.Game().Get<CAvailableShowViews>();
    if (!views || !HasFlag(views->Value, TutorialViewType::MissionPause))
        return;
    _scene.Screens->ShowPause();
}

// Undoes the entry from the outside in: tasks, features, view callbacks, entities, and then the
// data they were built from.
runtime::Task<> PlayMissionController::OnExitMissionAsync() {
    // Raised first, so that listeners hear of the stop while the entities and the mission data
    // still exist.
    SetStarted(false);
    if (_mission)
        _mission->Cancel();
    _mission.reset();
    // The features stop before the contexts are emptied, so that no logic or visual run meets
    // half-removed entities.
    _s.Runner.IsPaused(true);
    _s.Runner.Stop(MissionFeature::Logic());
    _s.Runner.Stop(MissionFeature::Visual());
    auto& visual = _s.Contexts.Visual();
    // The callbacks hold a raw pointer to this controller. They are cleared before RemoveAll
    // because the VStation entities are the way to reach the views.
    for (ecs::Entity* v : visual.AllOf<VStation>().ToArray()) {
        if (auto* view = v->Get<VStation>()->GetValue()) {
            view->SetOnStationClick({});
            view->SetOnStationSwipe({});
        }
    }
    if (auto* ground = visual.Get<VGroundClickArea>())
        if (auto* area = ground->GetValue())
            area->OnTerrainClick = nullptr;
    _s.Contexts.Mission().RemoveAll();
    visual.RemoveAll();
    if (_scene.SceneView)
        _scene.SceneView->SetActive(false);
    // Follows the removal of the entities, whose components hold models from this data.
    _s.MissionData.Shutdown();
    _finishing = false;
    // Screens is null if no mission was entered or the lookup found none, and the exit then
    // completes at once.
    if (_scene.Screens)
        return _scene.Screens->HideDownToHudAsync();
    return runtime::Task<>::CompletedTask();
}

// Ending ---------------------------------------------------------------------------------------------

runtime::Task<> PlayMissionController::FailMissionAsync() {
    return Scope().Start(&PlayMissionController::FinishMissionAsync, this, EndLevelResult::Failed);
}

runtime::Task<> PlayMissionController::CompleteMissionAsync() {
    return Scope().Start(&PlayMissionController::FinishMissionAsync, this, EndLevelResult::Completed);
}

// Carries the mission from its last logic run through the end animation, the bookkeeping and the
// result window to the exit request.
runtime::Task<> PlayMissionController::FinishMissionAsync(EndLevelResult result) {
    // There is no wait between testing and setting the latch, so a second ending cannot slip in
    // between.
    if (_finishing)
        co_return;
    _finishing = true;
    auto& mission = _s.Contexts.Mission();
    mission.SetFlag<CMissionFinished>(true);
    auto& screens = Need(_scene.Screens, "heads-up display");

    // Goes over an array taken beforehand, since destroying items changes the group being read.
    for (ecs::Entity* item : mission.AllOf<CItem>().ToArray())
        if (item->isEnabled())
            item->Destroy();
    _s.Runner.IsPaused(true);
    // Time may be stopped here: a declined continuation arrives with Pause(true) still in force.
    // It is set running for the end animation while the runner stays paused.
    _s.World.GetTime().timeScale = 1;
    _s.Sound.PlayMusic(Music::Location);
    // Checks once a frame until no other window covers the heads-up display, so the end animation
    // does not play behind one.
    while (!screens.IsHudOnTop())
        co_await _s.Frames.NextFrame();
    co_await _s.EndAnimation.PlayAnimAsync(result);
    co_await screens.HideHudAsync();
    _s.World.GetTime().timeScale = 0;
    // Runs for both results and before either window, because the win window displays the
    // information it returns.
    auto info = co_await Need(_scene.Bookkeeping, "mission bookkeeping").MissionCompletedAsync(result);
    if (result == EndLevelResult::Completed)
        co_await screens.ShowWinAndWaitAsync(std::move(info));
    else
        co_await screens.ShowLoseAndWaitAsync();
    screens.StopBoosterVfx();
    // Comes last and only requests the exit, since this coroutine runs in the very scope that
    // OnExitMissionAsync cancels.
    if (_s.ExitMission)
        _s.ExitMission();
}

// Continuations --------------------------------------------------------------------------------------

runtime::Task<> PlayMissionController::PaidMissionContinuationAsync() {
    return Scope().Start(&PlayMissionController::PaidContinuationAsync, this);
}

runtime::Task<> PlayMissionController::VideoMissionContinuationAsync() {
    return Scope().Start(&PlayMissionController::VideoContinuationAsync, this);
}

// Offers more play for hard currency. Declining, having too little or a failed payment all end the
// mission as failed; a successful payment reopens the quests, extends the limits and resumes the
// game.
runtime::Task<> PlayMissionController::PaidContinuationAsync() {
    auto& mission = _s.Contexts.Mission();
    if (mission.Has<CDisplayWaitForMoneyFlight>())
        co_await _s.Frames.DelayRealtime(MoneyFlightSeconds);
    if (_finishing)
        co_return; // given up while the money flew
    Pause(true);
    const auto& config = _s.GameData.Unique<LogicConfig>();
    // The same price object goes to the window, the balance check and the purchase, so the amount
    // offered is the amount charged.
    auto price = std::make_shared<HardCurrencyPrice>(config.MissionContinueHardPrice);
    const bool chosen =
        co_await Need(_scene.Continuations, "continuation windows").OfferPaidContinuationAsync(price);
    // The mission can be ended while the window is open. Without this check the player could be
    // charged for a mission that is already finishing.
    if (_finishing)
        co_return;
    bool paid = false;
    if (chosen && _s.Finance.IsEnough(*price)) {
        try {
            co_await _s.Purchases.ProcessAsync(price, PricePlacementIds::PaidMissionContinuation);
            paid = true;
        } catch (const std::exception&) {
            // A cancellation is passed on only when the mission's own scope has ended, that is,
            // when the mission is being left. A purchase cancelled while the mission goes on
            // counts as unpaid and leads to the failed ending.
            if (runtime::IsCancellation(std::current_exception()) && (!_mission || _mission->IsEnded()))
                throw;
            runtime::Log::Failure("The continuation could not be paid: ");
        }
    }
    if (!paid) {
        co_await FinishMissionAsync(EndLevelResult::Failed);
        co_return;
    }
    mission.SetFlag<CMissionContinuationPaid>(true);
    // Looks for completed quests, so it runs before the same quests are handed to Reopen.
    ResetProduction();
    QuestOutcomes::Reopen(mission, Quests(_s.MissionData), QuestOutcome::End);
    // A mission without a customer limit is left without one.
    if (mission.Has<CCustomersLimit>())
        mission.Change<CCustomersLimit>(config.MissionContinueAddCustomers);
    if (mission.AllOf<CMissionTimeLimit>().count() > 0) {
        for (ecs::Entity* limit : mission.AllOf<CMissionTimeLimit, CTimeoutTimer>().ToArray()) {
            auto* timer = limit->Get<CTimeoutTimer>();
            // Max is raised only when it is shorter than the added time. With 30 seconds added and
            // Current at 0, a Max of 20 becomes 30, while a Max of 120 stays; Current becomes 30
            // in both cases.
            if (timer->Max < config.MissionContinueAddTimeSec)
                timer->Max = config.MissionContinueAddTimeSec;
            timer->Current += config.MissionContinueAddTimeSec;
            // The timer was edited in place through its pointer, so the change has to be committed
            // for group listeners such as MissionCounterWatch to learn of it.
            limit->CommitChanges<CTimeoutTimer>();
        }
    }
    mission.Set<CQuestsLeftToEndMission>(1);
    // Cleared before the game resumes, so that the next logic run no longer finds the mission
    // finished.
    mission.SetFlag<CMissionFinished>(false);
    Pause(false);
}

// Follows the paid path with no payment, but reopens the quests under QuestOutcome::Fail, extends
// neither customers nor time, and leaves CMissionContinuationPaid alone.
runtime::Task<> PlayMissionController::VideoContinuationAsync() {
    auto& mission = _s.Contexts.Mission();
    if (mission.Has<CDisplayWaitForMoneyFlight>())
        co_await _s.Frames.DelayRealtime(MoneyFlightSeconds);
    if (_finishing)
        co_return;
    Pause(true);
    const bool watched =
        co_await Need(_scene.Continuations, "continuation windows").OfferVideoContinuationAsync();
    // Watching takes time in which the mission may have been ended; going on would reopen it in
    // the middle of its ending.
    if (_finishing)
        co_return;
    if (!watched) {
        co_await FinishMissionAsync(EndLevelResult::Failed);
        co_return;
    }
    ResetProduction();
    QuestOutcomes::Reopen(mission, Quests(_s.MissionData), QuestOutcome::Fail);
    mission.Set<CQuestsLeftToFailMission>(1);
    mission.SetFlag<CMissionFinished>(false);
    Pause(false);
}

// Sets production and watering groups back to State::Complete, but only if a completed quest is
// triggered by spoiled production. Otherwise the continued mission keeps its products as they are.
void PlayMissionController::ResetProduction() {
    bool spoiledGoalMet = false;
    for (IQuest* quest : Quests(_s.MissionData))
        if (quest->IsCompleted() && quest->TriggerType() == std::type_index(typeid(ProductionSpoiledTrigger)))
            spoiledGoalMet = true;
    if (!spoiledGoalMet)
        return;
    auto& mission = _s.Contexts.Mission();
    for (ecs::Entity* action : mission.AllOf<CProductionAction, CAction>().ToArray()) {
        auto* preset =
            dynamic_cast<const ItemProductionActionRuntimeModel*>(action->Get<CAction>()->Value.get());
        // Products without an expiration timer are left as they are.
        if (!preset || !preset->ExpirationTimer())
            continue;
        ecs::Entity* group =
            action->Has<CActionGroupRef>() ? action->Get<CActionGroupRef>()->GetValue() : nullptr;
        if (!group)
            continue;
        const State state = group->Get<CState>(State::Idle);
        // Only a ready group whose item is not yet marked CItemExpiring is reset. When two actions
        // share a group, the first sets it to Complete and the second then skips it here.
        if ((state != State::Ready && state != State::ReadyNonExclusive) || group->Has<CItemExpiring>())
            continue;
        group->Set<CState>(State::Complete);
        ecs::Entity* station =
            action->Has<CActionStationRef>() ? action->Get<CActionStationRef>()->GetValue() : nullptr;
        // Items are tagged for removal, not destroyed here, which leaves the removal to whatever
        // handles CRemoveItem.
        for (ecs::Entity* item : mission.AllOf<CItem, CStationRef>().ToArray())
            if (station && item->Get<CStationRef>()->GetValue() == station)
                item->Add<CRemoveItem>();
    }
    // Watering has no timer or readiness condition: a group in any state other than Complete is
    // set to it.
    for (ecs::Entity* action : mission.AllOf<CWateringAction>().ToArray()) {
        ecs::Entity* group =
            action->Has<CActionGroupRef>() ? action->Get<CActionGroupRef>()->GetValue() : nullptr;
        if (group && group->Get<CState>(State::Idle) != State::Complete)
            group->Set<CState>(State::Complete);
    }
}

} // namespace game

namespace game {

void BindPlayMissionController(runtime::di::Container& container) {
    container.Bind<EndLevelAnimationController, IEndLevelAnimationController>()
        .FromMethod([](runtime::di::Container& k) {
            auto* contexts = k.Resolve<IEcsContexts>().get();
            // The screens are passed as a lookup that runs when called, and it yields null if they
            // are not bound at that moment.
            return std::make_shared<EndLevelAnimationController>(
                contexts->Visual(), *k.Resolve<ClientConfig>(), *k.Resolve<runtime::FrameScheduler>(),
                [&k] { return k.TryResolve<IMissionScreens>().get(); });
        })
        .AsSingle();
    container.Bind<PlayMissionController, IPlayMissionController>()
        .FromMethod([](runtime::di::Container& k) {
            // The values follow the member order of Services, so a new member must be inserted at
            // the same place in both. The struct holds references, which means the container's
            // objects must outlive the controller.
            PlayMissionController::Services s{*k.Resolve<IEcsContexts>(),
                                              *k.Resolve<IMissionData>(),
                                              *k.Resolve<IGameData>(),
                                              *k.Resolve<IStationGroupController>(),
                                              *k.Resolve<IMissionEcsFactory>(),
                                              *k.Resolve<IEcsRunner>(),
                                              *k.Resolve<IVisualEcsBinder>(),
                                              *k.Resolve<ISoundService>(),
                                              *k.Resolve<ITutorialController>(),
                                              *k.Resolve<IPurchaseTracker>(),
                                              *k.Resolve<IFinanceProcessor>(),
                                              *k.Resolve<IEndLevelAnimationController>(),
                                              *k.Resolve<engine::World>(),
                                              *k.Resolve<runtime::FrameScheduler>(),
                                              [&k] {
                                                  // The change belongs to the machine: started with the
                                                  // mission's token it would be cancelled by the very
                                                  // exit of the mission it runs.
                                                  runtime::detail::AmbientTokenScope detached(nullptr);
                                                  // Resolved when the mission ends, not when the
                                                  // controller is built. Without a state machine the
                                                  // request is only logged.
                                                  if (auto machine = k.TryResolve<GameStateMachine>())
                                                      machine->Lead<ExitMissionGameState>();
                                                  else
                                                      runtime::Log::Warning(
                                                          "No game states: the mission is not left");
                                              }};
            // Unbound services come back as null and are judged by their users: EnterAsync
            // requires three of them, while Continuations is checked only when an offer is made.
            auto lookup = [&k] {
                PlayMissionController::SceneServices scene;
                scene.SceneView = k.TryResolve<ISceneView>().get();
                scene.Screens = k.TryResolve<IMissionScreens>().get();
                scene.Continuations = k.TryResolve<IMissionContinuationScreens>().get();
                scene.Bookkeeping = k.TryResolve<IActiveMissionController>().get();
                // The function keeps its own handle on the camera for as long as _scene holds it,
                // whereas the members above are plain pointers.
                if (auto camera = k.TryResolve<ILocationCameraController>())
                    scene.FrameMissionCamera = [camera] { return camera->SetupCameraForMissionAsync(false); };
                return scene;
            };
            return std::make_shared<PlayMissionController>(s, lookup);
        })
        .AsSingle();
}

} // namespace game
