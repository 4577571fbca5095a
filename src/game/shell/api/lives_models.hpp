// Prices and rewards in lives. Records of the configuration and of saved rewards, read from the
// polymorphic envelope under "Models.PlayerLivesPrice", "Models.PlayerLivesReward" and
// "Models.PlayerInfinityLivesReward"; not changed after construction. Paid and granted through
// `IFinanceProcessor` like every other price and reward.
#pragma once

#include "app/tableimport/import_class_fwd.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/game_resource_ids.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace game {

/// A price of whole lives. While unlimited lives run it is always enough and takes nothing.
class PlayerLivesPrice final : public IPrice {
public:
    static app::ImportClass<PlayerLivesPrice> DescribeImport();
    PlayerLivesPrice() = default;
    explicit PlayerLivesPrice(int amount)
        : _amount(amount) {}

    int Amount() const { return _amount; }

    GameResourceId _id; ///< "_id"; read, never used
    int _amount = 0;    ///< "_amount"
};

/// A grant of whole lives; never raises the count above the maximum.
class PlayerLivesReward final : public IReward, public IAnalyticsItem, public IAddable {
public:
    static app::ImportClass<PlayerLivesReward> DescribeImport();
    /// The icon of a grant that names none (every grant read from a table, and sums).
    static constexpr std::string_view DefaultViewId = "Icon_Lives";

    PlayerLivesReward() = default;
    PlayerLivesReward(int amount, std::string viewId)
        : _amount(amount)
        , _viewId(std::move(viewId)) {}

    int Amount() const { return _amount; }
    /// The icon given to the constructor; a reward read from JSON has none of its own and shows the
    /// lives icon.
    std::string ViewId() const override { return _viewId.empty() ? std::string(DefaultViewId) : _viewId; }
    /// "PlayerLivesReward_<amount>".
    std::string AnalyticsId() const override;
    /// A new reward of both amounts and no view id. Any other operand (null too) is an
    /// `InvalidOperationException` "Types: '<a>' and '<b>' cannot be added up! ...".
    std::shared_ptr<IReward> GetAddition(const IReward* other) const override;
    /// "PlayerLivesReward <amount>".
    std::string ToString() const override;

    int _amount = 0; ///< "_amount"

private:
    std::string _viewId;
};

/// Unlimited lives for a number of seconds; a grant while they run extends the end.
class PlayerInfinityLivesReward final : public IReward {
public:
    static app::ImportClass<PlayerInfinityLivesReward> DescribeImport();
    static constexpr std::string_view NameTerm = "Boosters/PlayerInfinityLives/Title";
    /// Takes the duration text as {0}.
    static constexpr std::string_view DescTerm = "Boosters/PlayerInfinityLives/Desc";

    PlayerInfinityLivesReward() = default;
    PlayerInfinityLivesReward(float timeoutSec, std::string viewId)
        : _viewId(std::move(viewId))
        , _timeoutSec(timeoutSec) {}

    float TimeoutSec() const { return _timeoutSec; }
    std::string ViewId() const override { return _viewId; }
    /// "PlayerInfinityLivesReward <seconds>", the seconds in their shortest text.
    std::string ToString() const override;
    /// "PlayerInfinityLivesReward_<seconds>".
    std::string ToAnalyticsString() const;

    std::string _viewId;   ///< "_viewId"
    float _timeoutSec = 0; ///< "_timeoutSec"
};

} // namespace game
