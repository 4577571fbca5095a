/*
 * Moves walkers in two stages: one system advances the logic position along the path in
 * `CTraversal`, the other draws the player's scene object after that position. Both take their
 * step from `FrameWalkDistance`, so the scene object can keep pace with the simulation. A path's
 * end is only announced here; the signal's handler takes the path off the walker.
 */
#include "game/mission/movement/movement_systems.hpp"

#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/api/movement_scene.hpp"
#include "game/mission/api/path_finding.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

// A `CTick` of 0.02 without a speed-up gives 900 * 0.02 * 1 = 18 units.
float FrameWalkDistance(MissionContext& mission) {
    const float tick = mission.Get<CTick>(0.0f);
    const float speedUp = mission.Get<CMovementSpeedUp>(1.0f);
    return tick * PlayerModel::MovementSpeed * speedUp;
}

TraversalSystem::TraversalSystem(MissionContext& mission, runtime::di::SignalBus& signals)
    : _mission(mission)
    , _walkers(mission.AllOf<CLogicPosition, CTraversal>())
    , _signals(signals)
    , _walk("TraversalSystem", 4) {}

void TraversalSystem::Execute() {
    if (_walkers.count() == 0)
        return;
    const float distance = FrameWalkDistance(_mission);
    _walk.Each(_walkers, [&](ecs::Entity& walker) {
        const auto* traversal = walker.Get<CTraversal>();
        if (!traversal || !walker.Has<CLogicPosition>())
            return;
        // The completion handler removes the component: keep the path follower alive through it.
        std::shared_ptr<IPathTraversal> path = traversal->Value;
        if (!path)
            return;
        const engine::Vector2 from = walker.Get<CLogicPosition>()->Value;
        bool complete = false;
        const engine::Vector2 to = path->AdvancePos(from, distance, complete);
        // Set before the completion signal, so a facing chosen by its handler is the one that
        // stays.
        CMovementEntityExtensions::Set(walker, to.y<from.y, to.x> from.x);
        if (complete)
            _signals.Fire(TraversalCompleteSignal{&walker});
        // The signal's handlers may have disabled the walker, so this is tested after firing.
        if (walker.isEnabled())
            walker.Set<CLogicPosition>(to);
    });
}

PositionSystem::PositionSystem(MissionContext& mission, IMovementScene& scene)
    : _mission(mission)
    , _players(mission.AllOf<CLogicPosition, CPlayer>())
    , _scene(scene)
    , _walk("PositionSystem", 2) {}

void PositionSystem::Execute() {
    if (_players.count() == 0)
        return;
    const float step = FrameWalkDistance(_mission);
    _walk.Each(_players, [&](ecs::Entity& player) {
        const auto at = _scene.ScenePosition(player);
        if (!at)
            return;
        // Without a logic position the goal is the present scene position, and nothing moves.
        const engine::Vector2 goal = player.Get<CLogicPosition>(*at);
        const engine::Vector2 next = engine::MoveTowards(*at, goal, step);
        if (!(next == *at))
            _scene.SetScenePosition(player, next);
    });
}

} // namespace game
