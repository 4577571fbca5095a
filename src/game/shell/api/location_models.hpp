// Configuration rows of locations and missions. Rows are read once when the database is built and are
// read-only afterwards; the link members are filled by the database, in child-table order.
#pragma once

#include "app/configdb/db_collection.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

class IReward;
struct MissionModel;
class QuestModel;
struct StationModel;
struct StationGroupModel;
struct ItemModel;
struct UpgradeModel;

enum class LevelType { Campaign = 1, Bonus = 2 };

struct LocationModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return _id; }
    /// Always `Campaign`.
    LevelType GetLevelType() const { return LevelType::Campaign; }
    /// "[{id} {name term}]".
    std::string ToString() const;

    app::DbEntityId _id; // "Id"
    std::string DescriptionTerm;
    app::DbEntityId MissionToUnlock;
    std::string NameTerm;
    std::string UnlockTerm;
    std::string IconName;
    bool Visible = false;
    std::string SceneName;
    float PassiveIncomePeriodSec = 0;
    std::shared_ptr<IReward> PassiveIncome; ///< none: the location has no passive income
    int UnlockPassiveIncomeMissionNum = 0;

    std::vector<MissionModel*> Missions; ///< the position is the mission index
    std::vector<StationModel*> Stations;
    std::vector<StationGroupModel*> Groups;
    std::vector<ItemModel*> Items;
    std::vector<UpgradeModel*> Upgrades;
};

struct ItemCategoryCountModel {
    ItemCategoryCountModel() = default;
    ItemCategoryCountModel(const std::string& itemCategory, float itemCategoryCount);

    app::DbEntityId Category;
    float Count = 0; ///< order weight; 0 or below: never chosen
};

struct OrderSizeModel {
    OrderSizeModel() = default;
    OrderSizeModel(int orderSize, int orderSizeCount)
        : OrderSize(orderSize)
        , OrderSizeCount(orderSizeCount) {}

    int OrderSize = 0;
    int OrderSizeCount = 0;
};

struct HardCustomerConfig {
    int HardCustomerIndex = 0;
    float PercentPatience = 0;
    std::vector<app::DbEntityId> HardCustomersOrders;
};

struct MissionModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return _id; }

    app::DbEntityId _id; // "Id"
    app::DbEntityId LocationId;
    double TipAmount = 0;
    std::string NameTerm;
    std::string Description;
    std::string ViewId;
    int CustomersCapacity = 0;
    std::vector<app::DbEntityId> Requirements;
    std::vector<ItemCategoryCountModel> ItemsCategoryCount;
    std::vector<OrderSizeModel> OrderSizes;
    std::vector<std::vector<app::DbEntityId>> TutorialOrders;
    bool IsDifficult = false;
    bool InfinityRepeat = false;
    std::vector<HardCustomerConfig> HardCustomerConfigs;
    int CustomerArrivalInterval = 0;

    std::vector<QuestModel*> Quests; ///< the mission's goals, in table order
};

} // namespace game
