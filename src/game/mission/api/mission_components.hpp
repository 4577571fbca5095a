// The components of the mission context: station actions, the player, stations, groups and items,
// input events, boosters, hints, the mission's money and goal counters, and the one-shot events the
// simulation leaves for the views. Unique ones (`IUnique`) live once in the context and are read and
// written through it; an absent unique number reads as 0. Model pointers point into the mission data's
// rows and stay valid until the mission's entities are removed.
//
// Every one is registered, with its context, by `RegisterMissionTypes`.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "ecs/component.hpp"
#include "ecs/value_component.hpp"
#include "engine/math/vector.hpp"
#include "game/mission/api/mission_enums.hpp"
#include "game/shell/api/core_components.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

class IActionRuntimeModel;
class ICommandBuffer;
class IPathTraversal;
class IReward;
class ItemRuntimeModel;
class StationRuntimeModel;
class GroupRuntimeModel;
struct BoosterModel;

using ItemList = std::vector<const ItemRuntimeModel*>;

// Station actions: one entity per order preset of every station. -------------------------------------

struct CAction final : ecs::ValueComponent<std::shared_ptr<IActionRuntimeModel>> {};
struct CActionPriority final : ecs::ValueComponent<int> {};
struct CActionStationRef final : ecs::EntityRefComponent {};
struct CActionGroupRef final : ecs::EntityRefComponent {};
/// The action is armed: its inputs are set and it accepts deliveries.
struct CActionEnabled final : ecs::IComponent {};
/// Everything the action takes in (a customer's order, a recipe's input).
struct CInputItems final : ecs::ValueComponent<ItemList> {};
/// What is still to be delivered, edited in place by deliveries: copy it before walking it.
struct CMissingItems final : ecs::ValueComponent<ItemList> {};
/// A request to reset the action through its processor.
struct CResetAction final : ecs::IComponent {};
/// A request to resolve the action at once.
struct CResolveAction final : ecs::IComponent {};

// The kind of an action, one per preset class.
struct CCustomerAction final : ecs::IComponent {};
struct CProductionAction final : ecs::IComponent {};
struct CScrapAction final : ecs::IComponent {};
struct CTrashAction final : ecs::IComponent {};
struct CTrayAction final : ecs::IComponent {};
struct CWateringAction final : ecs::IComponent {};

// Player, stations, groups and items. -----------------------------------------------------------------

/// The player entity; its configuration id.
struct CPlayer final : ecs::ValueComponent<std::string> {};
/// The state of the player or of a group; absent reads as `Idle`.
struct CState final : ecs::ValueComponent<State> {};
struct CCommandBuffer final : ecs::ValueComponent<std::shared_ptr<ICommandBuffer>> {};
/// The player's second queue: what it does once it stands at a station.
struct CInteractionCommandBuffer final : ecs::ValueComponent<std::shared_ptr<ICommandBuffer>> {};
struct CStation final : ecs::ValueComponent<const StationRuntimeModel*> {};
/// On a station with a customer preset and on its group: a counter.
struct CCustomer final : ecs::IComponent {};
/// On a group with a watering preset: a plant pot.
struct CFlowerPot final : ecs::IComponent {};
struct CGroup final : ecs::ValueComponent<const GroupRuntimeModel*> {};

/// The stations of a group, held weakly, in the order given.
class CStationGroup final : public ecs::IComponent {
public:
    CStationGroup() = default;
    CStationGroup(const CStationGroup&) = delete;
    CStationGroup& operator=(const CStationGroup&) = delete;
    /// Replaces the stations held so far.
    void Set(const std::vector<ecs::Entity*>& stations);
    /// The stations still alive, in order.
    std::vector<ecs::Entity*> Stations() const;
    /// The first of them; null when none is alive. Allocates nothing.
    ecs::Entity* FirstStation() const;
    std::size_t Count() const { return _stations.size(); }

private:
    std::vector<std::unique_ptr<ecs::EntityWeakRef>> _stations;
};

/// The group has a configured timeout.
struct CTimeoutGroup final : ecs::IComponent {};
struct CItem final : ecs::ValueComponent<const ItemRuntimeModel*> {};
/// Who holds the item: a station, or the player.
struct CStationRef final : ecs::EntityRefComponent {};
/// A request to remove the item entity.
struct CRemoveItem final : ecs::IComponent {};
/// The item's view is being created.
struct CGenerating final : ecs::IComponent {};

/// The production running on a group.
class CItemInProduction final : public ecs::IComponent {
public:
    void Set(ecs::Entity* station, const ItemRuntimeModel* item, State stateWhenDone);
    ecs::Entity* Station() const { return _station.Value(); }
    const ItemRuntimeModel* Item() const { return _item; }
    State StateWhenDone() const { return _stateWhenDone; }

private:
    ecs::EntityWeakRef _station;
    const ItemRuntimeModel* _item = nullptr;
    State _stateWhenDone = State::Idle;
};

/// The group's finished product counts down to spoil; the station that holds it.
struct CItemExpiring final : ecs::EntityRefComponent {};
/// On a counter: a customer is on the way.
struct CGeneratingCustomer final : ecs::IComponent {};
/// On a counter: its customer waits to be served.
struct CAwaitingService final : ecs::ValueComponent<StationAwaitInfo> {};
/// On the player: it waits until the target's `CState` equals the target state.
struct CAwaitingStation final : ecs::ValueComponent<StationAwaitInfo> {};
/// On a counter: the order is complete and this payment waits to be collected.
struct CCollectingPayment final : ecs::ValueComponent<std::shared_ptr<IReward>> {};
/// On the player: the station it interacts with.
struct CInteracting final : ecs::EntityRefComponent {};
/// The player's position in the simulation, world units.
struct CLogicPosition final : ecs::ValueComponent<engine::Vector2> {};

