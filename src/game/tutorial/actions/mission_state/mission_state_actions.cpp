/*
 * Carries out the mission-state actions by editing components of the mission context. Inject
 * stores the context, and ExecuteAsync fetches it through NeedMission, so running without a
 * mission fails with an exception. AwaitClientsTutorialAction is the one that waits: it keeps its
 * progress in a shared Run, which its event handlers reach through weak pointers. The others make
 * their change and finish without awaiting. The node methods at the end turn the designer's
 * settings into new actions.
 */
#include "game/tutorial/actions/mission_state/mission_state_actions.hpp"

#include "ecs/ecs.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "game/tutorial/actions/mission_state/mission_end_watch.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <set>

namespace game {

namespace {

// Inject accepts a missing context, so this is where its absence becomes an error. The reference
// stays valid as long as the action keeps its shared pointer.
MissionContext& NeedMission(const std::shared_ptr<MissionContext>& mission) {
    if (!mission)
        throw runtime::InvalidOperationException("The tutorial action has no mission context");
    return *mission;
}

} // namespace

// Patience ---------------------------------------------------------------------------------------------

SetTimersTutorialAction::SetTimersTutorialAction(app::DbEntityId groupId, bool isCustomTimer, float timer)
    : _groupId(std::move(groupId))
    , _isCustomTimer(isCustomTimer)
    , _timer(timer) {}

void SetTimersTutorialAction::Inject(runtime::di::Container& container) {
    _missionContext = container.TryResolve<MissionContext>();
}

runtime::Task<> SetTimersTutorialAction::ExecuteAsync() {
    MissionContext& mission = NeedMission(_missionContext);
    // Walks a copy of the group, since the commit below may raise changes on the entities being
    // looked at.
    for (ecs::Entity* group : mission.AllOf<CGroup>().ToArray()) {
        const GroupRuntimeModel* model = group->Get<CGroup>()->GetValue();
        if (!model || model->Id() != _groupId)
            continue;
        CTimeoutTimer& timer = EntityEx::GetOrAdd<CTimeoutTimer>(*group);
        // GetOrAdd may have just created the timer. With a custom value of 20 and a maximum of 30,
        // Current becomes 20; without the custom flag it goes back to 30. Max itself is not
        // changed, and the custom value is not limited to it.
        timer.Current = _isCustomTimer ? _timer : timer.Max;
        // The field was written in place, so the commit is what announces the change to the
        // group's observers.
        group->CommitChanges<CTimeoutTimer>();
        // Stops at the first match; a further group with the same id would keep its timer.
        co_return;
    }
    throw runtime::InvalidOperationException("No group with id: " + _groupId.ToString());
}

// Customers --------------------------------------------------------------------------------------------

struct AwaitClientsTutorialAction::Run {
    // Arrivals since the run began. Customers who leave again do not lower it.
    int clientCounter = 0;
    runtime::TaskCompletionSource<> ev;
    /// Customers waiting now that were counted, or were waiting before the run: a commit of their
    /// component raises "added" again and must not count them twice.
    std::set<const ecs::Entity*> waiting; // membership only
};

AwaitClientsTutorialAction::AwaitClientsTutorialAction(int desiredCount)
    : _desiredCount(desiredCount) {}

// Cancels a wait still in progress, so its awaiter is not left hanging when the action goes away.
AwaitClientsTutorialAction::~AwaitClientsTutorialAction() {
    Dispose();
}

void AwaitClientsTutorialAction::Inject(runtime::di::Container& container) {
    _missionContext = container.TryResolve<MissionContext>();
    _missions = container.TryResolve<IPlayMissionController>();
}

int AwaitClientsTutorialAction::ClientCounter() const {
    return _run ? _run->clientCounter : 0;
}

// Does nothing before the first run, and has no effect on a run that has already ended, because
// the first outcome stands.
void AwaitClientsTutorialAction::Dispose() {
    if (_run)
        _run->ev.TrySetCanceled();
}

runtime::Task<> AwaitClientsTutorialAction::ExecuteAsync() {
    MissionContext& mission = NeedMission(_missionContext);
    ecs::Group& customers = mission.AllOf<CAwaitingService>();
    // A run of its own: a handler of an earlier run that is still being raised changes nothing here.
    auto run = std::make_shared<Run>();
    // Replaces the previous run, so ClientCounter starts again from 0.
    _run = run;
    // Customers already waiting are recorded but not counted. This must precede the subscription,
    // or a later commit on one of them would look like an arrival.
    for (ecs::Entity* entity : customers.ToArray())
        run->waiting.insert(entity);
    const int desired = _desiredCount;
    // The handlers hold the run weakly: they do not extend its life, and one raised after it is
    // gone returns at once.
    std::weak_ptr<Run> weak = run;
    runtime::Connection arriving = customers.OnEntityAdded.Subscribe(
        [weak, desired](ecs::Group&, ecs::Entity& entity, int, const ecs::ComponentPtr&) {
            auto current = weak.lock();
            // A failed insert means this customer is already recorded, so a repeated "added" is
            // dropped. The completion check stops the counter from moving after the run has ended.
            if (!current || current->ev.GetTask().IsCompleted() || !current->waiting.insert(&entity).second)
                return;
            // With desired 2 and A already waiting: a commit on A is ignored, B makes 1, C makes 2
            // and completes the run. With desired 0 the first arrival completes it, as the test
            // comes after an increment.
            if (++current->clientCounter >= desired)
                current->ev.TrySetResult();
        });
    // A commit can raise "removed" for an entity that is still in the group, so only one that has
    // really left is forgotten. If it starts waiting again later, it counts as a new arrival.
    runtime::Connection leaving = customers.OnEntityRemoved.Subscribe(
        [weak](ecs::Group& group, ecs::Entity& entity, int, const ecs::ComponentPtr&) {
            auto current = weak.lock();
            if (current && !group.ContainsEntity(entity))
                current->waiting.erase(&entity);
        });
    // Competes with the arrivals for the same completion source; whichever sets it first decides
    // how the wait ends.
    MissionEndWatch watch(_missions.get(), [weak] {
        if (auto current = weak.lock())
            current->ev.TrySetException(std::make_exception_ptr(
                runtime::InvalidOperationException("The mission ended while waiting for customers")));
    });
    // Leaving this frame, in any way, ends both subscriptions.
    co_await run->ev.GetTask();
}

// Counters ---------------------------------------------------------------------------------------------

CustomerStateAction::CustomerStateAction(bool enabled)
    : _generationEnabled(enabled) {}

void CustomerStateAction::Inject(runtime::di::Container& container) {
    _missionContext = container.TryResolve<MissionContext>();
}

runtime::Task<> CustomerStateAction::ExecuteAsync() {
    MissionContext& mission = NeedMission(_missionContext);
    // One state is chosen up front and written to every CCustomer entity, whatever state that
    // entity was in.
    const State state = _generationEnabled ? State::Complete : State::Disabled;
    for (ecs::Entity* counter : mission.AllOf<CCustomer>().ToArray())
        counter->Set<CState>(state);
    co_return;
}

// Pause ------------------------------------------------------------------------------------------------

PauseGameAction::PauseGameAction(bool isPaused)
    : _isPaused(isPaused) {
    // Room set aside in advance for the list that ExecuteAsync fills; a longer list still fits by
    // growing.
    _cache.reserve(15);
}

void PauseGameAction::Inject(runtime::di::Container& container) {
    _missionContext = container.TryResolve<MissionContext>();
}

runtime::Task<> PauseGameAction::ExecuteAsync() {
    MissionContext& mission = NeedMission(_missionContext);
    // The walk is over a copy: removing the flag changes the group being walked.
    if (_isPaused) {
        for (ecs::Entity* entity : mission.AllOf<CTimeoutTimer>().ToList(_cache))
            entity->Add<CTimerPaused>(true);
    } else {
        for (ecs::Entity* entity : mission.AllOf<CTimerPaused>().ToList(_cache))
            entity->Remove<CTimerPaused>(true);
    }
    // Drops the entity pointers, which could dangle by the next run, but keeps the buffer.
    _cache.clear();
    co_return;
}

// Time limit -------------------------------------------------------------------------------------------

MissionTimerActive::MissionTimerActive(bool isActive)
    : _isActive(isActive) {}

void MissionTimerActive::Inject(runtime::di::Container& container) {
    _missionContext = container.TryResolve<MissionContext>();
}

runtime::Task<> MissionTimerActive::ExecuteAsync() {
    MissionContext& mission = NeedMission(_missionContext);
    if (_isActive) {
        // CTimerPaused is part of the filter, so a time limit that is already running is not
        // touched.
        for (ecs::Entity* limit : mission.AllOf<CMissionTimeLimit, CTimeoutTimer, CTimerPaused>().ToArray())
            limit->Remove<CTimerPaused>(true);
    } else {
        for (ecs::Entity* limit : mission.AllOf<CMissionTimeLimit, CTimeoutTimer>().ToArray())
            limit->Add<CTimerPaused>(true);
    }
    co_return;
}

// Win --------------------------------------------------------------------------------------------------

void WinMission::Inject(runtime::di::Container& container) {
    _missionContext = container.TryResolve<MissionContext>();
}

runtime::Task<> WinMission::ExecuteAsync() {
    MissionContext& mission = NeedMission(_missionContext);
    // Both counts go to zero together, since completing and ending the mission are tracked by
    // separate components.
    mission.Set<CQuestsLeftToCompleteMission>(0);
    mission.Set<CQuestsLeftToEndMission>(0);
    co_return;
}

// Nodes ------------------------------------------------------------------------------------------------

std::shared_ptr<ITutorialAction> SetTimersTutorialActionNode::CreateAction() const {
    return std::make_shared<SetTimersTutorialAction>(_groupId, _isCustomTimer, _timer);
}

std::shared_ptr<ITutorialAction> AwaitClientsTutorialNode::CreateAction() const {
    return std::make_shared<AwaitClientsTutorialAction>(_clientCount);
}

std::shared_ptr<ITutorialAction> CustomerStateActionNode::CreateAction() const {
    return std::make_shared<CustomerStateAction>(_enabled);
}

std::shared_ptr<ITutorialAction> PauseGameActionNode::CreateAction() const {
    return std::make_shared<PauseGameAction>(_isPaused);
}

std::shared_ptr<ITutorialAction> MissionTimerActiveNode::CreateAction() const {
    return std::make_shared<MissionTimerActive>(_isActive);
}

std::shared_ptr<ITutorialAction> WinMissionNode::CreateAction() const {
    return std::make_shared<WinMission>();
}

} // namespace game
