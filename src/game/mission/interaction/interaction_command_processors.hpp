// What happens when the player stands at a tapped station, and the hand-over of items.
// - `InteractionCommandProcessor`: first collects what the station's group has ready; otherwise tries
//   the station's actions, lowest `CActionPriority` first (a production that serves an open order is
//   moved ahead), until one of them finishes the interaction or the group is no longer `Idle`. Each try
//   runs the action processor of the preset's exact class; a class without one is logged and passed.
// - `RequestItemCommandProcessor`: hands the station's items to the requester, collects a counter's
//   payment, drops the pending spoiling of the product and completes the group.
// - `ItemTransferCommandProcessor`: gives every item of the requester to the command's target.
// Each call walks the mission's items and actions a few times (a handful of entities).
#pragma once

#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}
namespace runtime::di {
class SignalBus;
}

namespace game {

class ActionProcessors;
class IActionController;
class IStationGroupController;
class MissionContext;
struct ClientConfig;

class InteractionCommandProcessor final : public BaseCommandProcessor<InteractionCommand> {
public:
    using Inject = runtime::di::Inject<MissionContext&, ActionProcessors&, IStationGroupController&,
                                       IActionController&, ICommandDispatcher&, const ClientConfig&>;
    /// The player's hands are full from `config.PlayerMaxCapacity` items on.
    InteractionCommandProcessor(MissionContext& mission, ActionProcessors& processors,
                                IStationGroupController& groups, IActionController& actions,
                                ICommandDispatcher& dispatcher, const ClientConfig& config);

protected:
    void DoProcess(const InteractionCommand& command, ecs::Entity& player) override;

private:
    /// Takes the group's ready items, or puts them in the hands at once when the player swaps in an
    /// input of the group's production; true when the interaction ends with the collection.
    bool TryCollectItem(ecs::Entity& player, ecs::Entity& stationGroup);
    /// A production action is moved ahead when the first open order that it serves needs its output
    /// (by 1000) or something made from it (by 500).
    void CalculateRuntimePriority(ecs::Entity& action);
    bool HandsFull(ecs::Entity& player);

    MissionContext& _mission;
    ActionProcessors& _processors;
    IStationGroupController& _groups;
    IActionController& _actions;
    ICommandDispatcher& _dispatcher;
    int _playerMaxCapacity;
    ecs::Group& _allActions;
    ecs::Group& _productionActions;
    ecs::Group& _openOrders;
};

class RequestItemCommandProcessor final : public BaseCommandProcessor<RequestItemCommand> {
public:
    using Inject = runtime::di::Inject<MissionContext&, runtime::di::SignalBus&>;
    RequestItemCommandProcessor(MissionContext& mission, runtime::di::SignalBus& signals)
        : _mission(mission)
        , _signals(signals) {}

protected:
    void DoProcess(const RequestItemCommand& command, ecs::Entity& player) override;

private:
    MissionContext& _mission;
    runtime::di::SignalBus& _signals;
};

class ItemTransferCommandProcessor final : public BaseCommandProcessor<ItemsDumpCommand> {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit ItemTransferCommandProcessor(MissionContext& mission)
        : _mission(mission) {}

protected:
    void DoProcess(const ItemsDumpCommand& command, ecs::Entity& player) override;

private:
    MissionContext& _mission;
};

} // namespace game
