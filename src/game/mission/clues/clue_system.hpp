// Watches for a hesitating player and points the hint hand at the next useful thing to do.
//
// Two hints share one lifetime countdown (`CClueLifetimeTimer`), so at most one is shown:
// - the payment hint: a swipe just beside the topmost counter once some counter's payment has waited
//   longer than `PaymentPendingClueTimerSec`;
// - the production hint: a tap on one station once the player has been idle (both queues empty, no
//   group producing) longer than `ProdClueInactiveTimerSec`. The station is chosen over the open
//   orders: deliver a carried item that an order lacks, else work a carried item one step further,
//   else pick up a useful item lying on a station, else start the most urgent chain, and with full
//   hands put something down on an empty tray or in the trash can.
// The payment hint is checked first each frame. A tutorial step clears both waits and ends a shown
// hint. The waits count scaled mission time (`CTick`); hints go where `ClueDisposalSystem` ends them.
//
// Starting always looks up the topmost counter, hints on or off: a counter whose station has neither
// a transform view nor a hint node for its ready state fails the start.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "ecs/systems.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "game/mission/api/mission_enums.hpp"
#include "runtime/di/inject.hpp"

#include <optional>
#include <vector>

namespace ecs {
class Entity;
class Group;
} // namespace ecs
namespace engine {
class Transform;
}

namespace game {

class GameContext;
class IContextClueController;
class IMissionData;
class IPlayLocationController;
class MissionContext;
class VisualContext;
struct ClientConfig;

class ClueSystem final : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
public:
    /// Where the payment swipe starts, from the topmost counter, in world units.
    static constexpr engine::Vector2 SwipeOffset{50, 120};

    using Inject = runtime::di::Inject<GameContext&, MissionContext&, VisualContext&, IContextClueController&,
                                       const ClientConfig&, IPlayLocationController&, IMissionData&>;
    ClueSystem(GameContext& game, MissionContext& mission, VisualContext& visual,
               IContextClueController& hand, const ClientConfig& config, IPlayLocationController& location,
               IMissionData& missionData);

    /// Reads the goals and the hint switch, finds the topmost counter, makes the two hint carriers and
    /// hides the hand.
    void Initialize() override;
    void Execute() override;

    /// Where the hand points for an action's station: the station's hint node for `state` (for the
    /// group's current state when none is given), else the station's transform. A station with
    /// neither is an `InvalidOperationException` that names the action, its station and its group.
    static engine::Vector2 GetStationTransform(const ecs::Entity& action, std::optional<State> state);

private:
    void UpdatePaymentHint(float tick);
    void UpdateProductionHint(float tick);
    /// True when the hint has been dealt with (shown or given up), false to try again next frame.
    bool SelectStation(ecs::Entity& player);
    /// The first production action that makes the item; null when none.
    ecs::Entity* FindProduction(const app::DbEntityId& output) const;
    /// The same, logging an error when none.
    ecs::Entity* SelectAction(const app::DbEntityId& output) const;
    ecs::Entity* FirstActionOf(ecs::Group& actions, const ecs::Entity& station) const;
    void ShowPaymentSwipe();
    void ShowStationTap(ecs::Entity& action);
    void StartLifetime();
    /// The clue node (for the ready state) of the counter highest on screen; null (logged) when none.
    engine::Transform* FindTopmostCounter() const;

    GameContext& _game;
    MissionContext& _mission;
    IContextClueController& _hand;
    const ClientConfig& _config;
    IPlayLocationController& _location;
    IMissionData& _missionData;
    bool _on = false;
    bool _countsDiscarded = false;
    engine::Ref<engine::Transform> _topmostCounter;
    ecs::Group& _waitingPayments;
    ecs::Group& _producing;
    ecs::Group& _players;
    ecs::Group& _counters;
    ecs::Group& _productions;
    ecs::Group& _trays;
    ecs::Group& _trashCans;
    ecs::Group& _items;
};

} // namespace game
