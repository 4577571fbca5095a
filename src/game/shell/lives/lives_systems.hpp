// The lives systems of a location's logic feature: the regeneration and the end of unlimited lives.
// Neither runs during a mission (the feature is stopped then); lives earned meanwhile, or while the game
// was closed, are restored when the feature starts again.
#pragma once

#include "ecs/systems.hpp"

#include <memory>

namespace engine {
class ITrustedClock;
}

namespace game {

class GameContext;
class IGameData;

/// Gives back one life per `LivesRestoreTimeSec` counted from `CLastSpentLivesTime`, up to `LivesMax`.
/// Lives below the maximum without an instant start counting now; full lives remove the instant; an
/// instant further ahead of the clock than `LivesMaxRestoreTimeSec` (the clock was set back) is pulled
/// in to that distance.
class GameLivesRestoreSystem final : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
public:
    GameLivesRestoreSystem(GameContext& game, std::shared_ptr<IGameData> data,
                           std::shared_ptr<engine::ITrustedClock> clock);

    /// Reads the tuning from `PlayerModel` (a `LivesRestoreTimeSec` that is not positive is an
    /// `InvalidOperationException`), gives a profile without lives `LivesMax` of them, then runs one
    /// regeneration step at once.
    void Initialize() override;
    void Execute() override;

private:
    GameContext& _game;
    std::shared_ptr<IGameData> _data;
    std::shared_ptr<engine::ITrustedClock> _clock;
    int _maxLives = 0;
    double _restoreTimeSec = 0;
    double _maxRestoreTimeSec = 0;
};

/// Removes `CInfinityLivesBooster` once the clock reaches it; `Initialize` checks at once.
class InfinityLivesBoosterTimeoutSystem final : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
public:
    InfinityLivesBoosterTimeoutSystem(GameContext& game, std::shared_ptr<engine::ITrustedClock> clock);

    void Initialize() override { Execute(); }
    void Execute() override;

private:
    GameContext& _game;
    std::shared_ptr<engine::ITrustedClock> _clock;
};

} // namespace game
