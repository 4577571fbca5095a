// Turns the frame's tap and swipe events into player commands. A tap or swipe on a station whose group
// has a payment waiting collects it at once (no walk); otherwise a tap queues a walk to the tapped world
// point and then an interaction with the tapped station on every player, within each queue's room: a
// full queue drops what does not fit. Every event entity read is destroyed in the frame, whatever
// happened.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"

#include <vector>

namespace ecs {
class Entity;
class Group;
} // namespace ecs

namespace game {

class ICommandDispatcher;
class IMovementScene;
class IStationGroupController;
class MissionContext;

class InputSystem final : public ecs::IExecuteSystem {
public:
    using Inject =
        runtime::di::Inject<MissionContext&, IMovementScene&, IStationGroupController&, ICommandDispatcher&>;
    InputSystem(MissionContext& mission, IMovementScene& scene, IStationGroupController& groups,
                ICommandDispatcher& dispatcher);
    void Execute() override;

private:
    void Handle(ecs::Entity& event);

    ecs::Group& _events;
    ecs::Group& _players;
    IMovementScene& _scene;
    IStationGroupController& _groups;
    ICommandDispatcher& _dispatcher;
    std::vector<ecs::Entity*> _snapshot;
};

} // namespace game
