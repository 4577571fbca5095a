// Everything one mission plays with, built by the location's mission model builder when a mission is
// entered and dropped when it is left: its stations with their order presets, item kinds, station groups,
// goals, settings, order randomness, scripted tutorial orders and hard orders. Mission rules read it only
// through the mission data (mission_data.hpp); nothing of it is saved. Also the two contracts through
// which the mission states reach the mission: the model builder and the mission controller.
#pragma once

#include "app/configdb/db_collection.hpp"
#include "runtime/event.hpp"
#include "runtime/ordered_map.hpp"
#include "runtime/tasks/task.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class IActionRuntimeModel;
class IQuasiRandom;
class IQuest;
class IReward;
class QuasiRandomHalton;
struct BoosterModel;

/// One station placed in this mission.
class StationRuntimeModel final : public app::IDbEntity {
public:
    StationRuntimeModel(app::DbEntityId id, std::vector<std::shared_ptr<IActionRuntimeModel>> orderPresets,
                        std::optional<float> timeout, app::DbEntityId groupId, int itemCapacity,
                        std::shared_ptr<IReward> productPrice, std::optional<app::DbEntityId> baseId);

    /// The station's configuration id, also carried by its scene views.
    app::DbEntityId Id() const override { return _id; }
    /// The station's actions in configuration order; each becomes one action entity.
    const std::vector<std::shared_ptr<IActionRuntimeModel>>& OrderPresets() const { return _orderPresets; }
    /// The timeout of the station's first timed action (a counter's: the customer's patience).
    const std::optional<float>& Timeout() const { return _timeout; }
    void PatchTimeout(std::optional<float> value) { _timeout = value; }
    /// The group the station belongs to.
    const app::DbEntityId& GroupId() const { return _groupId; }
    int ItemCapacity() const { return _itemCapacity; }
    /// The result reward of the station's first production preset.
    const std::shared_ptr<IReward>& ProductPrice() const { return _productPrice; }
    /// The configured group the station came from, before an upgrade split it.
    const std::optional<app::DbEntityId>& BaseId() const { return _baseId; }
    /// "[{id} {group id}]".
    std::string ToString() const;

private:
    app::DbEntityId _id;
    std::vector<std::shared_ptr<IActionRuntimeModel>> _orderPresets;
    std::optional<float> _timeout;
    app::DbEntityId _groupId;
    int _itemCapacity;
    std::shared_ptr<IReward> _productPrice;
    std::optional<app::DbEntityId> _baseId;
};

/// One group of stations: a customer counter, or a production or plant group. Immutable.
class GroupRuntimeModel final : public app::IDbEntity {
public:
    GroupRuntimeModel(app::DbEntityId id, std::optional<float> timeout, std::optional<float> secondaryTimer,
                      std::optional<app::DbEntityId> baseId);

    app::DbEntityId Id() const override { return _id; }
    /// When present the group runs a timeout timer of this length, again after every reset.
    const std::optional<float>& Timeout() const { return _timeout; }
    /// A counter's delay between becoming free and its next customer; none: the client default.
    const std::optional<float>& SecondaryTimer() const { return _secondaryTimer; }
    /// The configured group id (a helper character is matched by it).
    const std::optional<app::DbEntityId>& BaseId() const { return _baseId; }
    std::string ToString() const { return _id.ToString(); }

private:
    app::DbEntityId _id;
    std::optional<float> _timeout;
    std::optional<float> _secondaryTimer;
    std::optional<app::DbEntityId> _baseId;
};

/// One item kind of this mission. Mission rules compare kinds by address: the rows stay where they are
/// for as long as the mission's model lives.
class ItemRuntimeModel final : public app::IDbEntity {
public:
    ItemRuntimeModel(app::DbEntityId id, bool canOrder, double orderWeight, app::DbEntityId categoryId,
                     std::vector<app::DbEntityId> contentItemIds, std::string viewAssetName);

    app::DbEntityId Id() const override { return _id; }
    /// Customers may order it.
    bool CanOrder() const { return _canOrder; }
    /// What a customer pays for one; none when the computed amount is 0.
    const std::shared_ptr<IReward>& SellingPrice() const { return _sellingPrice; }
    void SellingPrice(std::shared_ptr<IReward> price) { _sellingPrice = std::move(price); }
    double OrderWeight() const { return _orderWeight; }
    const app::DbEntityId& CategoryId() const { return _categoryId; }
    /// The key of the item's view template in the "Persistent" assets.
    const std::string& ViewAssetName() const { return _viewAssetName; }
    bool VisualsUnlocked() const { return _visualsUnlocked; }
    void SetVisualsUnlocked(bool value) { _visualsUnlocked = value; }
    /// The items shown inside this one, filled from the content ids when the mission data is built.
    const std::vector<ItemRuntimeModel*>& ModelContentItems() const { return _modelContentItems; }
    const std::vector<app::DbEntityId>& ContentItemIds() const { return _contentItemIds; }
    /// The picture of the item's current look, used when it is drawn inside another item.
    const std::string& View() const { return _view; }
    void SetView(std::string view) { _view = std::move(view); }
    /// The items this one is made from, nearest first.
    const std::vector<app::DbEntityId>& ProductionHierarchy() const { return _productionHierarchy; }
    void SetProductionHierarchy(std::vector<app::DbEntityId> ids) { _productionHierarchy = std::move(ids); }
    /// "[{id} canOrder={can order} price={price} weight={weight}]".
    std::string ToString() const;

