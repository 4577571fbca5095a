// Makes visual entities in the visual context from scene objects (see api/visual_ecs_binder.hpp).
#pragma once

#include "game/shell/api/visual_ecs_binder.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class VisualContext;

class VisualEcsBinder final : public IVisualEcsBinder {
public:
    using Inject = runtime::di::Inject<VisualContext&>;
    explicit VisualEcsBinder(VisualContext& visual);

    ecs::Entity& ConvertToEntity(SceneEcsEntity& sceneObject, ScopeBindType scope,
                                 ecs::Entity* logicEntity) override;
    std::vector<ecs::Entity*> ConvertAll(const ISceneView& sceneView, ScopeBindType scope) override;

private:
    VisualContext& _visual;
};

} // namespace game
