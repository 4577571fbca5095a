/*
 * Turns game state into awaitable waits that decide when a tutorial step may start. `Inject` must
 * run first: it stores non-owning service pointers, and `WaitTriggerAsync` and the checks read
 * them later. Waits come in three styles: checking every frame, re-checking when an ECS group
 * updates, and listening for displayed screens. `AllTriggers` and `AnyTriggers` combine other
 * triggers and inject them just before waiting on them. The two condition classes answer at once,
 * without waiting, and share the location and mission-number helpers with the triggers.
 */
#include "game/tutorial/engine/tutorial_triggers.hpp"

#include "ecs/context_extension.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/engine/tutorial_factories.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/tasks/when_all.hpp"
#include "runtime/tasks/when_any.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager.hpp"

#include <algorithm>
#include <functional>

namespace game {

namespace {

// Services found through `TryResolve` may be null after `Inject`, so their absence surfaces here,
// at first use, with the service named in the message. The pointer comes back unchanged, which
// lets calls be chained on it.
template <typename T>
T* Require(T* service, const char* what) {
    if (!service)
        throw runtime::InvalidOperationException(std::string("[Tutorial] trigger without ") + what);
    return service;
}

// An empty filter passes even with no locations service. A given filter needs both the service and
// a current location, so the lack of either counts as a mismatch, not an error.
bool IsOnLocation(const std::optional<app::DbEntityId>& location, ILocationsService* locations) {
    if (!location)
        return true;
    if (!locations)
        return false;
    const LocationModel* current = locations->Location();
    return current && current->Id() == *location;
}

// The stored index is 0-based and falls back to 0, so index 2 gives 3 and an absent index gives 1.
// `MissionStarted` does not use this number; it reads `CActiveMissionInfo`.
int CurrentMissionNumber(GameContext& game) {
    return game.Get<CCurrentMissionIndex>(0) + 1;
}

// The first match in module order wins, so registered classes need distinct simple names to be
// told apart here. The constructor of `ScreenDisplayedTrigger` calls this, so an unknown name
// fails when the trigger is made, not when it is waited on.
std::type_index FindScreenType(const std::string& name) {
    // Screens are registered classes; the document names them by their simple class name.
    for (const auto& module : runtime::TypeRegistry::Current().Modules())
        for (const runtime::TypeInfo* type : module->types)
            if (type->Kind() == runtime::TypeKind::Class && type->Name() == name)
                return type->Id();
    throw runtime::InvalidOperationException("Failed to find serialized type: " + name);
}

/// Checks in the call, then once a frame, until `check` holds.
runtime::Task<> EachFrameUntil(runtime::FrameScheduler* frames, std::function<bool()> check,
                               runtime::CancellationToken ct) {
    for (;;) {
        // Cancellation is tested before the condition, so a cancelled wait does not complete
        // normally even if the condition holds by then.
        ct.ThrowIfCancellationRequested();
        if (check())
            co_return;
        co_await frames->NextFrame(ct);
    }
}

} // namespace

// The token is ignored: even an already cancelled one gives normal completion.
runtime::Task<> RunOnStart::WaitTriggerAsync(runtime::CancellationToken) {
    return runtime::Task<>::CompletedTask();
}

StepCompleted::StepCompleted(std::string id)
    : _id(std::move(id)) {}

void StepCompleted::Inject(runtime::di::Container& container) {
    _game = container.Resolve<GameContext>().get();
}

// Having no passed-steps component yet means the step is not passed.
bool StepCompleted::CheckCondition() const {
    const auto* passed = Require(_game, "a game context")->Get<CPassedTutorialSteps>();
    return passed && passed->IsPassed(_id);
}

runtime::Task<> StepCompleted::WaitTriggerAsync(runtime::CancellationToken ct) {
    ecs::Group& group = Require(_game, "a game context")->AllOf<CPassedTutorialSteps>();
    // The condition is tested before the first wait, so a step passed earlier completes this
    // without any new update. An update that leaves the condition false just starts another wait.
    while (!CheckCondition())
        co_await ecs::GroupExtension::WaitEntityUpdatedAsync(&group, ct);
}

WaitForClient::WaitForClient(app::DbEntityId requiredItem,
                             std::vector<std::shared_ptr<ITutorialCondition>> conditions)
    : _requiredItem(std::move(requiredItem))
    , _conditions(std::move(conditions)) {}

// This does not reach the inner conditions. They get their services from `ResolveConditions`,
// which must also have run before `CheckCondition`.
void WaitForClient::Inject(runtime::di::Container& container) {
    _mission = container.Resolve<MissionContext>().get();
}

void WaitForClient::ResolveConditions(runtime::di::Container& container) {
    for (const auto& condition : _conditions)
        if (condition)
            condition->Inject(container);
}

// Conditions are asked first and the first failing one ends the check, before the mission context
// is needed. An empty list passes, as do null entries.
bool WaitForClient::CheckCondition() const {
    for (const auto& condition : _conditions)
        if (condition && !condition->CheckCondition())
            return false;
    // `AllOf` selects entities that have both components, so a customer with only one of them is
    // not considered. One customer missing the item is enough.
    ecs::Group& group = Require(_mission, "a mission context")->AllOf<CCustomerAction, CMissingItems>();
    for (ecs::Entity* entity : group.ToArray()) {
        const ItemList missing = entity->Get<CMissingItems>(ItemList{});
        for (const ItemRuntimeModel* item : missing)
            if (item && item->Id() == _requiredItem)
                return true;
    }
    return false;
}

runtime::Task<> WaitForClient::WaitTriggerAsync(runtime::CancellationToken ct) {
    ecs::Group& group = Require(_mission, "a mission context")->AllOf<CCustomerAction, CMissingItems>();
    // The conditions are evaluated again only when an entity of this group updates; a change in a
    // condition alone does not wake the loop.
    while (!CheckCondition())
        co_await ecs::GroupExtension::WaitEntityUpdatedAsync(&group, ct);
}

LocationStarted::LocationStarted(TutorialPlace place)
    : _place(std::move(place)) {}

// The controller is held weakly, so this trigger does not keep it alive. If no holder is bound,
// `_location` stays empty and `Check` answers false instead of failing.
void LocationStarted::Inject(runtime::di::Container& container) {
    if (auto holder = container.TryResolve<runtime::di::WeakRef<IPlayLocationController>>())
        _location = *holder;
    _locations = container.TryResolve<ILocationsService>().get();
    _game = container.Resolve<GameContext>().get();
    _frames = container.Resolve<runtime::FrameScheduler>().get();
}

bool LocationStarted::Check() const {
    const IPlayLocationController* location = _location.Get();
    if (!location || !location->IsStarted())
        return false;
    if (!IsOnLocation(_place.location, _locations))
        return false;
    // The game context is needed only when a number is given. A place with `missionNumber` 3
    // matches while the current index is 2.
    return !_place.missionNumber ||
           CurrentMissionNumber(*Require(_game, "a game context")) == *_place.missionNumber;
}

runtime::Task<> LocationStarted::WaitTriggerAsync(runtime::CancellationToken ct) {
    // The lambda captures `this`, so the trigger must outlive the returned task. This method is no
    // coroutine: a missing scheduler throws from the call itself, not through the task.
    return EachFrameUntil(Require(_frames, "a frame scheduler"), [this] { return Check(); }, std::move(ct));
}

MissionStarted::MissionStarted(TutorialPlace place)
    : _place(std::move(place)) {}

void MissionStarted::Inject(runtime::di::Container& container) {
    if (auto holder = container.TryResolve<runtime::di::WeakRef<IPlayMissionController>>())
        _mission = *holder;
    _locations = container.TryResolve<ILocationsService>().get();
    _game = container.Resolve<GameContext>().get();
    _frames = container.Resolve<runtime::FrameScheduler>().get();
}

bool MissionStarted::Check() const {
    const IPlayMissionController* mission = _mission.Get();
    if (!mission || !mission->IsStarted())
        return false;
    if (!IsOnLocation(_place.location, _locations))
        return false;
    if (!_place.missionNumber)
        return true;
    // The number comes from the running mission's own record, not from the current mission index.
    // Without that record a numbered place does not match; with `MissionIndex` 2 it matches number
    // 3.
    const auto* info = Require(_game, "a game context")->Get<CActiveMissionInfo>();
    return info && info->MissionIndex + 1 == *_place.missionNumber;
}

runtime::Task<> MissionStarted::WaitTriggerAsync(runtime::CancellationToken ct) {
    return EachFrameUntil(Require(_frames, "a frame scheduler"), [this] { return Check(); }, std::move(ct));
}

ScreenDisplayedTrigger::ScreenDisplayedTrigger(const std::string& screenType, TutorialPlace place)
    : _screenType(FindScreenType(screenType))
    , _place(std::move(place)) {}

void ScreenDisplayedTrigger::Inject(runtime::di::Container& container) {
    _screens = container.Resolve<ui::IScreenManager>().get();
    if (auto holder = container.TryResolve<runtime::di::WeakRef<IPlayLocationController>>())
        _location = *holder;
    _locations = container.TryResolve<ILocationsService>().get();
    _game = container.Resolve<GameContext>().get();
}

bool ScreenDisplayedTrigger::Matches(const ui::IUIScreenBase& screen) const {
    const IPlayLocationController* location = _location.Get();
    if (!location || !location->IsStarted())
        return false;
    if (!IsOnLocation(_place.location, _locations))
        return false;
    if (_place.missionNumber &&
        CurrentMissionNumber(*Require(_game, "a game context")) != *_place.missionNumber)
        return false;
    // `typeid` on a polymorphic reference gives the runtime class, so a subclass of the named
    // screen does not match.
    return std::type_index(typeid(screen)) == _screenType;
}

runtime::Task<> ScreenDisplayedTrigger::WaitTriggerAsync(runtime::CancellationToken ct) {
    // A fresh event for each wait; the connection goes with this frame on every exit.
    auto fired = std::make_shared<runtime::TaskCompletionSource<>>();
    // Only later display events are heard, so a screen already open does not complete the wait.
    // The place is judged at the moment of each event: a screen shown before the location starts
    // is passed over and not reconsidered.
    runtime::Connection subscription = Require(_screens, "a screen manager")
                                           ->OnScreenDisplayed()
                                           .Subscribe([this, fired](ui::IUIScreenBase& screen) {
                                               if (!fired->GetTask().IsCompleted() && Matches(screen))
                                                   fired->TrySetResult();
                                           });
    // Result and cancellation can both reach `fired`; the `Try` forms let the first one stand and
    // the later one do nothing.
    auto cancelled = ct.Register([fired] { fired->TrySetCanceled(); });
    co_await fired->GetTask();
}

AllTriggers::AllTriggers(bool isSequenced, std::vector<std::shared_ptr<ITutorialTrigger>> triggers)
    : _isSequenced(isSequenced)
    , _triggers(std::move(triggers)) {}

void AllTriggers::Inject(runtime::di::Container& container) {
    _factory = container.TryResolve<TutorialTriggerFactory>().get();
}

runtime::Task<> AllTriggers::WaitTriggerAsync(runtime::CancellationToken ct) {
    if (_triggers.empty())
        co_return;
    // The local copy shares ownership of the inner triggers, so they stay alive across every
    // suspension below.
    const auto triggers = _triggers;
    Require(_factory, "a trigger factory")->Inject(triggers);
    if (_isSequenced) {
        // A trigger starts listening only after the one before it has ended. With a
        // `StepCompleted` followed by a `ScreenDisplayedTrigger`, a screen shown before the step
        // passes does not count.
        for (const auto& trigger : triggers)
            co_await trigger->WaitTriggerAsync(ct);
        co_return;
    }
    std::vector<runtime::Task<>> waits;
    waits.reserve(triggers.size());
    for (const auto& trigger : triggers)
        waits.push_back(trigger->WaitTriggerAsync(ct));
    co_await runtime::WhenAll(std::move(waits));
}

AnyTriggers::AnyTriggers(std::vector<std::shared_ptr<ITutorialTrigger>> triggers)
    : _triggers(std::move(triggers)) {}

void AnyTriggers::Inject(runtime::di::Container& container) {
    _factory = container.TryResolve<TutorialTriggerFactory>().get();
}

runtime::Task<> AnyTriggers::WaitTriggerAsync(runtime::CancellationToken ct) {
    if (_triggers.empty())
        co_return;
    const auto triggers = _triggers;
    Require(_factory, "a trigger factory")->Inject(triggers);
    runtime::CancellationTokenSource first;
    // Inner waits see one token that fires either when the caller cancels or when `first` is
    // cancelled below, so losers can be stopped without touching the caller's token.
    runtime::CancellationTokenSource linked({first.Token(), ct});
    std::vector<runtime::Task<>> waits;
    waits.reserve(triggers.size());
    for (const auto& trigger : triggers)
        waits.push_back(trigger->WaitTriggerAsync(linked.Token()));
    // The result is an index into `waits`: with two triggers, 1 means the second ended first. The
    // vector has to stay intact, as that task is awaited again for its outcome.
    const std::size_t winner = co_await runtime::WhenAny(waits);
    // The others end here whatever the winner did: once this wait is over nothing would cancel them.
    first.Cancel();
    co_await waits[winner]; // its failure or cancellation is passed on
}

LocationCondition::LocationCondition(app::DbEntityId locationId)
    : _locationId(std::move(locationId)) {}

void LocationCondition::Inject(runtime::di::Container& container) {
    _locations = container.TryResolve<ILocationsService>().get();
}

bool LocationCondition::CheckCondition() {
    // The id is always given here, so the "any location" case of `IsOnLocation` does not arise,
    // and a missing service makes the condition false.
    return IsOnLocation(_locationId, _locations);
}

MissionCondition::MissionCondition(int missionNumber)
    : _missionNumber(missionNumber) {}

void MissionCondition::Inject(runtime::di::Container& container) {
    _game = container.Resolve<GameContext>().get();
}

bool MissionCondition::CheckCondition() {
    // With no mission index stored, this holds for number 1.
    return CurrentMissionNumber(*Require(_game, "a game context")) == _missionNumber;
}

} // namespace game
