// Configuration rows of boosters and of the player's tuning, chests and their random parts, and the
// unlock conditions of stations and upgrades.
#pragma once

#include "app/configdb/db_collection.hpp"
#include "app/tableimport/import_class_fwd.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Localization;
}
namespace foundation {
class GlobalRandom;
}

namespace game {

class ChestReward;
class IPrice;
class IViewFilter;

enum class BoosterEffect {
    ResetCustomerTimers = 1,
    CloseAllOrders = 2,
    MovementSpeedUp = 3,
    AutoWatering = 4,
    MissionIncomeBoost = 5,
    InstantMissionTimers = 6
};
enum class BoosterUsage { BeforeMission = 1, Mission = 2 };

struct BoosterModel final : app::IDbEntity {
    static app::ImportClass<BoosterModel> DescribeImport();
    BoosterModel() = default;
    /// The import form: `permanent` holds only without a timeout; an amount text that does not parse
    /// gives 0 and logs "BoosterModel onLevelPurchaseAmount parse error {text}".
    BoosterModel(std::string id, std::string iconName, std::string iconBigName, BoosterUsage usage,
                 BoosterEffect effect, bool permanent, std::string nameTerm, std::string descTerm,
                 std::string_view purchaseAmount, double effectValue, float effectTimeout);

    app::DbEntityId Id() const override { return _id; }
    /// "{id}" plus " (permanent)" for a permanent booster.
    std::string ToString() const;

    app::DbEntityId _id; ///< also the resource id under which the stock is counted
    double _effectValue = 0;
    float _effectTimeout = 0; ///< 0 or below on a non-permanent booster: acts once
    std::string _iconName;
    std::string _iconBigName;
    BoosterUsage _usage = BoosterUsage{};
    BoosterEffect _effect = BoosterEffect{};
    bool _permanent = false;
    std::vector<std::shared_ptr<IViewFilter>> _viewFilters;
    std::string _nameTerm;
    std::string _descTerm;
    double _purchaseAmount = 0;
    std::shared_ptr<IPrice> _price;
};

/// The single row of player tuning.
struct PlayerModel final : app::IDbEntity {
    /// Scene units per second before any speed-up.
    static constexpr float MovementSpeed = 900;

    app::DbEntityId Id() const override { return app::DbEntityId::Single; }

    float Soft = 0;
    float Hard = 0;
    int LivesMax = 0;
    float LivesRestoreTimeSec = 0;
    float LivesMaxRestoreTimeSec = 0;
    int ActionsQueueSize = 0;
};

/// One random part of a chest: an amount between two values. The economy turns the amount into its
/// currency reward.
class ChestConditional {
public:
    ChestConditional() = default;
    ChestConditional(int min, int max)
        : _minValue(min)
        , _maxValue(max) {}
    virtual ~ChestConditional() = 0;

    bool IsSingleVariant() const { return _minValue == _maxValue; }
    /// The minimum when both are equal (nothing drawn), else min + (max − min) × a draw in [0, 1].
    double GetAmount(foundation::GlobalRandom& random) const;

    double _minValue = 0;
    double _maxValue = 0;
};

class HardChestConditional final : public ChestConditional {
public:
    using ChestConditional::ChestConditional;
};
class SoftChestConditional final : public ChestConditional {
public:
    using ChestConditional::ChestConditional;
};

/// A configured chest: its id and the random reward it holds.
struct ChestModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return _id; }

    app::DbEntityId _id;
    std::shared_ptr<ChestReward> _reward;
};

/// What an unlock condition reads of the game: the current mission index and the upgrades' states.
struct UnlockState {
    struct Upgrade {
        bool locked = false;
        std::optional<int> level; ///< none counts as 0
    };
    int currentMissionIndex = 0;
    /// The first upgrade entity for that id, or none.
    virtual std::optional<Upgrade> FindUpgrade(const app::DbEntityId& upgradeId) const = 0;

protected:
    ~UnlockState() = default;
};

class IUnlockCondition {
public:
    virtual ~IUnlockCondition() = default;
    virtual bool IsUnlocked(const UnlockState& state) const = 0;
    /// The upgrade shop's list text.
    virtual std::string ToStringShort(const engine::Localization& texts) const = 0;
    /// The upgrade shop's detail text.
    virtual std::string ToStringDetailed(const engine::Localization& texts) const = 0;
    virtual std::string ToString() const = 0;
};

/// Unlocked from the moment the player is on that (1-based) mission.
class MissionUnlockCondition final : public IUnlockCondition {
public:
    static app::ImportClass<MissionUnlockCondition> DescribeImport();
    MissionUnlockCondition() = default;
    explicit MissionUnlockCondition(int missionNumber)
        : _missionNumber(missionNumber) {}

    bool IsUnlocked(const UnlockState& state) const override;
    /// "Window/BriefingBeforeMission/Title" with the number.
    std::string ToStringShort(const engine::Localization& texts) const override;
    /// "Window/UpgradeStore/UnlockText" with the number.
    std::string ToStringDetailed(const engine::Localization& texts) const override;
    /// "Mission Number >= {number}".
    std::string ToString() const override;

    int _missionNumber = 0;
};

/// Unlocked when the upgrade exists, is not locked and has a level above 0.
class UpgradeUnlockCondition final : public IUnlockCondition {
public:
    static app::ImportClass<UpgradeUnlockCondition> DescribeImport();
    UpgradeUnlockCondition() = default;
    explicit UpgradeUnlockCondition(const std::string& upgradeId);

    bool IsUnlocked(const UnlockState& state) const override;
    /// No text of its own: logs "UpgradeUnlockCondition lacks short requirement description!" and
    /// returns `ToString()`.
    std::string ToStringShort(const engine::Localization& texts) const override;
    /// Likewise, with "detailed".
    std::string ToStringDetailed(const engine::Localization& texts) const override;
    /// "Upgrade unlocked {id}".
    std::string ToString() const override;

    app::DbEntityId _upgradeId;
};

/// True when there are no conditions or every one holds.
bool AllUnlocked(const std::vector<std::shared_ptr<IUnlockCondition>>& conditions, const UnlockState& state);

} // namespace game
