// The two systems that take commands out of the queues. `BufferDequeueSystem` takes at most one command
// a frame from the main queue of every free entity (the player, each station group) and runs it; an
// entity is free while `Idle` or `ReadyNonExclusive`, and entities are visited in group order, so the
// player, made first, goes before the groups. `InteractionCommandBufferSystem` runs the steps of the
// player's current interaction, one a frame from `CInteractionCommandBuffer`, while the player is not
// waiting (`Interacting`); once the steps are used up the interaction is over and the player is `Idle`
// again, without `CInteracting`.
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

class BufferDequeueSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, ICommandDispatcher&>;
    BufferDequeueSystem(MissionContext& mission, ICommandDispatcher& dispatcher);
    void Execute() override;

private:
    ecs::Group& _queues;
    ICommandDispatcher& _dispatcher;
    RetainedWalk _walk;
};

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
