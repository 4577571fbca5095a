/*
 * Turns the mission's simulation state into poses for the florist and the helper. The florist is
 * polled: every pass reads the awaited group, its timer, the movement and the hands, and pushes
 * the result to the animator. The helper is event-driven: Initialize reads the active boosters,
 * then the callback registered by Subscribe moves the helper and switches station effects whenever
 * a group enters or leaves production, and TearDown puts both back. Hand sockets and station
 * effects are reached through the scene views port.
 */
#include "game/mission_view/characters/character_systems.hpp"

#include "ecs/entity.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/characters/character_scene_views.hpp"
#include "game/mission_view/node_views.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/errors.hpp"

#include <optional>
#include <string>

namespace game {

namespace {

/// Whether the group's model names `helperId` as its base.
bool BelongsTo(const ecs::Entity& group, const app::DbEntityId& helperId) {
    // A group with no model component, or with a null model, counts as not belonging to the
    // helper.
    const auto* model = group.Get<CGroup>();
    return model && model->GetValue() && model->GetValue()->BaseId() == helperId;
}

// Only the group's first station is looked at, however many it has. The result is empty without
// stations or when that station has no transform visual; the florist's effect then sits at its own
// root.
std::optional<engine::Vector2> StationPosition(ecs::Entity& group) {
    const auto* stations = group.Get<CStationGroup>();
    if (!stations)
        return std::nullopt;
    const auto list = stations->Stations();
    if (list.empty())
        return std::nullopt;
    if (auto* node = VisualContext::FirstOrDefault<VTransform, engine::Transform*>(list.front())) {
        const engine::Vector3 p = node->Position();
        return engine::Vector2{p.x, p.y};
    }
    return std::nullopt;
}

} // namespace

PlayerVisualSystem::PlayerVisualSystem(MissionContext& mission, VisualContext& visual,
                                       ICharacterSceneViews& views)
    : _mission(mission)
    , _visual(visual)
    , _views(views)
    , _players(mission.AllOf<CPlayer>()) {}

void PlayerVisualSystem::Execute() {
    for (ecs::Entity* player : _players.ToArray())
        Show(*player);
}

void PlayerVisualSystem::Show(ecs::Entity& player) {
    auto* animator = EntityEx::First<VPlayerAnimator, IPlayerAnimatorEcsComponent*>(player, _visual);
    const VItemSocket* socket = nullptr;
    // Stops at the first visual with a socket; the assignment inside the condition leaves the
    // pointer null when no visual has one.
    for (ecs::Entity* visual : VisualContext::EnumerateVisualsFor(&player))
        if ((socket = visual->Get<VItemSocket>()))
            break;
    if (!socket)
        throw runtime::InvalidOperationException(
            "Failed to locate component of type: 'ItemSocketEcsComponent' "
            "for entity #" +
            std::to_string(player.creationIndex()));
    auto* node = EntityEx::First<VTransform, engine::Transform*>(player, _visual);
    // A null animator or transform skips this player for the pass, before anything has been posed.
    if (!animator || !node)
        return;

    // Work counts only while the awaited group's timer is above zero. At 0, or without a timer,
    // the florist still waits there but is not posed as working, and timeLeft stays 0, too short
    // for either production effect.
    bool working = false, watering = false, cutting = false;
    float timeLeft = 0;
    std::optional<engine::Vector2> stationPos;
    if (const auto* awaiting = player.Get<CAwaitingStation>()) {
        if (ecs::Entity* group = awaiting->GetValue().Target()) {
            if (const auto* timer = group->Get<CTimer>(); timer && timer->Current > 0) {
                working = true;
                timeLeft = timer->Current;
            }
            stationPos = StationPosition(*group);
            if (working) {
                watering = group->Has<CWateringPlants>();
                cutting = group->Has<CScrappingPlants>();
                // The hands go down here and stay down while work lasts, because the early return
                // further on skips the code that raises them.
                animator->SetIsLeftHandUp(false);
                animator->SetIsRightHandUp(false);
            }
        }
    }

    // Crafting is the fallback pose: with 3 seconds left and CScrappingPlants on the group,
    // cutting is on and the other two are off; with neither marker, crafting is on. These calls
    // have to come before PlayProductionVfx, which picks its effect from the flags they store.
    animator->SetIsWateringFlowers(watering);
    animator->SetIsCrafting(working && !watering && !cutting, timeLeft);
    animator->SetIsCuttingFlowers(cutting, timeLeft);
    if (!_mission.Has<CInstantMissionTimers>())
        animator->PlayProductionVfx(stationPos, timeLeft);

    // Lower on screen means in front: y = -300 gives order 30, y = -100 gives 10, and exactly -230
    // also gives 10.
    const int order = node->Position().y < FrontLineY ? FrontOrder : BackOrder;
    // A missing speed-up component reads as 0, so no puffs appear. SpawnVfxOnMove checks the
    // animator's walking flag, which at this point still holds the value from the previous pass.
    if (_mission.Get<CMovementSpeedUp>(0.f) > 1)
        animator->SpawnVfxOnMove(order);
    animator->SetSortingOrder(order);
    const bool playerSocket = socket && _views.IsPlayerSocket(*socket);
    if (playerSocket)
        _views.ArrangeHands(*socket, order, !working);

    // Work wins over movement: a player with a traversal does not take the walking pose while the
    // timer runs.
    animator->SetIsWalking(!working && player.Has<CTraversal>());
    // Facing and hold types are left as they were for as long as work lasts.
    if (working)
        return;
    const MovementFlags facing =
        player.Has<CMovementDirection>() ? player.Get<CMovementDirection>()->GetValue() : MovementFlags{};
    animator->SetIsLookingRight(facing.Right);
    animator->SetIsGoingDown(facing.Down);
    if (playerSocket) {
        const PlayerHands hands = _views.ReadHands(*socket);
        animator->SetLeftHoldHandType(hands.LeftHold);
        animator->SetRightHoldHandType(hands.RightHold);
        animator->SetIsLeftHandUp(hands.LeftHolds);
        animator->SetIsRightHandUp(hands.RightHolds);
    }
}

HelperCharacterVisualSystem::HelperCharacterVisualSystem(MissionContext& mission, VisualContext& visual,
                                                         ICharacterSceneViews& views)
    : _mission(mission)
    , _visual(visual)
    , _views(views)
    , _inProduction(mission.AllOf<CGroup, CItemInProduction>())
    , _helpers(visual.AllOf<VHelperCharacter>()) {}

// The flag is cleared first so that a repeated Initialize does not keep an earlier result.
// Boosters that become active afterwards are not noticed.
void HelperCharacterVisualSystem::Initialize() {
    _instantTimers = false;
    for (ecs::Entity* booster : _mission.AllOf<CActiveBooster>().ToArray()) {
        const BoosterModel* model = booster->Get<CActiveBooster>()->GetValue();
        if (model && model->_effect == BoosterEffect::InstantMissionTimers)
            _instantTimers = true;
    }
}

// One monitor covers both the start and the end of production, so the callback tells them apart by
// checking whether the group still has its item.
std::vector<ecs::MonitorPtr> HelperCharacterVisualSystem::Subscribe() {
    return {ecs::GroupExtension::OnAddedOrRemoved(
        _inProduction, ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& groups) {
            OnProductionChanged(groups);
        }))};
}

