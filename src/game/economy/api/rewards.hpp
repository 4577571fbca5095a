// The economy's own rewards. Rewards read from JSON are built empty and filled, so the constructor
// defaults (view ids, analytics ids) apply only to rewards made in code. Type keys: "Reward.<class>".
#pragma once

#include "app/tableimport/import_class_fwd.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/game_resource_ids.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {
class GlobalRandom;
}

namespace game {

class ChestConditional;

inline constexpr std::string_view SoftCurrencyIconId = "Icon_Bank_Soft_1";
inline constexpr std::string_view HardCurrencyIconId = "Icon_Bank_Hard_1";

/// Grants nothing.
class EmptyReward final : public IReward {
public:
    std::string ViewId() const override { return {}; }
    /// "EmptyReward".
    std::string ToString() const override;
};

class SoftCurrencyReward final : public IReward,
                                 public IMultiplicable<SoftCurrencyReward>,
                                 public IAddable,
                                 public IReplaceable {
public:
    static app::ImportClass<SoftCurrencyReward> DescribeImport();
    SoftCurrencyReward() = default;
    /// An empty view id becomes "Icon_Bank_Soft_1".
    explicit SoftCurrencyReward(double amount, std::string viewId = {});

    std::string ViewId() const override { return _viewId; }
    /// A new reward of amount × factor with the default icon.
    std::shared_ptr<SoftCurrencyReward> GetMultiplied(double factor) const override;
    std::shared_ptr<IReward> GetAddition(const IReward* other) const override;
    void Replace(double amount) override { Amount = amount; }
    /// "SoftCurrencyReward {0:0.00}" of the amount.
    std::string ToString() const override;

    double Amount = 0;   ///< "Amount"
    std::string _viewId; ///< "ViewId"
};

class HardCurrencyReward final : public IReward, public IAnalyticsItem, public IAddable {
public:
    static app::ImportClass<HardCurrencyReward> DescribeImport();
    HardCurrencyReward() = default;
    /// An empty view id becomes "Icon_Bank_Hard_1", an empty analytics id "hard_<amount>".
    explicit HardCurrencyReward(double amount, std::string viewId = {}, std::string analyticsId = {});

    std::string ViewId() const override { return _viewId; }
    std::string AnalyticsId() const override { return _analyticsId; }
    std::shared_ptr<IReward> GetAddition(const IReward* other) const override;
    /// "HardCurrencyReward " and the short amount text.
    std::string ToString() const override;

    double Amount = 0;        ///< "Amount"
    std::string _viewId;      ///< "ViewId"
    std::string _analyticsId; ///< "AnalyticsId"
};

/// Any resource of the table: a booster, lives (no cap applied), or a currency without its icons.
class GameResourceReward final : public IReward, public IAnalyticsItem, public IAddable {
public:
    static app::ImportClass<GameResourceReward> DescribeImport();
    GameResourceReward() = default;
    GameResourceReward(GameResourceId id, double amount, std::string viewId = {})
        : Id(std::move(id))
        , Amount(amount)
        , _viewId(std::move(viewId)) {}
    /// The text goes through the id's constructor (empty: `ArgumentNullException` "id").
    GameResourceReward(std::string id, double amount, std::string viewId = {})
        : GameResourceReward(GameResourceId(std::move(id)), amount, std::move(viewId)) {}

    std::string ViewId() const override { return _viewId; }
    /// "<id>_<amount>", the amount in its shortest form (250, not 250.00).
    std::string AnalyticsId() const override;
    std::shared_ptr<IReward> GetAddition(const IReward* other) const override;
    /// "<id> <short amount>".
    std::string ToString() const override;

    GameResourceId Id;   ///< "Id"
    double Amount = 0;   ///< "Amount"
    std::string _viewId; ///< "ViewId"
};

/// Several rewards granted one after another, shown by one popup.
class PackReward final : public IReward, public IAnalyticsItem {
public:
    PackReward() = default;
    explicit PackReward(std::vector<std::shared_ptr<IReward>> rewards, std::string viewId = {},
                        std::string analyticsId = {})
        : _viewId(std::move(viewId))
        , _analyticsId(std::move(analyticsId))
        , Rewards(std::move(rewards)) {}

    std::string ViewId() const override { return _viewId; }
    std::string AnalyticsId() const override { return _analyticsId; }
    /// "PackReward(" + the parts' text forms joined by "," + ")".
    std::string ToString() const override;

    std::string _viewId;                           ///< "ViewId"
    std::string _analyticsId;                      ///< "AnalyticsId"
    std::vector<std::shared_ptr<IReward>> Rewards; ///< "Rewards"
};

/// A random box of rewards. Granting one is refused; it can only compute its content.
class ChestReward final : public IReward {
public:
    enum class Options : std::int32_t { None = 0, DisableCloseWindow = 1 };

    ChestReward() = default;
    ChestReward(std::string term, std::vector<std::shared_ptr<ChestConditional>> conditionals)
        : Term(std::move(term))
        , Conditionals(std::move(conditionals)) {}

    std::string ViewId() const override { return _viewId; }
    /// "[Chest <view id> <term>]".
    std::string ToString() const override;
    /// Each conditional's reward in order (hard or soft currency of its drawn amount), then the
    /// additional rewards.
    std::vector<std::shared_ptr<IReward>> GetRewards(foundation::GlobalRandom& random) const;

    std::string Term;                                            ///< "Term"
    std::string _viewId;                                         ///< "ViewId"
    std::vector<std::shared_ptr<ChestConditional>> Conditionals; ///< "Conditionals"
    float FakePriceMult = 0;                                     ///< "FakePriceMult"
    std::string PercentOff;                                      ///< "PercentOff"
    Options ChestOptions = Options::None;                        ///< not read from JSON
    std::vector<std::shared_ptr<IReward>> AdditionalRewards;     ///< filled by the pack conversion
};

} // namespace game
