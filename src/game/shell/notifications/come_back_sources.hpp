// Two facts the come-back notifications need of other features. `GameContextFacts` answers both from
// the game context; while nothing is bound the notification that needs it is left out (lives) or
// assumes no tutorial step runs (income).
#pragma once

#include <optional>

namespace game {

/// Whether a tutorial step is running right now (the tutorial's own flag in the game context).
class ITutorialStepState {
public:
    virtual ~ITutorialStepState() = default;
    virtual bool IsTutorialStepRunning() = 0;
};

/// The player's lives count as a whole number (the "Lives" entry of the resource table, truncated);
/// none while the table has no entry yet: a new profile gets its lives when the shop first loads, so
/// before that (at the consent window of a first start) the count is unknown, not zero.
class ILivesCount {
public:
    virtual ~ILivesCount() = default;
    virtual std::optional<int> Lives() = 0;
};

class GameContext;

/// Both facts read from the game context: `CTutorialActive` and the "Lives" resource.
class GameContextFacts final : public ITutorialStepState, public ILivesCount {
public:
    explicit GameContextFacts(GameContext& game)
        : _game(game) {}
    bool IsTutorialStepRunning() override;
    std::optional<int> Lives() override;

private:
    GameContext& _game;
};

} // namespace game
