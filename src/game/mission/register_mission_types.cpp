/*
 * Describes the mission's classes, enums, components and signals to a module builder, which gives
 * them names and marked fields at run time that C++ itself does not provide. There are two entry
 * points, one for quests, triggers and rewards, the other for the state enums, models, components
 * and signals; neither calls the other. Both write into the builder they are given and keep
 * nothing of their own. The templates `Data` and `Component` hold the marks that many entries
 * share, while entries that need something different spell out their calls.
 */
#include "game/mission/api/register_mission_types.hpp"

#include "app/configdb/db_marks.hpp"
#include "ecs/context_info.hpp"
#include "foundation/json/abstract_converter.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission/commands/register_command_types.hpp"
#include "game/mission/goals/register_goal_types.hpp"
#include "game/mission/stations/register_station_types.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/location_models.hpp"
#include "runtime/json/converter.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace {

using app::DataMember;

// Registers a field under `key` and marks it `DataMember`. The key is independent of the C++
// member name: `Data(b, "id", &Q::_id)` registers `_id` under "id", so renaming the member leaves
// the key alone, while changing the string changes the registered name.
template <typename T, typename M>
void Data(runtime::ClassBuilder<T>& b, std::string key, M T::* field) {
    // `template` is required because the type of `b` depends on `T`; without it the `<` after
    // `With` would be read as a comparison.
    b.Field(std::move(key), field).template With<DataMember>();
}

// The JSON converter is attached to the interface, and the two trigger classes add just their
// fields and the fact that they implement it. A further trigger class needs a block of its own
// here, with `Implements<IQuestTrigger>` as well as its fields.
void RegisterQuestTriggers(runtime::ModuleBuilder& m) {
    m.Interface<IQuestTrigger>("Game.Mission.Quests.IQuestTrigger")
        .Attr<runtime::json::JsonConverterAttribute>(
            std::make_shared<foundation::DefaultAbstractConverter<IQuestTrigger>>());
    {
        using T = TargetValueQuestTrigger;
        auto b = m.Class<T>("Game.Mission.Quests.TargetValueQuestTrigger");
        b.Implements<IQuestTrigger>();
        Data(b, "ecsTrigger", &T::ecsTrigger);
        Data(b, "target", &T::target);
        Data(b, "fromCurrentPlayerValue", &T::fromCurrentPlayerValue);
        Data(b, "targetId", &T::targetId);
        Data(b, "questViewType", &T::questViewType);
    }
    {
        using T = TargetValueToZeroQuestTrigger;
        // Close to the class above but not interchangeable with it: this one has `initialValue`
        // and `itemId` where the other has `target` and `targetId`.
        auto b = m.Class<T>("Game.Mission.Quests.TargetValueToZeroQuestTrigger");
        b.Implements<IQuestTrigger>();
        Data(b, "ecsTrigger", &T::ecsTrigger);
        Data(b, "initialValue", &T::initialValue);
        Data(b, "fromCurrentPlayerValue", &T::fromCurrentPlayerValue);
        Data(b, "itemId", &T::itemId);
        Data(b, "questViewType", &T::questViewType);
    }
}

// Most of these models are registered by name and as `IDbEntity` alone, without fields.
// `ItemRuntimeModel` also lists fields, since its reference to the content items looks up the id
// field by name.
void RegisterRuntimeModel(runtime::ModuleBuilder& m) {
    m.Class<StationRuntimeModel>("Game.Mission.Models.StationRuntimeModel").Implements<app::IDbEntity>();
    {
        auto b = m.Class<ItemRuntimeModel>("Game.Mission.Models.ItemRuntimeModel");
        b.Implements<app::IDbEntity>();
        // These two fields go through `Field` directly and so do not get the `DataMember` mark
        // that `Data` would add.
        b.Field("_id", &ItemRuntimeModel::_id);
        b.Field("_contentItemIds", &ItemRuntimeModel::_contentItemIds);
        // Ties the `_modelContentItems` array to the ids in `_contentItemIds`. The id field is
        // given as a string that must equal the name registered on the line before; the compiler
        // does not notice when one is renamed without the other. `_modelContentItems` is reached
        // by member pointer and has no `Field` entry.
        b.Attr<app::DbReference>(app::DbReference::Array(
            "ModelContentItems", &ItemRuntimeModel::_modelContentItems, "_contentItemIds"));
    }
    m.Class<GroupRuntimeModel>("Game.Mission.Models.GroupRuntimeModel").Implements<app::IDbEntity>();
    m.Class<MissionConfigModel>("Game.Mission.Models.MissionConfigModel").Implements<app::IDbEntity>();
    m.Class<MissionItemsRandomModel>("Game.Mission.Models.MissionItemsRandomModel")
        .Implements<app::IDbEntity>();
    m.Class<MissionTutorialOrdersModel>("Game.Mission.Models.MissionTutorialOrdersModel")
        .Implements<app::IDbEntity>();
    m.Class<MissionHardOrdersRuntimeModel>("Game.Mission.Models.MissionHardOrdersRuntimeModel")
        .Implements<app::IDbEntity>();
}

