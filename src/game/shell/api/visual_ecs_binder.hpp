// Makes visual entities from scene objects. One per location container.
#pragma once

#include "game/shell/api/binding_components.hpp"

#include <vector>

namespace ecs {
class Entity;
}

namespace game {

class ISceneView;
class SceneEcsEntity;

class IVisualEcsBinder {
public:
    virtual ~IVisualEcsBinder() = default;
    /// A new visual entity for the object (logged), pointing at `logicEntity` when given. When the
    /// object has behaviours of `scope`, it gets the object's logic id and type (unless None) and then
    /// each behaviour adds its components, in order; otherwise it stays without components.
    virtual ecs::Entity& ConvertToEntity(SceneEcsEntity& sceneObject, ScopeBindType scope,
                                         ecs::Entity* logicEntity) = 0;
    /// Converts, without logic entity and in order, every auto-bound object of the view with a
    /// behaviour of `scope`. Each call makes new entities. A view that has not collected its objects is
    /// an `InvalidOperationException` "Ecs objects for scene view are missing!".
    virtual std::vector<ecs::Entity*> ConvertAll(const ISceneView& sceneView, ScopeBindType scope) = 0;
};

} // namespace game
