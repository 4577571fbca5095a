/*
 * Turns the tap and swipe events of a frame into commands. Each event is handled once and then
 * destroyed. A station whose group is collecting payment gets an immediate request through the
 * dispatcher; other taps are queued for the players as a walk, followed by an interaction if a
 * station was hit.
 */
#include "game/mission/movement/input_system.hpp"

#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/movement_scene.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/log.hpp"

namespace game {

namespace {

/// Destroys the snapshot's events when the frame's input is done, also when handling one failed.
struct EventDisposal {
    std::vector<ecs::Entity*>& events;
    ~EventDisposal() {
        // An event may already have been destroyed during handling, so only enabled ones are
        // destroyed here.
        for (ecs::Entity* event : events)
            if (event->isEnabled())
                event->Destroy();
        // The list is the system's own member, so clearing it leaves no pointers to destroyed
        // entities for the next frame.
        events.clear();
    }
};

} // namespace

InputSystem::InputSystem(MissionContext& mission, IMovementScene& scene, IStationGroupController& groups,
                         ICommandDispatcher& dispatcher)
    : _events(mission.AnyOf<CInputScreenPos, CInteractionTapInput, CInteractionSwipeInput>())
    , _players(mission.AllOf<CPlayer, CCommandBuffer>())
    , _scene(scene)
    , _groups(groups)
    , _dispatcher(dispatcher) {}

void InputSystem::Execute() {
    if (_events.count() == 0)
        return;
    // Works on a copy, since handling and destroying events changes the group itself.
    _events.ToList(_snapshot);
    EventDisposal disposal{_snapshot};
    for (ecs::Entity* event : _snapshot)
        if (event->isEnabled())
            Handle(*event);
}

void InputSystem::Handle(ecs::Entity& event) {
    ecs::Entity* station = nullptr;
    if (const auto* tap = event.Get<CInteractionTapInput>())
        station = tap->GetValue();
    else if (const auto* swipe = event.Get<CInteractionSwipeInput>())
        station = swipe->GetValue();

    if (station) {
        ecs::Entity* group = _groups.GetGroup(*station);
        // Payment bypasses the queues, and the return prevents a walk as well. Only the first
        // player is used, and without players the event is dropped.
        if (group && group->Has<CCollectingPayment>()) {
            const auto players = _players.ToArray();
            if (!players.empty())
                _dispatcher.Dispatch(RequestItemCommand(station, group, players[0]), *players[0]);
            return;
        }
    }

    std::vector<std::shared_ptr<ICommand>> commands;
    if (const auto* screenPos = event.Get<CInputScreenPos>()) {
        const auto world = _scene.ScreenToWorld(screenPos->Value);
        if (!world) {
            runtime::Log::Warning("A tap without a world camera is ignored");
            return;
        }
        // The walk goes in before the interaction: a tap on a station gives walk then interact, a
        // tap on the floor only the walk, and a swipe nothing.
        commands.push_back(std::make_shared<TraversalCommand>(*world, station));
    }
    if (station && event.Has<CInteractionTapInput>())
        commands.push_back(std::make_shared<InteractionCommand>(station));
    if (commands.empty())
        return;
    // The same command objects are shared by all players' queues, so they must not hold state for
    // one player.
    for (ecs::Entity* player : _players.ToArray())
        if (const auto& queue = player->Get<CCommandBuffer>()->Value)
            for (const auto& command : commands)
                queue->Add(command); // a full queue drops the command, and nothing is said
}

} // namespace game
