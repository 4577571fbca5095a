// The two movement systems of the mission's logic. Both move at the player's speed, 900 world units a
// second times the mission's `CMovementSpeedUp` (1 when absent), over the frame's `CTick`; a stopped
// clock moves nothing.
#pragma once

#include "ecs/systems.hpp"
#include "game/shell/api/retained_walk.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}
namespace runtime::di {
class SignalBus;
}

namespace game {

class IMovementScene;
class MissionContext;

/// How far the player walks this frame.
float FrameWalkDistance(MissionContext& mission);

/// Advances every walker along its path, sets its walking direction for the frame and, at the end of
/// the path, raises `TraversalCompleteSignal` before storing the final position.
class TraversalSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, runtime::di::SignalBus&>;
    TraversalSystem(MissionContext& mission, runtime::di::SignalBus& signals);
    void Execute() override;

private:
    MissionContext& _mission;
    ecs::Group& _walkers;
    runtime::di::SignalBus& _signals;
    RetainedWalk _walk;
};

/// Moves the player's scene object towards its logic position, at most one frame's walk: the view
/// trails the simulation by a frame.
class PositionSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, IMovementScene&>;
    PositionSystem(MissionContext& mission, IMovementScene& scene);
    void Execute() override;

private:
    MissionContext& _mission;
    ecs::Group& _players;
    IMovementScene& _scene;
    RetainedWalk _walk;
};

} // namespace game
