// The upgrades of the active location: starting a level's delivery, and granting a level through the
// finance processor.
#pragma once

#include "game/economy/api/price_processor.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "runtime/di/inject.hpp"

namespace engine {
class ITrustedClock;
}

namespace ecs {
class Group;
}

namespace game {

class GameContext;

/// Works over the live group of game-context entities with `CUpgrade` and `CUpgradeLvl`.
class UpgradesController final : public IUpgradesController {
public:
    using Inject = runtime::di::Inject<GameContext&, engine::ITrustedClock&>;
    UpgradesController(GameContext& game, engine::ITrustedClock& clock);

    /// A level with a delivery time gets `CDelivery` = the level and a `CGlobalTimer` from now to now
    /// plus that time.
    bool BeginUpgrade(ecs::Entity& upgrade, int targetLevel) override;
    bool BeginUpgrade(const app::DbEntityId& upgradeId, int targetLevel) override;
    const UpgradeLevelModel* GetNextLevel(const ecs::Entity& upgrade) const override;
    bool IsMaxLvl() const override;

private:
    engine::ITrustedClock& _clock;
    ecs::Group& _upgrades;
};

/// Ends a running delivery of the reward's upgrade and, when the reward is for its next level, raises
/// the bought level to it. An upgrade the location lacks is an `InvalidOperationException` "Upgrade
/// with id: '{id}' is missing!". Completes at once. Labels are refused.
class UpgradeProcessor final : public RewardProcessor<UpgradeReward> {
public:
    using Inject = runtime::di::Inject<IUpgradesController&, GameContext&>;
    UpgradeProcessor(IUpgradesController& upgrades, GameContext& game)
        : _upgrades(upgrades)
        , _game(game) {}

protected:
    runtime::Task<> DoProcessAsync(std::shared_ptr<UpgradeReward> reward) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<UpgradeReward> reward,
                                               LabelOptions options) override;

private:
    IUpgradesController& _upgrades;
    GameContext& _game;
};

} // namespace game
