// One run of the mission model builder: the configuration and game state it reads, and the records it
// makes on the way. Lives only inside `MissionRuntimeModelBuilder::Build`; nothing of it is kept.
#pragma once

#include "app/configdb/db_entity_id.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class GlobalRandom;
}
namespace runtime {
class TypeInfo;
}

namespace game {

class IActionModel;
class IActionRuntimeModel;
class IGameData;
class IReward;
class ItemProductionActionRuntimeModel;
class GroupRuntimeModel;
class ItemRuntimeModel;
class MissionRuntimeModel;
class StationRuntimeModel;
struct ItemModel;
struct ItemProductionActionModel;
struct LocationModel;
struct MissionHardOrdersRuntimeModel;
struct MissionItemsRandomModel;
struct MissionModel;
struct MissionTutorialOrdersModel;
struct StationModel;
struct UpgradeModel;
struct UpgradeParameterModel;

/// The registered name of an enumeration value, or its number when it has none.
std::string EnumValueName(const runtime::TypeInfo& type, std::int64_t value);

/// What the build reads of one upgrade entity of the game context.
struct UpgradeSnapshot {
    const UpgradeModel* Model = nullptr;
    int Level = 0;
    bool Locked = false;
};

struct MissionBuildInput {
    const IGameData* Data = nullptr;
    const LocationModel* Location = nullptr;
    const MissionModel* Mission = nullptr; ///< may be null; the build then fails at the stations
    /// Every upgrade entity, locked ones included, in the order of the game context's group.
    std::vector<UpgradeSnapshot> Upgrades;
    /// The unlocked stations of the location, in location order.
    std::vector<const StationModel*> Stations;
    int MaxOrderRandCustomer = 0;
    foundation::GlobalRandom* Random = nullptr;
};

class MissionBuild {
public:
    explicit MissionBuild(MissionBuildInput input);
    ~MissionBuild();

    std::shared_ptr<MissionRuntimeModel> Run(const std::vector<std::string>& useBoosters);

private:
    /// The state of converting the actions of one station into presets.
    struct ActionBuildCtx {
        int Priority = 1;
        const StationModel* Station = nullptr;
        const std::vector<std::shared_ptr<ItemRuntimeModel>>* Items = nullptr;
        const IActionModel* Action = nullptr;
    };
    const MissionModel& Mission() const;
    const UpgradeSnapshot* FindUpgrade(const app::DbEntityId& id) const;

    std::shared_ptr<ItemRuntimeModel> GenerateItem(const ItemModel& item) const;
    std::shared_ptr<StationRuntimeModel> GenerateStation(const StationModel& station);
    std::vector<std::shared_ptr<GroupRuntimeModel>> GenerateGroups() const;
    void PatchStationRuntimeData();
    void PatchItemProduction(const std::vector<StationRuntimeModel*>& stations,
                             const UpgradeParameterModel& parameter) const;
    void RecursiveCalcReward(const ItemModel& item, ItemRuntimeModel& runtime) const;
    double FindStationPriceForItem(const app::DbEntityId& itemId) const;
    void PatchItemRuntimeData(ItemRuntimeModel& item) const;
    std::shared_ptr<MissionItemsRandomModel>
    CalculateRandomData(const std::vector<std::shared_ptr<ItemRuntimeModel>>& missionItems) const;
    std::shared_ptr<MissionHardOrdersRuntimeModel> CalculateHardOrdersData() const;
    std::shared_ptr<MissionTutorialOrdersModel> CreateTutorialOrdersData() const;

    // Order presets of one station.
    std::vector<std::shared_ptr<IActionRuntimeModel>> GenerateOrders(const StationModel& station,
                                                                     std::optional<float>& timeout);
    void ConvertActionMultiple(ActionBuildCtx& ctx, std::vector<std::shared_ptr<IActionRuntimeModel>>& out);
    void ConvertProduction(ActionBuildCtx& ctx, const ItemProductionActionModel& action,
                           std::vector<std::shared_ptr<IActionRuntimeModel>>& out);
    std::shared_ptr<ItemProductionActionRuntimeModel>
    GenerateSingleProduction(ActionBuildCtx& ctx, const ItemProductionActionModel& action,
                             const ItemModel* input, const ItemModel& output);
    /// This build's own copy of the action's production reward, shared by every preset made from it.
    std::shared_ptr<IReward> RewardOf(const ItemProductionActionModel& action);

    const ItemRuntimeModel* ItemById(const app::DbEntityId& id) const;
    const ItemRuntimeModel& RequireItem(const app::DbEntityId& id) const;

    MissionBuildInput _in;
    std::vector<std::shared_ptr<ItemRuntimeModel>> _allItems;
    std::vector<std::shared_ptr<StationRuntimeModel>> _stations;
    std::map<const ItemProductionActionModel*, std::shared_ptr<IReward>> _rewards; // lookup only
};

} // namespace game
