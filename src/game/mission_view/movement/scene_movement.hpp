// The movement's view of the mission scene: the world camera turns screen points into world points,
// logic entities are placed through the transforms of their linked views, and a plant station's view
// names where the florist stands to water it. `GridPathFinder` walks over the scene's walkable floor;
// `StraightPathFinder` walks in a straight line where the scene gives no floor.
#pragma once

#include "game/mission/api/movement_scene.hpp"
#include "game/mission/api/path_finding.hpp"
#include "runtime/di/weak_ref.hpp"

#include <memory>

namespace engine {
class Camera;
class NavGrid;
class PathFinder;
} // namespace engine

namespace game {

class VisualContext;

class SceneMovement final : public IMovementScene {
public:
    /// `camera` holds the world camera while a location is loaded.
    SceneMovement(VisualContext& visual, runtime::di::WeakRef<engine::Camera> camera);

    std::optional<engine::Vector2> ScreenToWorld(engine::Vector2 screenPos) const override;
    std::optional<engine::Vector2> ScenePosition(const ecs::Entity& logicEntity) const override;
    void SetScenePosition(const ecs::Entity& logicEntity, engine::Vector2 position) override;
    std::optional<WateringStandPoint> WateringStand(const ecs::Entity& station) const override;

private:
    VisualContext& _visual;
    runtime::di::WeakRef<engine::Camera> _camera;
};

/// Answers every request at once with a path over the floor: around the furniture, ending at the
/// walkable point nearest to the target (a tap on a station stands the florist beside it).
/// Cost: one grid search per request.
class GridPathFinder final : public IMissionPathFinder {
public:
    explicit GridPathFinder(engine::NavGrid grid);
    ~GridPathFinder() override;
    void RequestPath(engine::Vector2 start, engine::Vector2 end, PathCallback onFound) override;

private:
    std::unique_ptr<engine::NavGrid> _grid;
    std::unique_ptr<engine::PathFinder> _finder;
};

/// Answers every request at once with the straight line from start to end.
class StraightPathFinder final : public IMissionPathFinder {
public:
    void RequestPath(engine::Vector2 start, engine::Vector2 end, PathCallback onFound) override;
};

} // namespace game
