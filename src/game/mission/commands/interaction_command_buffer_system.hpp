// Runs the steps of the player's current interaction: one step a frame from `CInteractionCommandBuffer`
// while the player is not waiting (`Interacting`); once the steps are used up the interaction is over
// and the player is `Idle` again, without `CInteracting`.
#pragma once

#include "ecs/systems.hpp"
#include "game/shell/api/retained_walk.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}

namespace game {

class ICommandDispatcher;
class MissionContext;

class InteractionCommandBufferSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, ICommandDispatcher&>;
    InteractionCommandBufferSystem(MissionContext& mission, ICommandDispatcher& dispatcher);
    void Execute() override;

private:
    ecs::Group& _interacting;
    ICommandDispatcher& _dispatcher;
    RetainedWalk _walk;
};

} // namespace game
