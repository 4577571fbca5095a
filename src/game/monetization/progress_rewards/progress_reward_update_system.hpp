// Starts a progress-gift pass whenever the current mission index is set or changes while the location
// runs (and once at start, when it already runs). Nobody awaits these passes.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"

#include <memory>

namespace game {

class GameContext;
class IPlayLocationController;
class ProgressRewardController;

class ProgressRewardUpdateSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<GameContext&, std::shared_ptr<ProgressRewardController>,
                                       std::shared_ptr<IPlayLocationController>>;
    ProgressRewardUpdateSystem(GameContext& game, std::shared_ptr<ProgressRewardController> rewards,
                               std::shared_ptr<IPlayLocationController> location);

    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    void Run();

    GameContext& _game;
    std::shared_ptr<ProgressRewardController> _rewards;
    std::shared_ptr<IPlayLocationController> _location;
};

} // namespace game
