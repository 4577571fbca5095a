// Configuration rows of a location's field: station groups and stations with their actions, items and
// item categories, and upgrades with their levels. Read-only once the database is built.
#pragma once

#include "app/configdb/db_collection.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

class IPrice;
class IReward;
class IUnlockCondition;
struct UpgradeModel;
struct ItemModel;

enum class FactoryType { Item = 1, Category = 2, Special = 3 };
enum class UpgradeActionName { ItemProduction = 1 };
enum class UpgradePropertyName { Timeout = 1, ProductionPrice = 2, ProductionTime = 3, SplitProduction = 4 };
/// The property's member name ("Timeout" ...); null for a value without one.
const char* PropertyName(UpgradePropertyName property);

/// The entry for `level` (1-based) of per-level sprite names, clamped into the list: level 0 or below
/// gives the first, a level past the end the last. An empty list is an `ArgumentOutOfRangeException`.
const std::string& LevelViewOf(const std::vector<std::string>& views, int level);

// Station actions -------------------------------------------------------------------------------------

class IActionModel {
public:
    virtual ~IActionModel() = default;
};

class ITimeoutActionModel : public IActionModel {
public:
    virtual float Timeout() const = 0;
};

struct CounterActionModel final : ITimeoutActionModel {
    float Timeout() const override { return _timeout; }
    bool _destroyItems = false;
    float _timeout = 0; ///< a customer's patience
    float _cooldown = 0;
    float _extraTime = 0; ///< patience added per delivered item, capped at the full patience
};

struct ItemProductionActionModel final : ITimeoutActionModel {
    float Timeout() const override { return _timeout; }
    std::shared_ptr<IReward> _productionReward;
    float _productionTime = 0;
    float _timeout = 0;
    bool _waitForResult = false;
    bool _destroyItems = false;
    float _expirationTimer = 0;
    bool _consistentResult = false;
};

struct PlantsScrappingActionModel final : IActionModel {
    float _productionTime = 0;
    bool _waitForResult = false;
    bool _destroyItems = false;
    float _plantsGrowTimer = 0;
};

struct PlantsWateringActionModel final : IActionModel {
    float _productionTime = 0;
    bool _waitForResult = false;
    bool _destroyItems = false;
};

struct TrashCanActionModel final : IActionModel {
    bool _waitForResult = false;
    bool _destroyItems = false;
};

struct TrayActionModel final : IActionModel {
    bool _waitForResult = false;
    bool _destroyItems = false;
};

// Rows ------------------------------------------------------------------------------------------------

struct StationGroupModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return _id; }
    int MaxViewLevel() const { return static_cast<int>(_upgradeViews.size()); }
    const std::string& GetLevelView(int level) const { return LevelViewOf(_upgradeViews, level); }
    /// The timeout of the first timed action above 0; 0 when none.
    float StationTimeout() const;
    /// "{id} {location id}".
    std::string ToString() const;

    app::DbEntityId _id; // "Id"
    app::DbEntityId LocationId;
    std::vector<std::shared_ptr<IActionModel>> Actions;
    int ItemCapacity = 0;
    app::DbEntityId UpgradeViewRef;
    std::vector<std::string> _upgradeViews;

    std::vector<UpgradeModel*> Upgrades;
};

struct StationModel final : app::IDbEntity {
    struct ExtraVisual {
        ExtraVisual() = default;
        ExtraVisual(std::string key, app::DbEntityId upgradeId, std::vector<std::string> views)
            : _key(std::move(key))
            , _upgradeId(std::move(upgradeId))
            , _views(std::move(views)) {}
        int MaxViewLevel() const { return static_cast<int>(_views.size()); }
        const std::string& GetLevelView(int level) const { return LevelViewOf(_views, level); }

        std::string _key; ///< a plant or indicator state name
        app::DbEntityId _upgradeId;
        std::vector<std::string> _views;
    };

