#include "game/mission_view/api/mission_view_binding.hpp"

#include "ecs/entity.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/visual_ecs_binder.hpp"

namespace game::MissionViewBinding {

std::vector<ecs::Entity*> ConvertMissionScene(IVisualEcsBinder& binder, const ISceneView& sceneView) {
    return binder.ConvertAll(sceneView, ScopeBindType::Mission);
}

void LinkPlayer(VisualContext& visual, ecs::Entity& player) {
    visual.LinkViewsToLogic(player, LogicEcsObjectType::Player);
}

void LinkStation(VisualContext& visual, ecs::Entity& station, const app::DbEntityId& stationId) {
    visual.LinkViewsToLogic(station, stationId, LogicEcsObjectType::Station);
    visual.TryLinkViewsToLogic(station, stationId, LogicEcsObjectType::Visual);
}

void LinkGroup(VisualContext& visual, ecs::Entity& group, const app::DbEntityId& groupId) {
    visual.TryLinkViewsToLogic(group, groupId, LogicEcsObjectType::Group);
}

ecs::Entity& BindCreatedView(IVisualEcsBinder& binder, VisualContext& visual, SceneEcsEntity& sceneObject,
                             ecs::Entity& logic) {
    ecs::Entity& entity = binder.ConvertToEntity(sceneObject, ScopeBindType::Mission, &logic);
    visual.LinkViewToLogic(logic, entity);
    return entity;
}

std::vector<ecs::Entity*> FindById(const VisualContext& visual, const app::DbEntityId& id,
                                   LogicEcsObjectType type) {
    return visual.Find(id, type);
}

} // namespace game::MissionViewBinding
