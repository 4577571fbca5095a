// Reward nodes of the designers' node graphs: each builds a new resource reward on every call, with
// no view id (so its popup row shows no icon and its labels no currency sprite).
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/economy/api/rewards.hpp"

#include <memory>

namespace game {

class IRewardNode {
public:
    virtual ~IRewardNode() = default;
    virtual std::shared_ptr<IReward> CreateReward() const = 0;
};

/// Ties a reward node to the node that consumes its rewards; carries nothing.
struct RewardNodeRef {};

class RewardNode : public IRewardNode {
public:
    RewardNodeRef link;
    double _amount = 0;
};

class SoftCurrencyRewardNode final : public RewardNode {
public:
    /// A "Soft" resource reward of `_amount`.
    std::shared_ptr<IReward> CreateReward() const override;
};

class HardCurrencyRewardNode final : public RewardNode {
public:
    /// A "Hard" resource reward of `_amount`.
    std::shared_ptr<IReward> CreateReward() const override;
};

class LivesRewardNode final : public RewardNode {
public:
    /// A lives reward of `_amount`, granted through the lives processor so that it never goes past the
    /// maximum.
    std::shared_ptr<IReward> CreateReward() const override;
};

class GameResourceRewardNode final : public RewardNode {
public:
    /// A reward of `_resourceId` (empty: `ArgumentNullException` "id") and `_amount`.
    std::shared_ptr<IReward> CreateReward() const override;

    app::DbEntityId _resourceId; ///< one of the booster ids
};

} // namespace game
