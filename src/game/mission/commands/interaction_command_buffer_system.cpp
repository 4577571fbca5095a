/*
 * Plays out an interaction one step per frame and then frees the player. The state decides whether
 * a step may run, the buffer which one, and `CInteracting` marks the interaction as open.
 */
#include "game/mission/commands/interaction_command_buffer_system.hpp"

#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

InteractionCommandBufferSystem::InteractionCommandBufferSystem(MissionContext& mission,
                                                               ICommandDispatcher& dispatcher)
    : _interacting(mission.AllOf<CInteractionCommandBuffer, CInteracting>())
    , _dispatcher(dispatcher)
    , _walk("InteractionCommandBufferSystem", 4) {}

void InteractionCommandBufferSystem::Execute() {
    _walk.Each(_interacting, [&](ecs::Entity& entity) {
        if (!entity.Has<CInteractionCommandBuffer>() || !entity.Has<CInteracting>())
            return;
        // The steps stay queued during a wait; taking one now would run it before the group is
        // ready.
        if (entity.Get<CState>(State::Idle) == State::Interacting)
            return; // still waiting for a group
        std::shared_ptr<ICommandBuffer> steps = entity.Get<CInteractionCommandBuffer>()->Value;
        std::shared_ptr<ICommand> step = steps ? steps->Dequeue() : nullptr;
        if (step) {
            // Announced before the dispatch, because the step may replace or remove the buffer.
            entity.CommitChanges<CInteractionCommandBuffer>();
            _dispatcher.Dispatch(*step, entity);
            return;
        }
        // Reached one pass after the last step, or at once for a null or empty buffer.
        entity.Set<CState>(State::Idle);
        entity.Remove<CInteracting>();
    });
}

} // namespace game
