// Starts and ends the player's walks. A walk asks the path finder for a path from the walker's logic
// position to the target and makes the walker `Busy` at once, so its queue waits; when the path arrives
// the walker gets a `CTraversal` over it. Carrying the watering can to a plant station, the walk ends
// at the plants' stand point instead, facing right when that point faces right.
//
// A path that arrives after its walker is gone (or after this processor) is dropped.
#pragma once

#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "runtime/di/inject.hpp"

#include <memory>

namespace game {

class IMissionPathFinder;
class IMovementScene;
class MissionContext;
struct TraversalCompleteSignal;

class TraversalCommandProcessor final : public BaseCommandProcessor<TraversalCommand> {
public:
    using Inject = runtime::di::Inject<MissionContext&, IMissionPathFinder&, IMovementScene&>;
    TraversalCommandProcessor(MissionContext& mission, IMissionPathFinder& pathFinder, IMovementScene& scene);

    /// Handler of `TraversalCompleteSignal`: the walker stops, is `Idle` again and takes the facing
    /// it was to have after the walk.
    void OnTraversalComplete(const TraversalCompleteSignal& signal);

protected:
    void DoProcess(const TraversalCommand& command, ecs::Entity& traveler) override;

private:
    bool TryAdjustFinalPosition(ecs::Entity& traveler, ecs::Entity* destination, engine::Vector2& finalPos);
    bool CarriesWateringCan(const ecs::Entity& traveler);

    MissionContext& _mission;
    IMissionPathFinder& _pathFinder;
    IMovementScene& _scene;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace game
