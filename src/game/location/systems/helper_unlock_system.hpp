// Shows the helper character of a station group once any station of that group is unlocked; runs on
// every start of "Location.Logic" and after helper views, the mission index or upgrade levels change.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}

namespace game {

class GameContext;
class IGameData;
class VisualContext;

class HelperUnlockSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<GameContext&, VisualContext&, IGameData&>;
    HelperUnlockSystem(GameContext& game, VisualContext& visual, IGameData& data);

    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;
    /// Walks every station of the configuration (all locations) once.
    void UpdateHelpers();

private:
    GameContext& _game;
    IGameData& _data;
    ecs::Group& _helpers;
    ecs::Group& _upgrades;
};

} // namespace game
