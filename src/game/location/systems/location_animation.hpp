// The decorative cat of the location: shown once it has been unlocked, animated while the player is on
// the location screen.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}

namespace game {

class GameContext;
class VisualContext;

class ILocationAnimationController {
public:
    virtual ~ILocationAnimationController() = default;
    /// Shows the cat when it is unlocked (hides it otherwise) and, when unlocked, starts or stops its
    /// animation. Nothing when the scene has no cat.
    virtual void SetAnimationState(bool isEnabled) = 0;
};

class LocationAnimationController final : public ILocationAnimationController {
public:
    using Inject = runtime::di::Inject<GameContext&, VisualContext&>;
    LocationAnimationController(GameContext& game, VisualContext& visual);

    void SetAnimationState(bool isEnabled) override;
    bool IsCatUnlocked() const;

private:
    GameContext& _game;
    ecs::Group& _cats;
};

/// Follows the unlock flag while "Location.Logic" runs, so a cat unlocked on the location screen shows
/// and moves at once.
class LocationAnimationSystem final : public ecs::ReactiveSystem {
public:
    using Inject = runtime::di::Inject<GameContext&, ILocationAnimationController&>;
    LocationAnimationSystem(GameContext& game, ILocationAnimationController& controller);

    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    GameContext& _game;
    ILocationAnimationController& _controller;
};

} // namespace game
