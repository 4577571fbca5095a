/*
 * Drives mission stations on the player's behalf: producing, watering, collecting, interacting
 * with a station and removing an item. Each action finds its station, group or item by id among
 * the mission's entities, and apart from removal it sends a command through the dispatcher rather
 * than doing the work itself. Producing and watering can span many frames, so they use a
 * `MissionEndWatch` to stop when the mission ends, and they return group and player to `Idle` when
 * done. An unknown station or group id is logged and the action completes normally, while a
 * missing service throws.
 */
#include "game/tutorial/actions/station/station_actions.hpp"

#include "ecs/ecs.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "game/tutorial/actions/mission_state/mission_end_watch.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace game {

namespace {

// Turns a failed `TryResolve` into an error at the point of use. The name ends up in the message,
// for example "The tutorial action has no command dispatcher".
template <typename T>
T& Need(const std::shared_ptr<T>& service, const char* name) {
    if (!service)
        throw runtime::InvalidOperationException(std::string("The tutorial action has no ") + name);
    return *service;
}

// Scans the stations and returns the first whose model has this id, or null when there is none.
// Stations without a model are skipped.
ecs::Entity* FindStation(MissionContext& mission, const app::DbEntityId& id) {
    for (ecs::Entity* station : mission.AllOf<CStation>().ToArray()) {
        const StationRuntimeModel* model = station->Get<CStation>()->GetValue();
        if (model && model->Id() == id)
            return station;
    }
    return nullptr;
}

/// Whether the station holds an item of that kind.
bool HoldsItem(MissionContext& mission, const ecs::Entity& station, const app::DbEntityId& item) {
    for (ecs::Entity* entity : mission.AllOf<CItem, CStationRef>().ToArray()) {
        // Stations are compared by entity address, not by id, so an equal item on another station
        // does not count.
        if (entity->Get<CStationRef>()->GetValue() != &station)
            continue;
        const ItemRuntimeModel* model = entity->Get<CItem>()->GetValue();
        if (model && model->Id() == item)
            return true;
    }
    return false;
}

// Releases both sides of an interaction together, so that neither the group nor the player stays
// busy after the action.
void SetIdle(ecs::Entity& group, ecs::Entity& player) {
    group.Set<CState>(State::Idle);
    player.Set<CState>(State::Idle);
}

} // namespace

// Produce ----------------------------------------------------------------------------------------------

ProduceItemTutorialAction::ProduceItemTutorialAction(app::DbEntityId stationId, float timer,
                                                     app::DbEntityId item, bool waitForResult)
    : _stationId(std::move(stationId))
    , _timer(timer)
    , _item(std::move(item))
    , _waitForResult(waitForResult) {}

// Nothing is checked here. A service that was not found is reported by `Need` during execution,
// and only on a path that uses it.
void ProduceItemTutorialAction::Inject(runtime::di::Container& container) {
    _missionContext = container.TryResolve<MissionContext>();
    _groupController = container.TryResolve<IStationGroupController>();
    _commandDispatcher = container.TryResolve<ICommandDispatcher>();
    _missionData = container.TryResolve<IMissionData>();
    _frames = container.TryResolve<runtime::FrameScheduler>();
    _missions = container.TryResolve<IPlayMissionController>();
}