    // Registered members.
    app::DbEntityId _id;
    std::vector<app::DbEntityId> _contentItemIds;
    std::vector<ItemRuntimeModel*> _modelContentItems;

private:
    bool _canOrder;
    double _orderWeight;
    app::DbEntityId _categoryId;
    std::string _viewAssetName;
    std::shared_ptr<IReward> _sellingPrice;
    bool _visualsUnlocked = false;
    std::string _view;
    std::vector<app::DbEntityId> _productionHierarchy;
};

/// The mission's settings.
struct MissionConfigModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return app::DbEntityId::Single; }

    /// How many counters may hold a customer at the same time.
    int CustomersCapacity = 0;
    /// The boosters chosen before the mission, each used once when the mission's logic starts.
    std::vector<const BoosterModel*> UseBoosters;
};

/// The state of the order randomness; the order generator consumes it, so one instance serves one
/// mission.
struct MissionItemsRandomModel final : app::IDbEntity {
    MissionItemsRandomModel();
    ~MissionItemsRandomModel() override;
    app::DbEntityId Id() const override { return app::DbEntityId::Single; }

    /// The orderable items of each category.
    runtime::OrderedMap<app::DbEntityId, std::vector<const ItemRuntimeModel*>> ItemsByCategory;
    /// The categories to draw from.
    std::vector<app::DbEntityId> CategoriesList;
    std::unique_ptr<IQuasiRandom> CategoryQuasiRandom;
    /// Draws an item inside the drawn category for the free part of an order.
    std::unique_ptr<IQuasiRandom> InsideCategoryQuasiRandom;
    /// One sequence per category for the fixed part of an order.
    runtime::OrderedMap<app::DbEntityId, std::unique_ptr<QuasiRandomHalton>> ItemPerCategoryRandom;
    /// How many more items of each category must still appear in orders.
    runtime::OrderedMap<app::DbEntityId, float> CategoryFixedCount;
    /// Order size to the number of orders of that size still to come, in configuration order.
    std::vector<std::pair<int, int>> CustomerOrderFixedSize;
    std::unique_ptr<IQuasiRandom> OrderSizeQuasiRandom;
    /// Each category's configured count limited to 0..1.
    runtime::OrderedMap<app::DbEntityId, float> CategoryRandomWeights;
};

/// Scripted orders in the sequence of the mission's customers.
struct MissionTutorialOrdersModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return app::DbEntityId::Single; }
    std::vector<std::vector<const ItemRuntimeModel*>> Orders;
};

/// One hard customer.
struct HardOrderRunTimeModel {
    /// The value of the order counter at which this order is given.
    int HardCustomerIndex = 0;
    /// The share of the normal patience.
    float PercentPatience = 1;
    std::vector<const ItemRuntimeModel*> Items;
};

struct MissionHardOrdersRuntimeModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return app::DbEntityId::Single; }
    std::vector<HardOrderRunTimeModel> Orders;
};

class MissionRuntimeModel {
public:
    /// A model without tables, for code that only passes a model on.
    MissionRuntimeModel() = default;
    /// Wraps each single object in a one-row table. No tutorial orders (null) make that table empty,
    /// so readers see the row as absent.
    MissionRuntimeModel(std::vector<std::shared_ptr<StationRuntimeModel>> stations,
                        std::vector<std::shared_ptr<ItemRuntimeModel>> items,
                        std::vector<std::shared_ptr<GroupRuntimeModel>> groups,
                        std::vector<std::shared_ptr<IQuest>> quests,
                        std::shared_ptr<MissionConfigModel> settings,
                        std::shared_ptr<MissionItemsRandomModel> itemsRandom,
                        std::shared_ptr<MissionTutorialOrdersModel> tutorialOrders,
                        std::shared_ptr<MissionHardOrdersRuntimeModel> hardOrders);

    /// Stations, items, groups, goals, settings, randomness, tutorial orders, hard orders (none for a
    /// default-made model).
    const std::vector<std::shared_ptr<app::IDbCollection>>& Collections() const { return _collections; }

private:
    std::vector<std::shared_ptr<app::IDbCollection>> _collections;
};

class IMissionRuntimeModelBuilder {
public:
    virtual ~IMissionRuntimeModelBuilder() = default;
    virtual std::shared_ptr<MissionRuntimeModel> Build(std::vector<std::string> useBoosters) = 0;
};

/// The mission's lifecycle: entering, leaving, and the four ways a mission ends or goes on. A mission
/// finishes once: the first complete or fail wins, later ones do nothing.
class IPlayMissionController {
public:
    virtual ~IPlayMissionController() = default;
    /// True from the close of the goals briefing until the mission is left.
    virtual bool IsStarted() const = 0;
    /// Raised each time `IsStarted` changes.
    virtual runtime::Event<>& StartedChanged() = 0;
    /// Completes when the counters have opened.
    virtual runtime::Task<> OnEnterMissionAsync(std::shared_ptr<MissionRuntimeModel> model) = 0;
    virtual runtime::Task<> OnExitMissionAsync() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual runtime::Task<> FailMissionAsync() = 0;
    virtual runtime::Task<> CompleteMissionAsync() = 0;
    virtual runtime::Task<> PaidMissionContinuationAsync() = 0;
    virtual runtime::Task<> VideoMissionContinuationAsync() = 0;
};

} // namespace game
