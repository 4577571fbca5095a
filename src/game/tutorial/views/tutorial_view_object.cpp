/*
 * Answers a request for a view by name with an already finished task: an empty ref if the name is
 * another one, else the referenced object, or the owner when there is no reference.
 */
#include "game/tutorial/api/tutorial_view_object.hpp"

#include "engine/scene/scene_object.hpp"

namespace game {

runtime::Task<engine::Ref<engine::SceneObject>>
TutorialViewObject::GetTutorialViewAsync(TutorialViewName viewName, std::optional<app::DbEntityId>) {
    if (viewName != _viewName)
        return runtime::Task<engine::Ref<engine::SceneObject>>::FromResult({});
    if (auto* reference = _reference.Get())
        return runtime::Task<engine::Ref<engine::SceneObject>>::FromResult(
            engine::Ref<engine::SceneObject>(reference));
    return runtime::Task<engine::Ref<engine::SceneObject>>::FromResult(
        engine::Ref<engine::SceneObject>(Owner()));
}

} // namespace game
