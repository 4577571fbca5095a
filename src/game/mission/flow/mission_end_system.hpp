// The end decision, once per logic run: a failing goal first (the video offer the first time, a
// failure after), then an ending goal (a win when every winning goal is met, otherwise the paid offer
// the first time, a failure after). When the customers limit is reached, the payments still waiting are
// collected in the same frame before the decision.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"

#include <vector>

namespace runtime::di {
class SignalBus;
}

namespace ecs {
class Entity;
class Group;
} // namespace ecs

namespace game {

class IPlayMissionController;
class MissionContext;

class MissionEndSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, IPlayMissionController&, runtime::di::SignalBus&>;
    MissionEndSystem(MissionContext& mission, IPlayMissionController& controller,
                     runtime::di::SignalBus& signals);
    void Execute() override;

private:
    void CollectAllPayments();

    MissionContext& _mission;
    IPlayMissionController& _controller;
    runtime::di::SignalBus& _signals;
    ecs::Group& _payments;
    std::vector<ecs::Entity*> _buffer;
};

} // namespace game
