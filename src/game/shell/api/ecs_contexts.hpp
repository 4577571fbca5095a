// The application's four contexts, made once and never replaced. Making them builds the shared context
// registry from the type registry (a second registry build does nothing), so every component class of
// the game must be registered first. When these contexts built the shared registry, they also end it,
// so a second run of the game in one process starts from empty contexts.
#pragma once

#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/visual_context.hpp"

#include <array>

namespace game {

class IEcsContexts {
public:
    virtual ~IEcsContexts() = default;
    virtual GameContext& Game() = 0;
    virtual SystemContext& System() = 0;
    virtual MissionContext& Mission() = 0;
    virtual VisualContext& Visual() = 0;
    /// Game, system, mission, visual: the order every walk over all contexts uses.
    virtual std::array<ecs::IContextWrapper*, 4> Contexts() = 0;
};

class EcsContexts final : public IEcsContexts {
public:
    EcsContexts();

    GameContext& Game() override { return _game; }
    SystemContext& System() override { return _system; }
    MissionContext& Mission() override { return _mission; }
    VisualContext& Visual() override { return _visual; }
    std::array<ecs::IContextWrapper*, 4> Contexts() override {
        return {&_game, &_system, &_mission, &_visual};
    }

private:
    struct Registry {
        Registry();
        ~Registry();
        Registry(const Registry&) = delete;
        Registry& operator=(const Registry&) = delete;
        bool owner = false;
    } _registry; // built before the wrappers, ended after them
    GameContext _game;
    SystemContext _system;
    MissionContext _mission;
    VisualContext _visual;
};

} // namespace game