// Starts production on the station's group. With `_waitForResult` it also watches the station
// until the item appears and then requests it for the player; without it, the action ends right
// after the command.
runtime::Task<> ProduceItemTutorialAction::ExecuteAsync() {
    // Everything the wait needs is held here: the action object is not touched after a suspension.
    auto mission = _missionContext;
    auto frames = _frames;
    auto dispatcher = _commandDispatcher;
    const app::DbEntityId item = _item;
    MissionEndWatch watch(_missions.get());

    ecs::Entity* station = FindStation(Need(mission, "mission context"), _stationId);
    if (!station) {
        runtime::Log::Error("Failed to locate a station with id: " + _stationId.ToString());
        co_return;
    }
    ecs::Entity* groupEntity = Need(_groupController, "station groups").GetGroup(*station);
    // Unlike an unknown station id, which is only logged, a station without a group throws.
    if (!groupEntity)
        throw runtime::InvalidOperationException("The station " + _stationId.ToString() + " has no group");
    ecs::Entity& group = *groupEntity;
    ecs::Entity& player = mission->GetPlayer<CPlayer>();
    const ItemRuntimeModel& model = Need(_missionData, "mission data").Get<ItemRuntimeModel>(item);

    Need(dispatcher, "command dispatcher")
        .Dispatch(ItemProductionCommand(station, &model, _timer, State::None), group);
    // No timer or awaiting mark is added on this path, so there is nothing to undo except the
    // states.
    if (!_waitForResult) {
        SetIdle(group, player);
        co_return;
    }

    CTimerEntityExtensions::Add<CTimer>(group, _timer, std::nullopt, true);
    // Marks the player as waiting for this group to become `Ready`; the mark is removed once the
    // item has been requested.
    player.Set<CAwaitingStation>(StationAwaitInfo(&group, State::Ready));
    group.CommitChanges<CTimer>();
    // The station is checked before the first suspension, so an item already there skips the wait.
    // After each frame the watch is asked before the mission's entities are read again, and its
    // exception ends a wait that could otherwise go on forever. The cleanup below does not run in
    // that case.
    while (!HoldsItem(*mission, *station, item)) {
        co_await Need(frames, "frame scheduler").NextFrame();
        watch.ThrowIfEnded("the item " + item.ToString());
    }
    // The item is requested while the player still carries the awaiting mark; the mark and the
    // busy states are cleared only afterwards.
    dispatcher->Dispatch(RequestItemCommand(station, &group, &player), player);
    player.Remove<CAwaitingStation>(true);
    SetIdle(group, player);
}

// Water ------------------------------------------------------------------------------------------------

WaterPlantsAction::WaterPlantsAction(app::DbEntityId groupId, float timer)
    : _groupId(std::move(groupId))
    , _timer(timer) {}

void WaterPlantsAction::Inject(runtime::di::Container& container) {
    _commandDispatcher = container.TryResolve<ICommandDispatcher>();
    _missionContext = container.TryResolve<MissionContext>();
    _groupController = container.TryResolve<IStationGroupController>();
    _frames = container.TryResolve<runtime::FrameScheduler>();
    _missions = container.TryResolve<IPlayMissionController>();
}

// Starts watering on a group found directly by its own id, waits for a fixed time and then clears
// up. It does not look at the group's state to decide when watering is over.
runtime::Task<> WaterPlantsAction::ExecuteAsync() {
    auto frames = _frames;
    const float timer = _timer;
    MissionEndWatch watch(_missions.get());

    ecs::Entity* group = Need(_groupController, "station groups").GetGroup(_groupId);
    if (!group) {
        runtime::Log::Error("Failed to locate a  group containing a station with id: " + _groupId.ToString());
        co_return;
    }
    ecs::Entity& player = Need(_missionContext, "mission context").GetPlayer<CPlayer>();
    Need(_commandDispatcher, "command dispatcher").Dispatch(WateringPlantsCommand(timer), *group);
    player.Set<CAwaitingStation>(StationAwaitInfo(group, State::Idle));

    co_await Need(frames, "frame scheduler").DelayRealtime(timer);
    // One more second on top of the timer: with a timer of 3 the cleanup starts after about 4
    // seconds of real time.
    co_await frames->DelayRealtime(1.0);
    // Asked once, after both delays and before the group and player are touched again. A mission
    // that ends during the wait is therefore noticed only here, and the cleanup is skipped.
    watch.ThrowIfEnded("the watering");

    group->Remove<CTimer>(true);
    // The player does not keep waiting for the group: a later `Idle` of a group whose watering had
    // not ended yet would otherwise leave the player busy with nothing to end it.
    player.Remove<CAwaitingStation>(true);
    SetIdle(*group, player);
}

// Collect ----------------------------------------------------------------------------------------------

CollectItemTutorialAction::CollectItemTutorialAction(app::DbEntityId stationId)
    : _stationId(std::move(stationId)) {}