// Declares a component under the "Game.Mission." prefix and marks it as belonging to `MissionCtx`;
// "CAction" becomes "Game.Mission.CAction". Callers therefore pass the short name, since a full
// one would get the prefix twice.
template <typename T>
void Component(runtime::ModuleBuilder& m, const std::string& name) {
    ecs::DeclareComponent<T>(m, "Game.Mission." + name).template Attr<MissionCtx>();
}

// The type and its name are written separately in each call, and nothing checks that they agree.
// When copying a line for a new component, change both, or two types end up asking for the same
// name.
void RegisterComponents(runtime::ModuleBuilder& m) {
    // Station actions.
    Component<CAction>(m, "CAction");
    Component<CActionPriority>(m, "CActionPriority");
    Component<CActionStationRef>(m, "CActionStationRef");
    Component<CActionGroupRef>(m, "CActionGroupRef");
    Component<CActionEnabled>(m, "CActionEnabled");
    Component<CInputItems>(m, "CInputItems");
    Component<CMissingItems>(m, "CMissingItems");
    Component<CResetAction>(m, "CResetAction");
    Component<CResolveAction>(m, "CResolveAction");
    Component<CCustomerAction>(m, "CCustomerAction");
    Component<CProductionAction>(m, "CProductionAction");
    Component<CScrapAction>(m, "CScrapAction");
    Component<CTrashAction>(m, "CTrashAction");
    Component<CTrayAction>(m, "CTrayAction");
    Component<CWateringAction>(m, "CWateringAction");
    // Player, stations, groups and items.
    Component<CPlayer>(m, "CPlayer");
    Component<CState>(m, "CState");
    Component<CCommandBuffer>(m, "CCommandBuffer");
    Component<CInteractionCommandBuffer>(m, "CInteractionCommandBuffer");
    Component<CStation>(m, "CStation");
    Component<CCustomer>(m, "CCustomer");
    Component<CFlowerPot>(m, "CFlowerPot");
    Component<CGroup>(m, "CGroup");
    Component<CStationGroup>(m, "CStationGroup");
    Component<CTimeoutGroup>(m, "CTimeoutGroup");
    Component<CItem>(m, "CItem");
    Component<CStationRef>(m, "CStationRef");
    Component<CRemoveItem>(m, "CRemoveItem");
    Component<CGenerating>(m, "CGenerating");
    Component<CItemInProduction>(m, "CItemInProduction");
    Component<CItemExpiring>(m, "CItemExpiring");
    Component<CGeneratingCustomer>(m, "CGeneratingCustomer");
    Component<CAwaitingService>(m, "CAwaitingService");
    Component<CAwaitingStation>(m, "CAwaitingStation");
    Component<CCollectingPayment>(m, "CCollectingPayment");
    Component<CInteracting>(m, "CInteracting");
    Component<CLogicPosition>(m, "CLogicPosition");
    Component<CMovementDirection>(m, "CMovementDirection");
    Component<CDirectionAfterMovement>(m, "CDirectionAfterMovement");
    Component<CTraversal>(m, "CTraversal");
    Component<CGrowingPlants>(m, "CGrowingPlants");
    Component<CScrappingPlants>(m, "CScrappingPlants");
    Component<CWateringPlants>(m, "CWateringPlants");
    Component<CMissionFinished>(m, "CMissionFinished");
    Component<COrderIndex>(m, "COrderIndex");
    // Input events.
    Component<CInputScreenPos>(m, "CInputScreenPos");
    Component<CInteractionTapInput>(m, "CInteractionTapInput");
    Component<CInteractionSwipeInput>(m, "CInteractionSwipeInput");
    // Boosters.
    Component<CActiveBooster>(m, "CActiveBooster");
    Component<CBoosterAutoDelete>(m, "CBoosterAutoDelete");
    Component<CMovementSpeedUp>(m, "CMovementSpeedUp");
    Component<CMissionIncomeBoost>(m, "CMissionIncomeBoost");
    Component<CAutoWatering>(m, "CAutoWatering");
    Component<CInstantMissionTimers>(m, "CInstantMissionTimers");
    // Hints.
    Component<CProductionClue>(m, "CProductionClue");
    Component<CPaymentClue>(m, "CPaymentClue");
    Component<CClueTimer>(m, "CClueTimer");
    // Written out because `Component` has no way to state a base class. Without the helper, the
    // full name with its prefix and the `MissionCtx` mark have to be given by hand; leaving out
    // the mark would set this component apart from the others.
    ecs::DeclareComponent<CClueLifetimeTimer>(m, "Game.Mission.CClueLifetimeTimer")
        .Base<CTimer>()
        .Attr<MissionCtx>();
    Component<CActiveClue>(m, "CActiveClue");
    // Money and goal counters.
    Component<CMissionSoftCurrency>(m, "CMissionSoftCurrency");
    Component<CQuestsLeftToCompleteMission>(m, "CQuestsLeftToCompleteMission");
    Component<CQuestsLeftToFailMission>(m, "CQuestsLeftToFailMission");
    Component<CQuestsLeftToEndMission>(m, "CQuestsLeftToEndMission");
    Component<CCustomersLimit>(m, "CCustomersLimit");
    Component<CTotalCustomersCount>(m, "CTotalCustomersCount");
    Component<CCustomersVisit>(m, "CCustomersVisit");
    Component<CPassedCustomers>(m, "CPassedCustomers");
    Component<CServedCustomers>(m, "CServedCustomers");
    Component<CAbandonedCustomers>(m, "CAbandonedCustomers");
    Component<CPerfectlyServedCustomers>(m, "CPerfectlyServedCustomers");
    Component<CMissionServiceScore>(m, "CMissionServiceScore");
    Component<CDiscardedItemsCount>(m, "CDiscardedItemsCount");
    Component<CProductionSpoiledCount>(m, "CProductionSpoiledCount");
    Component<CServedCategoryDict>(m, "CServedCategoryDict");
    Component<CMissionTimeLimit>(m, "CMissionTimeLimit");
    Component<CMissionPaidContinuation>(m, "CMissionPaidContinuation");
    Component<CMissionContinuationPaid>(m, "CMissionContinuationPaid");
    Component<CVideoMissionContinuation>(m, "CVideoMissionContinuation");
    // Events for the views.
    Component<CDisplayCustomerOrderComplete>(m, "CDisplayCustomerOrderComplete");
    Component<CDisplayCustomerOrderFailed>(m, "CDisplayCustomerOrderFailed");
    Component<CDisplayPaymentCollected>(m, "CDisplayPaymentCollected");
    Component<CDisplayInteractionSuccess>(m, "CDisplayInteractionSuccess");
    Component<CDisplayInteractionFail>(m, "CDisplayInteractionFail");
    Component<CDisplayWarning>(m, "CDisplayWarning");
    Component<CDisplayWaitForMoneyFlight>(m, "CDisplayWaitForMoneyFlight");
}

