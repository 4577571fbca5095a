/*
 * Answers the movement's questions about the scene and supplies two ways to find a path. Positions
 * go through the transform of the first linked view that has one, and a missing camera or view
 * gives an empty result or no effect, not an error. Both path finders call back before
 * `RequestPath` returns, so callers must be ready for the callback during their own call.
 */
#include "game/mission_view/movement/scene_movement.hpp"

#include "engine/navigation/path_finder.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/visual_context.hpp"

namespace game {

SceneMovement::SceneMovement(VisualContext& visual, runtime::di::WeakRef<engine::Camera> camera)
    : _visual(visual)
    , _camera(std::move(camera)) {}

std::optional<engine::Vector2> SceneMovement::ScreenToWorld(engine::Vector2 screenPos) const {
    const engine::Camera* camera = _camera.Get();
    if (!camera)
        return std::nullopt;
    // The distance from the camera to the plane z = 0, for a camera looking along +z. A camera at
    // z = -10 gives depth 10, so the point lands on the plane where the views are placed.
    const float depth = -camera->GetTransform().Position().z;
    const auto world = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, depth});
    return engine::Vector2{world.x, world.y};
}

std::optional<engine::Vector2> SceneMovement::ScenePosition(const ecs::Entity& logicEntity) const {
    engine::Transform* node = VisualContext::FirstOrDefault<VTransform, engine::Transform*>(&logicEntity);
    if (!node)
        return std::nullopt;
    const auto p = node->Position();
    return engine::Vector2{p.x, p.y};
}

void SceneMovement::SetScenePosition(const ecs::Entity& logicEntity, engine::Vector2 position) {
    // Sets z to 0 and so drops any depth the node had. An entity without a linked transform is
    // ignored.
    if (engine::Transform* node = VisualContext::FirstOrDefault<VTransform, engine::Transform*>(&logicEntity))
        node->SetPosition({position.x, position.y, 0});
}

std::optional<WateringStandPoint> SceneMovement::WateringStand(const ecs::Entity& station) const {
    IPlantsEcsComponent* plants = VisualContext::FirstOrDefault<VPlants, IPlantsEcsComponent*>(&station);
    engine::Transform* stand = plants ? plants->WateringPlayerPosition() : nullptr;
    if (!stand)
        return std::nullopt;
    const auto p = stand->Position();
    const auto origin = VisualContext::FirstOrDefault<VTransform, engine::Transform*>(&station);
    // Compares the station with the stand: a station at x 5 and a stand at x 3 face right. Equal
    // x, or a station without a transform, gives false.
    const bool facesRight = origin && origin->Position().x > p.x;
    return WateringStandPoint{{p.x, p.y}, facesRight};
}

// The finder is built on the stored grid, not on the moved-from parameter. The grid sits on the
// heap and is declared first, so its address stays fixed and it is destroyed after the finder.
GridPathFinder::GridPathFinder(engine::NavGrid grid)
    : _grid(std::make_unique<engine::NavGrid>(std::move(grid)))
    , _finder(std::make_unique<engine::PathFinder>(*_grid)) {}

// Defined here because the header only forward-declares the grid and finder, and `unique_ptr`
// needs complete types to delete them.
GridPathFinder::~GridPathFinder() = default;

void GridPathFinder::RequestPath(engine::Vector2 start, engine::Vector2 end, PathCallback onFound) {
    const std::vector<engine::Vector2> path = _finder->FindPath(start, end);
    if (auto callback = onFound)
        callback(path);
}

void StraightPathFinder::RequestPath(engine::Vector2 start, engine::Vector2 end, PathCallback onFound) {
    // Two points are passed even when start and end are the same.
    if (auto callback = onFound)
        callback({start, end});
}

} // namespace game