    app::DbEntityId Id() const override { return _id; }
    const app::DbEntityId& LocationId() const { return _locationId; }
    /// "{id} {location id}".
    std::string ToString() const;

    app::DbEntityId _id;
    app::DbEntityId _locationId;
    app::DbEntityId _groupId;
    FactoryType _factoryType = FactoryType{};
    app::DbEntityId _inputId;
    app::DbEntityId _outputId;
    int _colorSplitHash = 0;
    app::DbEntityId _expiredItem;
    app::DbEntityId _upgradeViewRef;
    std::vector<std::string> _upgradeViews;
    std::vector<std::shared_ptr<IUnlockCondition>> _unlockConditions; ///< empty: always unlocked
    std::vector<ExtraVisual> _extraVisuals;

    StationGroupModel* Group = nullptr;
};

struct ItemCategoryModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return _id; }
    std::string ToString() const { return _id.ToString(); }

    app::DbEntityId _id;
    std::vector<ItemModel*> Items;
};

struct ItemModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return _id; }
    const app::DbEntityId& LocationId() const { return _locationId; }
    const app::DbEntityId& ItemCategoryId() const { return _itemCategoryId; }
    int MaxViewLevel() const { return static_cast<int>(_upgradeViews.size()); }
    const std::string& GetLevelView(int level) const { return LevelViewOf(_upgradeViews, level); }
    /// "{id} {location id}".
    std::string ToString() const;

    app::DbEntityId _id;
    app::DbEntityId _locationId;
    app::DbEntityId _itemCategoryId;
    app::DbEntityId _parentItemId; ///< empty for a raw item
    app::DbEntityId _upgradeViewRef;
    bool _canOrder = false;
    int _colorSplitHash = 0;
    std::string _prefabName;
    std::vector<std::string> _upgradeViews;
    std::vector<app::DbEntityId> _contentItemIds;
    int _visualUnlockUpgradeLevel = 0; ///< 0 or below: no gate
    app::DbEntityId _visualUnlockUpgradeRef;
};

struct UpgradeParameterModel {
    UpgradeParameterModel() = default;
    UpgradeParameterModel(UpgradeActionName action, UpgradePropertyName propertyName, double value)
        : _action(action)
        , _propertyName(propertyName)
        , _value(value) {}
    /// "{action}.{property} -> {value:0.00}", with the enumeration names.
    std::string ToString() const;

    UpgradeActionName _action = UpgradeActionName{};
    UpgradePropertyName _propertyName = UpgradePropertyName{};
    double _value = 0;
};

struct UpgradeLevelModel {
    /// "{level}: {prices joined by ","}/{parameters joined by ","}".
    std::string ToString() const;

    int _level = 0;
    double _deliveryTime = 0; ///< 0 or below: granted at once
    std::vector<std::shared_ptr<IPrice>> _prices;
    bool _isGroupSplit = false;
    bool _isViewSplit = false;
    std::vector<UpgradeParameterModel> _parameters;
    std::string _viewId;
    std::string _icon;
};

struct UpgradeModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return _id; }
    const app::DbEntityId& LocationId() const { return _locationId; }
    const app::DbEntityId& GroupId() const { return _groupId; }
    int MaxLevel() const { return static_cast<int>(_levels.size()); }
    /// The level at index level − 1, clamped (level 0 gives the first); no levels is an
    /// `ArgumentOutOfRangeException`.
    const UpgradeLevelModel& GetLevel(int level) const;
    bool IsGroupSplitPresent() const;
    bool IsViewSplitPresent() const;
    /// "{id} {location id}".
    std::string ToString() const;

    app::DbEntityId _id;
    app::DbEntityId _locationId;
    std::vector<UpgradeLevelModel> _levels;
    app::DbEntityId _groupId;
    std::string _nameTerm;
    std::string _descTerm;
    std::vector<std::shared_ptr<IUnlockCondition>> _unlockConditions;
    /// Marked as computed, but nothing fills it: always 0, so stable sorts keep table order.
    int Order = 0;
};

} // namespace game
