// Takes at most one command a frame from the main queue of every free entity (the player, each station
// group) and runs it; an entity is free while `Idle` or `ReadyNonExclusive`. Entities are visited in
// group order, so the player, made first, goes before the groups.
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

} // namespace game
