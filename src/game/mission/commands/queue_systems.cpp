/*
 * Drains the two kinds of command queue, at most one command per entity and frame. The main queue
 * feeds entities that are free; the interaction queue feeds a player inside an interaction.
 * `CState` links them: a processor that changes it decides which queue may move next, and the end
 * of an interaction sets `Idle`, which opens the main queue again.
 */
#include "game/mission/commands/queue_systems.hpp"

#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

BufferDequeueSystem::BufferDequeueSystem(MissionContext& mission, ICommandDispatcher& dispatcher)
    : _queues(mission.AllOf<CCommandBuffer, CState>())
    , _dispatcher(dispatcher)
    , _walk("BufferDequeueSystem", 16) {}

void BufferDequeueSystem::Execute() {
    _walk.Each(_queues, [&](ecs::Entity& entity) {
        if (!entity.Has<CCommandBuffer>() || !entity.Has<CState>())
            return; // left the group during this walk
        const State state = entity.Get<CState>(State::Idle);
        // In other states the command stays in the queue and is looked at again next frame.
        if (state != State::Idle && state != State::ReadyNonExclusive)
            return;
        // The local shared pointer keeps the queue alive even if the command drops the component.
        std::shared_ptr<ICommandBuffer> queue = entity.Get<CCommandBuffer>()->Value;
        std::shared_ptr<ICommand> command = queue ? queue->Dequeue() : nullptr;
        if (!command)
            return;
        _dispatcher.Dispatch(*command, entity);
        // The command may have disabled the entity or taken its queue, so both are checked again
        // before the change is announced.
        if (entity.isEnabled() && entity.Has<CCommandBuffer>())
            entity.CommitChanges<CCommandBuffer>();
    });
}

InteractionCommandBufferSystem::InteractionCommandBufferSystem(MissionContext& mission,
                                                               ICommandDispatcher& dispatcher)
    : _interacting(mission.AllOf<CInteractionCommandBuffer, CInteracting>())
    , _dispatcher(dispatcher)
    , _walk("InteractionCommandBufferSystem", 4) {}

void InteractionCommandBufferSystem::Execute() {
    _walk.Each(_interacting, [&](ecs::Entity& entity) {
        if (!entity.Has<CInteractionCommandBuffer>() || !entity.Has<CInteracting>())
            return;
        if (entity.Get<CState>(State::Idle) == State::Interacting)
            return; // still waiting for a group
        std::shared_ptr<ICommandBuffer> steps = entity.Get<CInteractionCommandBuffer>()->Value;
        std::shared_ptr<ICommand> step = steps ? steps->Dequeue() : nullptr;
        if (step) {
            // Unlike the main queue, the change is announced before the step runs.
            entity.CommitChanges<CInteractionCommandBuffer>();
            _dispatcher.Dispatch(*step, entity);
            // The end is left to a later pass: two steps that don't wait run in frames 1 and 2,
            // and frame 3 finds the buffer empty and closes the interaction.
            return;
        }
        entity.Set<CState>(State::Idle);
        entity.Remove<CInteracting>();
    });
}

} // namespace game
