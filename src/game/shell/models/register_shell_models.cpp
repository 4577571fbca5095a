/*
 * Describes the shell's configuration types to the type registry, so that generic code can reach
 * their members by string key. Small helpers wrap the registry's builder: one adds members and
 * table references, one marks a type as a table row and one registers an interface with its JSON
 * converter. The functions in the unnamed namespace each cover one area and feed the same module
 * builder; `RegisterShellModelTypes` runs them in turn. The finance interfaces have an entry point
 * of their own, which it does not call.
 */
#include "app/configdb/db_marks.hpp"
#include "foundation/json/abstract_converter.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission/api/register_mission_types.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/shell_model_types.hpp"
#include "game/shell/api/station_models.hpp"
#include "runtime/json/converter.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {
namespace {

using app::DataMember;
using app::DbReference;
using app::ForeignKey;

// Chaining wrapper over a class builder that puts the `DataMember` mark on each member it adds.
// The steps return a reference to this object, so a chain on a temporary is valid only until the
// end of its statement; to go on using it, give the object a name first, as the action
// registrations do.
template <typename T>
class Rows {
public:
    explicit Rows(runtime::ClassBuilder<T> builder)
        : _b(std::move(builder)) {}
    /// A table member under its key.
    template <typename M>
    Rows& Data(std::string key, M T::* field) {
        // The key does not depend on the C++ name: `LocationModel::_id` goes under "Id",
        // `StationModel::_id` under "_id". Renaming the member leaves the key alone, while editing
        // the string changes the key that the data has to use.
        _b.Field(std::move(key), field).template With<DataMember>();
        return *this;
    }
    /// A table member naming a row of `Parent`.
    template <typename Parent, typename M>
    Rows& Key(std::string key, M T::* field) {
        // Sets two marks: the usual data mark and a foreign key that records the parent through
        // `typeid`. The parent must be a complete type here, so a forward declaration is not
        // enough.
        _b.Field(std::move(key), field).template With<DataMember>().template With<ForeignKey>(typeid(Parent));
        return *this;
    }
    // A reference is an attribute of the class itself, not a field, so it adds no data key to the
    // row.
    Rows& Ref(DbReference reference) {
        _b.template Attr<DbReference>(std::move(reference));
        return *this;
    }
    // Way out to the raw builder for steps this wrapper lacks, such as `Implements` or `Attr`. It
    // returns the stored builder by reference, so those steps and later `Data` calls describe the
    // same class.
    runtime::ClassBuilder<T>& Builder() { return _b; }

private:
    runtime::ClassBuilder<T> _b;
};

// Starts a table row: the class gets the `IDbEntity` interface before any member is added. Value
// types such as `OrderSizeModel` use `Rows` directly and so do not get it.
template <typename T>
Rows<T> Entity(runtime::ModuleBuilder& m, std::string name) {
    auto b = m.Class<T>(std::move(name));
    b.template Implements<app::IDbEntity>();
    return Rows<T>(std::move(b));
}

// The converter is made for the same `T` that it is attached to. A member typed as an interface
// cannot be built as that type, so its JSON has to go through a converter for abstract types.
template <typename T>
void Envelope(runtime::ModuleBuilder& m, std::string name) {
    m.Interface<T>(std::move(name))
        .template Attr<runtime::json::JsonConverterAttribute>(
            std::make_shared<foundation::DefaultAbstractConverter<T>>());
}

// Ties each enumerator to its text. The registry knows just the values listed, so an enumerator
// added to a C++ enum needs a line here too. The text is a separate literal and does not follow a
// rename.
void RegisterEnums(runtime::ModuleBuilder& m) {
    m.Enum<LevelType>("Game.Configs.Locations.LevelType")
        .Value("Campaign", LevelType::Campaign)
        .Value("Bonus", LevelType::Bonus);
    m.Enum<FactoryType>("Game.Configs.Stations.FactoryType")
        .Value("Item", FactoryType::Item)
        .Value("Category", FactoryType::Category)
        .Value("Special", FactoryType::Special);
    m.Enum<UpgradeActionName>("Game.Configs.Upgrades.UpgradeActionName")
        .Value("ItemProduction", UpgradeActionName::ItemProduction);
    m.Enum<UpgradePropertyName>("Game.Configs.Upgrades.UpgradePropertyName")
        .Value("Timeout", UpgradePropertyName::Timeout)
        .Value("ProductionPrice", UpgradePropertyName::ProductionPrice)
        .Value("ProductionTime", UpgradePropertyName::ProductionTime)
        .Value("SplitProduction", UpgradePropertyName::SplitProduction);
    m.Enum<BoosterEffect>("Game.Configs.Boosters.BoosterEffect")
        .Value("ResetCustomerTimers", BoosterEffect::ResetCustomerTimers)
        .Value("CloseAllOrders", BoosterEffect::CloseAllOrders)
        .Value("MovementSpeedUp", BoosterEffect::MovementSpeedUp)
        .Value("AutoWatering", BoosterEffect::AutoWatering)
        .Value("MissionIncomeBoost", BoosterEffect::MissionIncomeBoost)
        .Value("InstantMissionTimers", BoosterEffect::InstantMissionTimers);
    m.Enum<BoosterUsage>("Game.Configs.Boosters.BoosterUsage")
        .Value("BeforeMission", BoosterUsage::BeforeMission)
        .Value("Mission", BoosterUsage::Mission);
}

// The interfaces come first, then the classes. No members are registered on the interfaces, so a
// key that all the classes share, such as `_destroyItems`, is repeated in each of them.
void RegisterActions(runtime::ModuleBuilder& m) {
    Envelope<IActionModel>(m, "Game.Configs.Actions.IActionModel");
    // Extends `IActionModel`, so a class that names this interface need not name the other. The
    // two that do, `CounterActionModel` and `ItemProductionActionModel`, are also the ones with a
    // `_timeout` key.
    m.Interface<ITimeoutActionModel>("Game.Configs.Actions.ITimeoutActionModel").Implements<IActionModel>();
    {
        // The object has a name because the interface is added through `Builder()`, which leaves
        // the `Rows` chain; the members are then added from the same object.
        Rows<CounterActionModel> r(m.Class<CounterActionModel>("Game.Configs.Actions.CounterActionModel"));
        r.Builder().Implements<ITimeoutActionModel>();
        r.Data("_destroyItems", &CounterActionModel::_destroyItems)
            .Data("_timeout", &CounterActionModel::_timeout)
            .Data("_cooldown", &CounterActionModel::_cooldown)
            .Data("_extraTime", &CounterActionModel::_extraTime);
    }
    {
        using A = ItemProductionActionModel;
        Rows<A> r(m.Class<A>("Game.Configs.Actions.ItemProductionActionModel"));
        r.Builder().Implements<ITimeoutActionModel>();
        r.Data("_productionReward", &A::_productionReward)
            .Data("_productionTime", &A::_productionTime)
            .Data("_timeout", &A::_timeout)
            .Data("_waitForResult", &A::_waitForResult)
            .Data("_destroyItems", &A::_destroyItems)
            .Data("_expirationTimer", &A::_expirationTimer)
            .Data("_consistentResult", &A::_consistentResult);
    }
    {
        using A = PlantsScrappingActionModel;
        // Implements `IActionModel` directly: it has a `_productionTime` but no `_timeout`, so it
        // is not a timeout action.
        Rows<A> r(m.Class<A>("Game.Configs.Actions.PlantsScrappingActionModel"));
        r.Builder().Implements<IActionModel>();
        r.Data("_productionTime", &A::_productionTime)
            .Data("_waitForResult", &A::_waitForResult)
            .Data("_destroyItems", &A::_destroyItems)
            .Data("_plantsGrowTimer", &A::_plantsGrowTimer);
    }
    {
        using A = PlantsWateringActionModel;
        Rows<A> r(m.Class<A>("Game.Configs.Actions.PlantsWateringActionModel"));
        r.Builder().Implements<IActionModel>();
        r.Data("_productionTime", &A::_productionTime)
            .Data("_waitForResult", &A::_waitForResult)
            .Data("_destroyItems", &A::_destroyItems);
    }
    {
        // Registers the same two keys as `TrayActionModel`, so only the type tells the two actions
        // apart.
        Rows<TrashCanActionModel> r(m.Class<TrashCanActionModel>("Game.Configs.Actions.TrashCanActionModel"));
        r.Builder().Implements<IActionModel>();
        r.Data("_waitForResult", &TrashCanActionModel::_waitForResult)
            .Data("_destroyItems", &TrashCanActionModel::_destroyItems);
    }
    {
        Rows<TrayActionModel> r(m.Class<TrayActionModel>("Game.Configs.Actions.TrayActionModel"));
        r.Builder().Implements<IActionModel>();
        r.Data("_waitForResult", &TrayActionModel::_waitForResult)
            .Data("_destroyItems", &TrayActionModel::_destroyItems);
    }
}

// Conditions share an interface and chests share a base class, so the two families get their
// converters in different ways.
void RegisterConditionsAndChests(runtime::ModuleBuilder& m) {
    Envelope<IUnlockCondition>(m, "Game.Configs.Conditions.IUnlockCondition");
    {
        Rows<MissionUnlockCondition> r(
            m.Class<MissionUnlockCondition>("Game.Configs.Conditions.MissionUnlockCondition"));
        r.Builder().Implements<IUnlockCondition>();
        r.Data("_missionNumber", &MissionUnlockCondition::_missionNumber);
    }
    {
        // The upgrade id is plain data, not a foreign key. It is resolved when `IsUnlocked` looks
        // the upgrade up in the state it is given.
        Rows<UpgradeUnlockCondition> r(
            m.Class<UpgradeUnlockCondition>("Game.Configs.Conditions.UpgradeUnlockCondition"));
        r.Builder().Implements<IUnlockCondition>();
        r.Data("_upgradeId", &UpgradeUnlockCondition::_upgradeId);
    }
    {
        // `Envelope` would register an interface, but this is a class with data of its own, so the
        // converter is attached by hand.
        Rows<ChestConditional> r(m.Class<ChestConditional>("Game.Configs.Chests.ChestConditional"));
        r.Builder().Attr<runtime::json::JsonConverterAttribute>(
            std::make_shared<foundation::DefaultAbstractConverter<ChestConditional>>());
        r.Data("_minValue", &ChestConditional::_minValue).Data("_maxValue", &ChestConditional::_maxValue);
    }
    // Hard and soft chests register no members here: the bounds sit once on the base, and the two
    // differ by type alone.
    m.Class<HardChestConditional>("Game.Configs.Chests.HardChestConditional").Base<ChestConditional>();
    m.Class<SoftChestConditional>("Game.Configs.Chests.SoftChestConditional").Base<ChestConditional>();
    Entity<ChestModel>(m, "Game.Configs.Chests.ChestModel")
        .Data("_id", &ChestModel::_id)
        .Data("_reward", &ChestModel::_reward);
}

// The triggers form three levels: the interface with the converter, `ValueMissionTrigger` as
// common base, and the concrete triggers, which reach the interface through that base.
void RegisterTriggers(runtime::ModuleBuilder& m) {
    Envelope<IEcsTrigger>(m, "Game.Mission.EcsTriggers.IEcsTrigger");
    m.Class<ValueMissionTrigger>("Game.Mission.EcsTriggers.ValueMissionTrigger").Implements<IEcsTrigger>();
    // `T` appears in no parameter and cannot be deduced, so each call below has to spell out
    // `operator()<T>`. The name is added to a fixed prefix: "TimeLimitTrigger" becomes
    // "Game.Mission.EcsTriggers.TimeLimitTrigger".
    const auto trigger = [&]<typename T>(std::string name) {
        m.Class<T>("Game.Mission.EcsTriggers." + name).template Base<ValueMissionTrigger>();
    };
    trigger.operator()<CategoryServedTrigger>("CategoryServedTrigger");
    trigger.operator()<CustomersAbandonedTrigger>("CustomersAbandonedTrigger");
    trigger.operator()<CustomersLimitTrigger>("CustomersLimitTrigger");
    trigger.operator()<CustomersServedTrigger>("CustomersServedTrigger");
    trigger.operator()<EarnedSoftTrigger>("EarnedSoftTrigger");
    trigger.operator()<ItemsDiscardedTrigger>("ItemsDiscardedTrigger");
    trigger.operator()<PerfectServiceTrigger>("PerfectServiceTrigger");
    trigger.operator()<ProductionSpoiledTrigger>("ProductionSpoiledTrigger");
    trigger.operator()<ServiceScoreTrigger>("ServiceScoreTrigger");
    trigger.operator()<TimeLimitTrigger>("TimeLimitTrigger");
}

// The three value types at the top have neither an id nor the `IDbEntity` interface; they are
// values held inside other rows. Locations and missions are rows.
void RegisterLocations(runtime::ModuleBuilder& m) {
    Rows<ItemCategoryCountModel>(
        m.Class<ItemCategoryCountModel>("Game.Configs.Locations.ItemCategoryCountModel"))
        .Data("Category", &ItemCategoryCountModel::Category)
        .Data("Count", &ItemCategoryCountModel::Count);
    Rows<OrderSizeModel>(m.Class<OrderSizeModel>("Game.Configs.Locations.OrderSizeModel"))
        .Data("OrderSize", &OrderSizeModel::OrderSize)
        .Data("OrderSizeCount", &OrderSizeModel::OrderSizeCount);
    Rows<HardCustomerConfig>(m.Class<HardCustomerConfig>("Game.Configs.Locations.HardCustomerConfig"))
        .Data("HardCustomerIndex", &HardCustomerConfig::HardCustomerIndex)
        .Data("PercentPatience", &HardCustomerConfig::PercentPatience)
        .Data("HardCustomersOrders", &HardCustomerConfig::HardCustomersOrders);

    using L = LocationModel;
    // The references lead down to the location's tables. The way back is the `Key<LocationModel>`
    // that missions, station groups, stations, items and upgrades each register on their own row.
    Entity<L>(m, "Game.Configs.Locations.LocationModel")
        .Data("Id", &L::_id)
        .Data("DescriptionTerm", &L::DescriptionTerm)
        .Data("MissionToUnlock", &L::MissionToUnlock)
        .Data("NameTerm", &L::NameTerm)
        .Data("UnlockTerm", &L::UnlockTerm)
        .Data("IconName", &L::IconName)
        .Data("Visible", &L::Visible)
        .Data("SceneName", &L::SceneName)
        .Data("PassiveIncomePeriodSec", &L::PassiveIncomePeriodSec)
        .Data("PassiveIncome", &L::PassiveIncome)
        .Data("UnlockPassiveIncomeMissionNum", &L::UnlockPassiveIncomeMissionNum)
        .Ref(DbReference::Table("Missions", &L::Missions))
        .Ref(DbReference::Table("Stations", &L::Stations))
        .Ref(DbReference::Table("Groups", &L::Groups))
        .Ref(DbReference::Table("Items", &L::Items))
        .Ref(DbReference::Table("Upgrades", &L::Upgrades));

    using M = MissionModel;
    // Stands between two tables: `LocationId` points up to the location, and the reference at the
    // end leads down to the quests.
    Entity<M>(m, "Game.Configs.Locations.MissionModel")
        .Data("Id", &M::_id)
        .Key<LocationModel>("LocationId", &M::LocationId)
        .Data("TipAmount", &M::TipAmount)
        .Data("NameTerm", &M::NameTerm)
        .Data("Description", &M::Description)
        .Data("ViewId", &M::ViewId)
        .Data("CustomersCapacity", &M::CustomersCapacity)
        .Data("Requirements", &M::Requirements)
        .Data("ItemsCategoryCount", &M::ItemsCategoryCount)
        .Data("OrderSizes", &M::OrderSizes)
        .Data("TutorialOrders", &M::TutorialOrders)
        .Data("IsDifficult", &M::IsDifficult)
        .Data("InfinityRepeat", &M::InfinityRepeat)
        .Data("HardCustomerConfigs", &M::HardCustomerConfigs)
        .Data("CustomerArrivalInterval", &M::CustomerArrivalInterval)
        .Ref(DbReference::Table("Quests", &M::Quests));
}

void RegisterStationsItemsUpgrades(runtime::ModuleBuilder& m) {
    using G = StationGroupModel;
    // The keys mix two styles, "Id" beside "_upgradeViews". The spelling is part of the key, so
    // making the style uniform would change the data format.
    Entity<G>(m, "Game.Configs.Stations.StationGroupModel")
        .Data("Id", &G::_id)
        .Key<LocationModel>("LocationId", &G::LocationId)
        .Data("Actions", &G::Actions)
        .Data("ItemCapacity", &G::ItemCapacity)
        .Data("UpgradeViewRef", &G::UpgradeViewRef)
        .Data("_upgradeViews", &G::_upgradeViews)
        .Ref(DbReference::Table("Upgrades", &G::Upgrades));

    using V = StationModel::ExtraVisual;
    // A nested class, registered under its outer class's name and a dot. Its `_upgradeId` is plain
    // data and creates no table link.
    Rows<V>(m.Class<V>("Game.Configs.Stations.StationModel.ExtraVisual"))
        .Data("_key", &V::_key)
        .Data("_upgradeId", &V::_upgradeId)
        .Data("_views", &V::_views);

    using S = StationModel;
    // `_groupId` is added with `Data`, not `Key`. The link to the group comes from the `Single`
    // reference at the end, which stands for one row instead of a table and names the member by
    // its key, so both strings must stay equal.
    Entity<S>(m, "Game.Configs.Stations.StationModel")
        .Data("_id", &S::_id)
        .Key<LocationModel>("_locationId", &S::_locationId)
        .Data("_groupId", &S::_groupId)
        .Data("_factoryType", &S::_factoryType)
        .Data("_inputId", &S::_inputId)
        .Data("_outputId", &S::_outputId)
        .Data("_colorSplitHash", &S::_colorSplitHash)
        .Data("_expiredItem", &S::_expiredItem)
        .Data("_upgradeViewRef", &S::_upgradeViewRef)
        .Data("_upgradeViews", &S::_upgradeViews)
        .Data("_unlockConditions", &S::_unlockConditions)
        .Data("_extraVisuals", &S::_extraVisuals)
        .Ref(DbReference::Single("Group", &S::Group, "_groupId"));

    using C = ItemCategoryModel;
    // Registers little more than an id; the items point back to it through `_itemCategoryId`.
    Entity<C>(m, "Game.Configs.Items.ItemCategoryModel")
        .Data("_id", &C::_id)
        .Ref(DbReference::Table("Items", &C::Items));

    using I = ItemModel;
    // An item has two parents, a location and a category, and each of them lists an `Items` table
    // in return. `_parentItemId` and `_contentItemIds` are plain data without a foreign key mark.
    Entity<I>(m, "Game.Configs.Items.ItemModel")
        .Data("_id", &I::_id)
        .Key<LocationModel>("_locationId", &I::_locationId)
        .Key<ItemCategoryModel>("_itemCategoryId", &I::_itemCategoryId)
        .Data("_parentItemId", &I::_parentItemId)
        .Data("_upgradeViewRef", &I::_upgradeViewRef)
        .Data("_canOrder", &I::_canOrder)
        .Data("_colorSplitHash", &I::_colorSplitHash)
        .Data("_prefabName", &I::_prefabName)
        .Data("_upgradeViews", &I::_upgradeViews)
        .Data("_contentItemIds", &I::_contentItemIds)
        .Data("_visualUnlockUpgradeLevel", &I::_visualUnlockUpgradeLevel)
        .Data("_visualUnlockUpgradeRef", &I::_visualUnlockUpgradeRef);

    using P = UpgradeParameterModel;
    // Upgrade data is nested: an upgrade has `_levels`, a level has `_parameters`, and a parameter
    // joins an action, a property and a value. Only the upgrade itself is a table row.
    Rows<P>(m.Class<P>("Game.Configs.Upgrades.UpgradeParameterModel"))
        .Data("_action", &P::_action)
        .Data("_propertyName", &P::_propertyName)
        .Data("_value", &P::_value);
    using LV = UpgradeLevelModel;
    Rows<LV>(m.Class<LV>("Game.Configs.Upgrades.UpgradeLevelModel"))
        .Data("_level", &LV::_level)
        .Data("_deliveryTime", &LV::_deliveryTime)
        .Data("_prices", &LV::_prices)
        .Data("_isGroupSplit", &LV::_isGroupSplit)
        .Data("_isViewSplit", &LV::_isViewSplit)
        .Data("_parameters", &LV::_parameters)
        .Data("_viewId", &LV::_viewId)
        .Data("_icon", &LV::_icon);
    using U = UpgradeModel;
    // Has two foreign keys, to its location and to its station group, and both of those rows list
    // an `Upgrades` table.
    Entity<U>(m, "Game.Configs.Upgrades.UpgradeModel")
        .Data("_id", &U::_id)
        .Key<LocationModel>("_locationId", &U::_locationId)
        .Data("_levels", &U::_levels)
        .Key<StationGroupModel>("_groupId", &U::_groupId)
        .Data("_nameTerm", &U::_nameTerm)
        .Data("_descTerm", &U::_descTerm)
        .Data("_unlockConditions", &U::_unlockConditions);
}

void RegisterBoostersPlayerLogic(runtime::ModuleBuilder& m) {
    using B = BoosterModel;
    // `_purchaseAmount` is bound as the stored number, not as the text that the `BoosterModel`
    // constructor parses.
    Entity<B>(m, "Game.Configs.Boosters.BoosterModel")
        .Data("_id", &B::_id)
        .Data("_effectValue", &B::_effectValue)
        .Data("_effectTimeout", &B::_effectTimeout)
        .Data("_iconName", &B::_iconName)
        .Data("_iconBigName", &B::_iconBigName)
        .Data("_usage", &B::_usage)
        .Data("_effect", &B::_effect)
        .Data("_permanent", &B::_permanent)
        .Data("_viewFilters", &B::_viewFilters)
        .Data("_nameTerm", &B::_nameTerm)
        .Data("_descTerm", &B::_descTerm)
        .Data("_purchaseAmount", &B::_purchaseAmount)
        .Data("_price", &B::_price);

    using P = PlayerModel;
    // No id is registered: `GameLivesRestoreSystem` fetches this row with `Unique<PlayerModel>()`.
    // Nothing is range-checked here; that system throws from its `Initialize` when
    // `LivesRestoreTimeSec` is not positive.
    Entity<P>(m, "Game.Configs.Characters.PlayerModel")
        .Data("Soft", &P::Soft)
        .Data("Hard", &P::Hard)
        .Data("LivesMax", &P::LivesMax)
        .Data("LivesRestoreTimeSec", &P::LivesRestoreTimeSec)
        .Data("LivesMaxRestoreTimeSec", &P::LivesMaxRestoreTimeSec)
        .Data("ActionsQueueSize", &P::ActionsQueueSize);

    Rows<UpgradeRecommendation>(m.Class<UpgradeRecommendation>("Game.Configs.Models.UpgradeRecommendation"))
        .Data("UpgradeId", &UpgradeRecommendation::UpgradeId)
        .Data("UpgradeLevel", &UpgradeRecommendation::UpgradeLevel);
    using C = LogicConfig;
    // Like `PlayerModel`, an entity without an id member. It gathers settings of several features
    // in one row, from the price of continuing a mission to the recommended upgrades.
    Entity<C>(m, "Game.Configs.Models.LogicConfig")
        .Data("CustomerWaitingSteps", &C::CustomerWaitingSteps)
        .Data("MissionContinueHardPrice", &C::MissionContinueHardPrice)
        .Data("MissionContinueAddCustomers", &C::MissionContinueAddCustomers)
        .Data("MissionContinueAddTimeSec", &C::MissionContinueAddTimeSec)
        .Data("DailyBonusMissionNumber", &C::DailyBonusMissionNumber)
        .Data("DeliverySpeedUpGrowthRate", &C::DeliverySpeedUpGrowthRate)
        .Data("DeliverySpeedUpScalingFactor", &C::DeliverySpeedUpScalingFactor)
        .Data("DeliveryVideoSpeedUpFreeSec", &C::DeliveryVideoSpeedUpFreeSec)
        .Data("DeliveryVideoSpeedUpTimes", &C::DeliveryVideoSpeedUpTimes)
        .Data("DeliveryVideoSpeedUpTimeThreshold", &C::DeliveryVideoSpeedUpTimeThreshold)
        .Data("DeliveryVideoSpeedUpTimesChange", &C::DeliveryVideoSpeedUpTimesChange)
        .Data("DoubleRewardsMinMissionIndex", &C::DoubleRewardsMinMissionIndex)
        .Data("RecommendedUpgrades", &C::RecommendedUpgrades)
        .Data("MissionsNotSpendingLives", &C::MissionsNotSpendingLives)
        .Data("LocationIdBoosterDisabled", &C::LocationIdBoosterDisabled)
        .Data("MaxOrderRandCustomer", &C::MaxOrderRandCustomer);
}

} // namespace

// Registers just the interfaces for prices, rewards and view filters, each with its converter; the
// classes that implement them need their own registration.
void RegisterFinanceContracts(runtime::ModuleBuilder& module) {
    Envelope<IPrice>(module, "Game.Finance.Models.IPrice");
    Envelope<IReward>(module, "Game.Finance.Models.IReward");
    Envelope<IViewFilter>(module, "Game.Finance.Bank.IViewFilter");
}

// Also brings in the mission configuration types, so a caller should not register those on the
// same module a second time.
void RegisterShellModelTypes(runtime::ModuleBuilder& module) {
    RegisterEnums(module);
    RegisterActions(module);
    RegisterConditionsAndChests(module);
    RegisterTriggers(module);
    RegisterMissionConfigTypes(module);
    RegisterLocations(module);
    RegisterStationsItemsUpgrades(module);
    RegisterBoostersPlayerLogic(module);
}

} // namespace game