/// A facing: down or up, right or left.
struct MovementFlags {
    bool Down = false;
    bool Right = false;
    /// "Down" or "Up", a line break, "Right" or "Left".
    std::string ToString() const;
    friend bool operator==(const MovementFlags&, const MovementFlags&) = default;
};
struct CMovementDirection final : ecs::ValueComponent<MovementFlags> {};
/// The facing the player takes when its current walk ends.
struct CDirectionAfterMovement final : ecs::ValueComponent<MovementFlags> {};

namespace CMovementEntityExtensions {
/// Sets the entity's `CMovementDirection` and commits.
void Set(ecs::Entity& entity, bool down, bool right);
} // namespace CMovementEntityExtensions

/// The player's walk in progress.
struct CTraversal final : ecs::ValueComponent<std::shared_ptr<IPathTraversal>> {};
struct CGrowingPlants final : ecs::IComponent {};
struct CScrappingPlants final : ecs::IComponent {};
struct CWateringPlants final : ecs::IComponent {};
/// The end decision has been taken: an end or a continuation offer is under way.
struct CMissionFinished final : ecs::IComponent, ecs::IUnique {};
/// The order counter: 0 at the start, one up per generated order.
struct COrderIndex final : ecs::ValueComponent<int>, ecs::IUnique {};

// Input events: one short-lived entity per tap or swipe. ---------------------------------------------

struct CInputScreenPos final : ecs::ValueComponent<engine::Vector2> {};
struct CInteractionTapInput final : ecs::EntityRefComponent {};
struct CInteractionSwipeInput final : ecs::EntityRefComponent {};

// Boosters. -------------------------------------------------------------------------------------------

/// On a booster entity while that booster is active.
struct CActiveBooster final : ecs::ValueComponent<const BoosterModel*> {};
/// The booster entity goes when its timer runs out.
struct CBoosterAutoDelete final : ecs::IComponent {};
/// Factor on the player's walking speed.
struct CMovementSpeedUp final : ecs::ValueComponent<float>, ecs::IUnique {};
/// Factor on the mission's earnings, applied at the end (at least 1).
struct CMissionIncomeBoost final : ecs::ValueComponent<float>, ecs::IUnique {};
struct CAutoWatering final : ecs::IComponent, ecs::IUnique {};
struct CInstantMissionTimers final : ecs::IComponent, ecs::IUnique {};

// Hints. ----------------------------------------------------------------------------------------------

struct CProductionClue final : ecs::IComponent, ecs::IUnique {};
struct CPaymentClue final : ecs::IComponent, ecs::IUnique {};
/// A hint's idle time, counting up in seconds.
struct CClueTimer final : ecs::ValueComponent<float> {};
/// How long a shown hint stays.
struct CClueLifetimeTimer final : CTimer, ecs::IUnique {};
/// The station the shown hint points at.
struct CActiveClue final : ecs::EntityRefComponent {};

// Money and goal counters (all unique). ----------------------------------------------------------------

/// The soft currency earned in this mission.
struct CMissionSoftCurrency final : ecs::ValueComponent<double>, ecs::IUnique {};
struct CQuestsLeftToCompleteMission final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CQuestsLeftToFailMission final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CQuestsLeftToEndMission final : ecs::ValueComponent<int>, ecs::IUnique {};
/// How many customers the mission lets in; only with a customers-limit goal.
struct CCustomersLimit final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CTotalCustomersCount final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CCustomersVisit final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CPassedCustomers final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CServedCustomers final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CAbandonedCustomers final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CPerfectlyServedCustomers final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CMissionServiceScore final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CDiscardedItemsCount final : ecs::ValueComponent<int>, ecs::IUnique {};
struct CProductionSpoiledCount final : ecs::ValueComponent<int>, ecs::IUnique {};

/// Items served per item category. Emptied whenever it leaves its carrier, so a pooled instance starts
/// every mission empty.
struct CServedCategoryDict final : ecs::DictionaryComponent<app::DbEntityId, double>,
                                   ecs::IUnique,
                                   ecs::IResetable {
    void Reset() override { Clear(); }
};

/// Marks the entity whose `CTimeoutTimer` is the mission's time limit.
struct CMissionTimeLimit final : ecs::IComponent {};
/// The paid continuation has been offered in this mission.
struct CMissionPaidContinuation final : ecs::IComponent, ecs::IUnique {};
/// The paid continuation was taken and paid for in this mission (the offer alone is
/// `CMissionPaidContinuation`).
struct CMissionContinuationPaid final : ecs::IComponent, ecs::IUnique {};
/// The video continuation has been offered in this mission.
struct CVideoMissionContinuation final : ecs::IComponent, ecs::IUnique {};

// One-shot events for the views, removed by the view that shows them. --------------------------------

/// On a counter: the order was completed with this service score.
struct CDisplayCustomerOrderComplete final : ecs::ValueComponent<int> {};
/// On a counter's station: the customer left without the order.
struct CDisplayCustomerOrderFailed final : ecs::IComponent {};
struct CDisplayPaymentCollected final : ecs::IComponent {};
struct CDisplayInteractionSuccess final : ecs::IComponent {};
struct CDisplayInteractionFail final : ecs::IComponent {};
struct CDisplayWarning final : ecs::IComponent {};
/// Open payments were collected at the end; continuation offers wait for the money to fly. Never
/// removed.
struct CDisplayWaitForMoneyFlight final : ecs::IComponent, ecs::IUnique {};

} // namespace game
