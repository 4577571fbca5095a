// The visual systems of the counters' customers:
// - `OrderVisualSystem` drives each counter's customer view every frame from the counter's state and
//   shows (and removes) the customer display events; it plays the patience and golden-order effects
//   when such a booster is activated, and resets the views at tear-down. Counter stations without a
//   customer view are passed over. Given the named effects (none: silent) it also sounds a customer
//   who arrives, an order handed over, a customer who leaves without it, a payment collected and
//   every booster used, each once a frame however many counters show it.
// - `ParticleTargetInitVisualSystem` aims every customer view's reward particles at the goal widgets,
//   those there at the start and those added later.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

#include <set>
#include <vector>

namespace game {

class ISoundEffects;
class MissionContext;
class VisualContext;
struct LogicConfig;

class OrderVisualSystem final : public ecs::IInitializeSystem,
                                public ecs::IExecuteSystem,
                                public ecs::ITearDownSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&, LogicConfig&>;
    OrderVisualSystem(MissionContext& mission, VisualContext& visual, LogicConfig& config,
                      ISoundEffects* sounds = nullptr);

    /// Starts watching booster activations.
    void Initialize() override;
    void Execute() override;
    void TearDown() override;

private:
    void OnBoosterActivated(ecs::Entity& booster);

    MissionContext& _mission;
    int _customerWaitingSteps;
    ISoundEffects* _sounds;
    std::set<const ecs::Entity*> _awaiting; // counters whose customer was waiting last frame
    bool _boosterSounded = false;           // this frame
    runtime::Connection _boosters;
};

class ParticleTargetInitVisualSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<VisualContext&>;
    explicit ParticleTargetInitVisualSystem(VisualContext& visual);

    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    void Aim(const std::vector<ecs::Entity*>& targets);

    VisualContext& _visual;
};

} // namespace game
