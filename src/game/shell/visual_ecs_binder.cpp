/*
 * Turns scene objects into entities of the visual context by letting the components that belong to
 * the requested scope add themselves to a new entity. ConvertAll filters the objects of a scene
 * view and hands the rest to ConvertToEntity, which can also be called directly with a logic
 * entity to link to.
 */
#include "game/shell/visual_ecs_binder.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace game {

namespace {
std::vector<IEcsComponent*> OfScope(SceneEcsEntity& object, ScopeBindType scope) {
    std::vector<IEcsComponent*> selected;
    for (auto* c : object.Components())
        if (BelongsTo(c->BindType(), scope))
            selected.push_back(c);
    return selected;
}
} // namespace

VisualEcsBinder::VisualEcsBinder(VisualContext& visual)
    : _visual(visual) {}

ecs::Entity& VisualEcsBinder::ConvertToEntity(SceneEcsEntity& sceneObject, ScopeBindType scope,
                                              ecs::Entity* logicEntity) {
    runtime::Log::Info("Create visual entity for " + sceneObject.Owner().GetTransform().Path());
    ecs::Entity& entity = _visual.CreateEntity();
    // Set before the early return below, so an entity without behaviours still points to its logic
    // entity.
    if (logicEntity)
        entity.Set<VLogicERef>(logicEntity);
    auto behaviours = OfScope(sceneObject, scope);
    if (behaviours.empty())
        return entity;
    // Written before the behaviours run, so AddToEntity can already find the id and type on the
    // entity.
    if (sceneObject.LogicType != LogicEcsObjectType::None) {
        entity.Set<VLogicRefId>(sceneObject.LogicId);
        entity.Set<VLogicTypeId>(sceneObject.LogicType);
    }
    for (auto* behaviour : behaviours)
        behaviour->AddToEntity(entity);
    return entity;
}

std::vector<ecs::Entity*> VisualEcsBinder::ConvertAll(const ISceneView& sceneView, ScopeBindType scope) {
    auto objects = sceneView.EcsObjects();
    if (!objects)
        throw runtime::InvalidOperationException("Ecs objects for scene view are missing!");
    std::vector<ecs::Entity*> made;
    for (SceneEcsEntity* object : *objects) {
        // ConvertToEntity would make a bare entity for an object with nothing in this scope, so
        // such objects are dropped here.
        if (!object->Autobind || OfScope(*object, scope).empty())
            continue;
        made.push_back(&ConvertToEntity(*object, scope, nullptr));
    }
    return made;
}

} // namespace game