void CollectItemTutorialAction::Inject(runtime::di::Container& container) {
    _missionContext = container.TryResolve<MissionContext>();
    _commandDispatcher = container.TryResolve<ICommandDispatcher>();
    _groupController = container.TryResolve<IStationGroupController>();
}

// Sends the same request that ends a waited production, but at once: it does not check that the
// station holds an item, and it leaves the states of group and player alone.
runtime::Task<> CollectItemTutorialAction::ExecuteAsync() {
    MissionContext& mission = Need(_missionContext, "mission context");
    ecs::Entity& player = mission.GetPlayer<CPlayer>();
    ecs::Entity* station = FindStation(mission, _stationId);
    if (!station) {
        runtime::Log::Error("Failed to locate a station with id " + _stationId.ToString());
        co_return;
    }
    ecs::Entity* group = Need(_groupController, "station groups").GetGroup(*station);
    Need(_commandDispatcher, "command dispatcher")
        .Dispatch(RequestItemCommand(station, group, &player), player);
    co_return;
}

// Transfer ---------------------------------------------------------------------------------------------

TransferItemAction::TransferItemAction(app::DbEntityId itemId)
    : _itemId(std::move(itemId)) {}

void TransferItemAction::Inject(runtime::di::Container& container) {
    _missionContext = container.TryResolve<MissionContext>();
    _commandDispatcher = container.TryResolve<ICommandDispatcher>();
}

// Has the player interact with a station. `_itemId` is matched against station ids, and what the
// interaction does is left to the command.
runtime::Task<> TransferItemAction::ExecuteAsync() {
    MissionContext& mission = Need(_missionContext, "mission context");
    ecs::Entity& player = mission.GetPlayer<CPlayer>();
    ecs::Entity* station = FindStation(mission, _itemId);
    if (!station) {
        runtime::Log::Error("Failed to locate a station with id: " + _itemId.ToString());
        co_return;
    }
    Need(_commandDispatcher, "command dispatcher").Dispatch(InteractionCommand(station), player);
    co_return;
}

// Remove -----------------------------------------------------------------------------------------------

RemoveItemWithId::RemoveItemWithId(app::DbEntityId item)
    : _item(std::move(item)) {}

void RemoveItemWithId::Inject(runtime::di::Container& container) {
    _missionContext = container.TryResolve<MissionContext>();
}

// Marks at most one item for removal: with two items of the same id, only the first found gets
// `CRemoveItem`. When none matches, the action completes without an error or a log line.
runtime::Task<> RemoveItemWithId::ExecuteAsync() {
    MissionContext& mission = Need(_missionContext, "mission context");
    for (ecs::Entity* item : mission.AllOf<CItem>().ToArray()) {
        // An item entity may have no model; such an entity is passed over.
        const ItemRuntimeModel* model = item->Get<CItem>()->GetValue();
        if (model && model->Id() == _item) {
            item->Add<CRemoveItem>(true);
            break;
        }
    }
    co_return;
}

// Nodes ------------------------------------------------------------------------------------------------

std::shared_ptr<ITutorialAction> ProduceItemTutorialNode::CreateAction() const {
    return std::make_shared<ProduceItemTutorialAction>(_stationId, _timer, _item, _waitForResult);
}

std::shared_ptr<ITutorialAction> WaterPlantsActionNode::CreateAction() const {
    return std::make_shared<WaterPlantsAction>(_groupId, _timer);
}

std::shared_ptr<ITutorialAction> CollectItemActionNode::CreateAction() const {
    return std::make_shared<CollectItemTutorialAction>(_stationId);
}

// The node's station id becomes the action's `_itemId`, which is looked up as a station.
std::shared_ptr<ITutorialAction> TransferItemActionNode::CreateAction() const {
    return std::make_shared<TransferItemAction>(_stationId);
}

std::shared_ptr<ITutorialAction> RemoveItemWithIdNode::CreateAction() const {
    return std::make_shared<RemoveItemWithId>(_item);
}

} // namespace game