void HelperCharacterVisualSystem::OnProductionChanged(const std::vector<ecs::Entity*>& groups) {
    if (_helpers.ToArray().empty())
        return;
    // The code presumes a single helper per mission; the check for an empty group above covers the
    // case of none.
    ecs::Entity* helperEntity = _helpers.GetSingleEntity();
    IHelperCharacterEcsComponent* helper = helperEntity->Get<VHelperCharacter>()->GetValue();
    if (!helper || !helperEntity->Has<VLogicRefId>())
        return;
    const app::DbEntityId helperId = helperEntity->Get<VLogicRefId>()->GetValue();

    for (ecs::Entity* group : groups) {
        if (!BelongsTo(*group, helperId))
            continue;
        // An item on the group means production has begun. Its station gets the effect for the
        // timer's remaining seconds, or 0 without a timer.
        if (const auto* production = group->Get<CItemInProduction>()) {
            const auto* timer = group->Get<CTimer>();
            _views.PlayStationVfx(VisualContext::EnumerateVisualsFor(production->Station()), true,
                                  timer ? timer->Current : 0.f);
            // The crafting pose is dropped before the walk, since MoveToStation sets the new one
            // only on arrival. With instant timers the helper still walks there but does not take
            // the crafting pose.
            helper->SetIsCrafting(false);
            auto* place = VisualContext::FirstOrDefault<VHelperPosition, HelperPositionEcsComponent*>(group);
            if (engine::Transform* node = place ? place->HelperPosition.Get() : nullptr)
                helper->MoveToStation(node->Position(), !_instantTimers);
            continue;
        }
        // The item is gone, and with it the link to the station that was used, so the effect is
        // stopped on every station of the group.
        if (const auto* stations = group->Get<CStationGroup>())
            for (ecs::Entity* station : stations->Stations())
                _views.PlayStationVfx(VisualContext::EnumerateVisualsFor(station), false, 0.f);
        // The helper may serve several groups. If A finishes while B, with the same base id, is
        // still in production, the helper stays; it walks home only once no such group is left.
        bool stillBusy = false;
        for (ecs::Entity* other : _inProduction.ToArray())
            stillBusy = stillBusy || BelongsTo(*other, helperId);
        if (!stillBusy) {
            helper->SetIsCrafting(false);
            helper->ResetPosition(false);
        }
    }
}

void HelperCharacterVisualSystem::TearDown() {
    for (ecs::Entity* entity : _helpers.ToArray())
        if (auto* helper = entity->Get<VHelperCharacter>()->GetValue())
            helper->OnTearDown();
    _views.TearDownStationVfx();
}

} // namespace game