// Signals are registered as structs with a name and no fields, so their contents are not described
// here. Binding a handler to a signal is a separate step, done for example by
// `BindProductionSignals` for the two production signals.
void RegisterSignals(runtime::ModuleBuilder& m) {
    m.Struct<StationReadySignal>("Game.Mission.Signals.StationReadySignal");
    m.Struct<OrderPaidSignal>("Game.Mission.Signals.OrderPaidSignal");
    m.Struct<ItemProductionCompleteSignal>("Game.Mission.Signals.ItemProductionCompleteSignal");
    m.Struct<WateringPlantsCompleteSignal>("Game.Mission.Signals.WateringPlantsCompleteSignal");
    m.Struct<ScrapPlantsCompleteSignal>("Game.Mission.Signals.ScrapPlantsCompleteSignal");
    m.Struct<GrowPlantsCompleteSignal>("Game.Mission.Signals.GrowPlantsCompleteSignal");
    m.Struct<CustomerGeneratedSignal>("Game.Mission.Signals.CustomerGeneratedSignal");
    m.Struct<ItemExpiredSignal>("Game.Mission.Signals.ItemExpiredSignal");
    m.Struct<TraversalCompleteSignal>("Game.Mission.Signals.TraversalCompleteSignal");
}

} // namespace

// Registers the types that describe a mission's goals and rewards. It is complete in itself and
// uses none of the components or signals from `RegisterMissionTypes`.
void RegisterMissionConfigTypes(runtime::ModuleBuilder& m) {
    // Enumerators have no text form at run time in C++, so the names are listed by hand. A new
    // enumerator has no registered name until a `Value` line is added for it.
    m.Enum<QuestViewType>("Game.Mission.Quests.QuestViewType")
        .Value("CustomersAbandoned", QuestViewType::CustomersAbandoned)
        .Value("CustomersLimit", QuestViewType::CustomersLimit)
        .Value("CustomersServed", QuestViewType::CustomersServed)
        .Value("EarnedSoft", QuestViewType::EarnedSoft)
        .Value("TimeLimit", QuestViewType::TimeLimit)
        .Value("PerfectService", QuestViewType::PerfectService)
        .Value("ServiceScore", QuestViewType::ServiceScore)
        .Value("ItemsDiscarded", QuestViewType::ItemsDiscarded)
        .Value("ProductionSpoiled", QuestViewType::ProductionSpoiled)
        .Value("GiftsServed", QuestViewType::GiftsServed)
        .Value("BeveragesServed", QuestViewType::BeveragesServed);

    {
        using R = MissionSoftCurrencyReward;
        auto b = m.Class<R>("Game.Mission.Rewards.MissionSoftCurrencyReward");
        b.Implements<IReward>();
        Data(b, "amount", &R::amount);
        Data(b, "viewId", &R::viewId);
    }
    // These three rewards are registered without fields. A member added to one of them stays
    // undescribed until it gets a `Data` line, as `amount` and `viewId` have above.
    m.Class<MissionCompleteReward>("Game.Mission.Rewards.MissionCompleteReward").Implements<IReward>();
    m.Class<MissionFailedReward>("Game.Mission.Rewards.MissionFailedReward").Implements<IReward>();
    m.Class<MissionEndReward>("Game.Mission.Rewards.MissionEndReward").Implements<IReward>();

    RegisterQuestTriggers(m);
    // `IQuest` itself implements `IDbEntity`, so `QuestModel` below names `IQuest` alone and is
    // tied to the database entities through it.
    m.Interface<IQuest>("Game.Mission.Quests.IQuest").Implements<app::IDbEntity>();
    {
        using Q = QuestModel;
        auto b = m.Class<Q>("Game.Mission.Quests.QuestModel");
        b.Implements<IQuest>();
        // Does not use `Data` because a second mark is chained on: `ForeignKey` states that the
        // value refers to a `MissionModel`. Note the key "MissionId" with a capital letter, unlike
        // the keys below. `With` needs no `template` here because `Q` is a concrete type.
        b.Field("MissionId", &Q::_missionId).With<DataMember>().With<app::ForeignKey>(typeid(MissionModel));
        // From here on the keys drop the leading underscore of the members, so `_questTrigger` is
        // registered as "questTrigger".
        Data(b, "id", &Q::_id);
        Data(b, "term", &Q::_term);
        Data(b, "questTrigger", &Q::_questTrigger);
        Data(b, "reward", &Q::_reward);
        Data(b, "titleTerm", &Q::_titleTerm);
        Data(b, "viewName", &Q::_viewName);
    }
}

// Registers the types a mission works with while it runs. The quest and reward types are not
// included, so a caller that needs them as well must also call `RegisterMissionConfigTypes`.
void RegisterMissionTypes(runtime::ModuleBuilder& m) {
    m.Enum<State>("Game.Mission.State")
        .Value("None", State::None)
        .Value("Idle", State::Idle)
        .Value("Interacting", State::Interacting)
        .Value("Busy", State::Busy)
        .Value("Ready", State::Ready)
        .Value("ReadyNonExclusive", State::ReadyNonExclusive)
        .Value("Complete", State::Complete)
        .Value("Disabled", State::Disabled);
    m.Enum<EndLevelResult>("Game.Mission.EndLevelResult")
        .Value("Completed", EndLevelResult::Completed)
        .Value("Failed", EndLevelResult::Failed);
    // The first three calls are the local helpers above. Goals, commands and stations have
    // registration functions of their own in their folders, and a new type of those kinds belongs
    // there.
    RegisterRuntimeModel(m);
    RegisterComponents(m);
    RegisterSignals(m);
    RegisterGoalTypes(m);
    RegisterCommandTypes(m);
    RegisterStationTypes(m);
}

} // namespace game
