// Rewards that exist only inside a mission: the soft currency earned during the mission, and the three
// markers that say what completing a goal does to the mission. None of them raises a reward popup.
#pragma once

#include "app/tableimport/import_class_fwd.hpp"
#include "game/economy/api/finance_contracts.hpp"

#include <memory>
#include <string>

namespace game {

/// Money earned inside a mission; granting it adds to the mission's `CMissionSoftCurrency`.
class MissionSoftCurrencyReward final : public IReward,
                                        public IMultiplicable<MissionSoftCurrencyReward>,
                                        public IAddable,
                                        public IReplaceable,
                                        public INoNoticeReward {
public:
    static app::ImportClass<MissionSoftCurrencyReward> DescribeImport();
    static constexpr const char* DefaultViewID = "Currency_card_Soft";

    MissionSoftCurrencyReward() = default;
    explicit MissionSoftCurrencyReward(double amount, std::string viewId = {});

    /// "MissionSoftCurrencyReward {amount:0.00}".
    std::string ToString() const override;
    /// The view id, or `DefaultViewID` when it is empty.
    std::string ViewId() const override;
    double Amount() const { return amount; }
    /// A new reward of amount × factor with no view id of its own.
    std::shared_ptr<MissionSoftCurrencyReward> GetMultiplied(double factor) const override;
    /// The sum with another `MissionSoftCurrencyReward`, keeping this view id; any other kind (or none)
    /// is an `InvalidOperationException` "Types: '<a>' and '<b>' cannot be added up! ...".
    std::shared_ptr<IReward> GetAddition(const IReward* other) const override;
    /// Sets the amount in place.
    void Replace(double value) override { amount = value; }

    // Table members.
    double amount = 0;
    std::string viewId;
};

/// On a goal: the goal must be completed to win.
class MissionCompleteReward final : public IReward, public INoNoticeReward {
public:
    std::string ToString() const override { return "MissionCompleteReward"; }
};

/// On a goal: completing it fails the mission.
class MissionFailedReward final : public IReward, public INoNoticeReward {
public:
    std::string ToString() const override { return "MissionFailedReward"; }
};

/// On a goal: completing it ends the mission, won when every winning goal is done.
class MissionEndReward final : public IReward, public INoNoticeReward {
public:
    std::string ToString() const override { return "MissionEndReward"; }
};

} // namespace game
