// Production stations: the player hands in a recipe's inputs, the group works for the recipe's time,
// the product appears on the station and waits to be collected; a recipe with an expiry time spoils
// its product into another item when it is left too long.
// - `ItemProductionActionProcessor` takes held inputs (one occurrence each), starts the work once all
//   are in and, for a recipe that keeps the player, makes the player wait and take the product.
// - `ItemProductionCommandProcessor` runs one step of work on a group (a timer, the item to place and
//   the state to take); `ItemProductionSystem` ends the steps whose timer ran out by placing the item.
// - `ItemExpirationCommandProcessor` marks the fresh product as spoiling; when that step ends the
//   spoiled count goes up by one.
// - `ItemRemovalSystem` destroys the item entities marked `CRemoveItem`.
#pragma once

#include "ecs/systems.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/stations/action_processor.hpp"
#include "game/shell/api/retained_walk.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}
namespace runtime::di {
class SignalBus;
}

namespace game {

class IMissionEcsFactory;
class MissionContext;
struct ItemExpiredSignal;
struct ItemProductionCompleteSignal;

namespace ItemExpiry {
/// Drops what would spoil the product of `station`: the group's queued expiry steps for it and, when
/// the spoiling has begun, the whole queue with the running step. Commits the queue when it changed.
void DropPending(ecs::Entity& group, ecs::Entity& station);
} // namespace ItemExpiry

class ItemProductionActionProcessor final : public BaseActionProcessor<ItemProductionActionRuntimeModel> {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit ItemProductionActionProcessor(MissionContext& mission)
        : _mission(mission) {}
    /// The missing inputs are the whole recipe again; a recipe that spoils also drops the group's
    /// running spoiling.
    void Reset(ecs::Entity& action) override;
    /// True once the last input is in (or at once for a recipe without inputs); inputs handed in stay
    /// counted when the hands run out first.
    bool Process(ecs::Entity& action) override;
    /// Queues the work on the group (and the spoiling, unless automatic watering is on); a recipe that
    /// spoils into nothing is logged as an error and does not spoil.
    void Resolve(ecs::Entity& action) override;

private:
    MissionContext& _mission;
};

class ItemProductionCommandProcessor final : public BaseCommandProcessor<ItemProductionCommand> {
public:
    /// Handler of `ItemProductionCompleteSignal`: the group's product is ready to be taken.
    void OnProductionComplete(const ItemProductionCompleteSignal& signal);

protected:
    void DoProcess(const ItemProductionCommand& command, ecs::Entity& group) override;
};

class ItemExpirationCommandProcessor final : public BaseCommandProcessor<ItemExpirationCommand> {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit ItemExpirationCommandProcessor(MissionContext& mission)
        : _mission(mission) {}
    /// Handler of `ItemExpiredSignal`: one more spoiled product.
    void OnItemExpired(const ItemExpiredSignal& signal);

protected:
    void DoProcess(const ItemExpirationCommand& command, ecs::Entity& group) override;

private:
    MissionContext& _mission;
};

/// Walks only the groups with a step under way.
class ItemProductionSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, IMissionEcsFactory&, runtime::di::SignalBus&>;
    ItemProductionSystem(MissionContext& mission, IMissionEcsFactory& factory,
                         runtime::di::SignalBus& signals);
    void Execute() override;

private:
    MissionContext& _mission;
    ecs::Group& _producing;
    ecs::Group& _items;
    IMissionEcsFactory& _factory;
    runtime::di::SignalBus& _signals;
    RetainedWalk _walk;
};

class ItemRemovalSystem final : public ecs::ReactiveSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit ItemRemovalSystem(MissionContext& mission);
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    ecs::Group& _marked;
};

} // namespace game
