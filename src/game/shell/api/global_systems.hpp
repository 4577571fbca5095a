// The three systems of the location's global feature: the frame tick, the wall-clock timers and the
// end-of-frame cleanup.
#pragma once

#include "ecs/systems.hpp"
#include "game/shell/api/retained_walk.hpp"

#include <array>

namespace engine {
struct Time;
class ITrustedClock;
} // namespace engine

namespace ecs {
class Group;
}

namespace game {

class IEcsContexts;
class GameContext;

/// Starting the feature sets every context's `CTick` to 0; each frame then writes the scaled frame
/// time into the `CTick` of every context without `CPaused` (game, system, mission, visual).
class GlobalTickSystem final : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
public:
    GlobalTickSystem(IEcsContexts& contexts, const engine::Time& time);
    void Initialize() override;
    void Execute() override;

private:
    IEcsContexts& _contexts;
    const engine::Time& _time;
};

/// Removes each `CGlobalTimer` whose end is not later than the trusted clock's time, read once a frame.
class GlobalTimerSystem final : public ecs::IExecuteSystem {
public:
    GlobalTimerSystem(const engine::ITrustedClock& clock, GameContext& game);
    void Execute() override;

private:
    const engine::ITrustedClock& _clock;
    ecs::Group& _timers;
    RetainedWalk _walk;
};

/// Destroys, after the feature's execute steps, every entity marked `CCleanup`, context by context.
class GlobalCleanupSystem final : public ecs::IInitializeSystem, public ecs::ICleanupSystem {
public:
    explicit GlobalCleanupSystem(IEcsContexts& contexts);
    void Initialize() override;
    void Cleanup() override;

private:
    IEcsContexts& _contexts;
    std::array<ecs::Group*, 4> _groups{};
    RetainedWalk _walk;
};

} // namespace game
