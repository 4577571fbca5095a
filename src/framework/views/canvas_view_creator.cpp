/*
 * Connects view creation to the pool manager, using the widget name as the pool id. A name must be
 * registered before items are requested from its pool, and the existence check lets a caller find
 * out first. The type arguments are ignored, so views are pooled and returned as plain behaviours.
 */
#include "framework/views/canvas_view_creator.hpp"

#include "engine/scene/scene_object.hpp"
#include "framework/pools/pool_manager.hpp"
#include "framework/pools/scene_objects_pool.hpp"
#include "framework/pools/scene_poolable_object.hpp"

namespace framework {

CanvasViewCreator::CanvasViewCreator(PoolManager& poolManager, engine::SceneObject& poolContainer)
    : _poolManager(poolManager)
    , _poolContainer(poolContainer) {}

bool CanvasViewCreator::ExistScenePool(const std::string& id) {
    return _poolManager.ExistPool(id);
}

engine::Behaviour* CanvasViewCreator::GetItemFromScenePool(const std::type_info&, const std::string& id) {
    return _poolManager.GetItemFromPool<engine::Behaviour>(id);
}

void CanvasViewCreator::RegisterViewCreator(const std::type_info&, const std::string& name,
                                            engine::Behaviour& widgetTemplate) {
    auto settings = std::make_shared<ScenePoolSettings>();
    settings->Context = engine::Ref<engine::Object>(widgetTemplate);
    settings->Root = engine::Ref<engine::Transform>(_poolContainer->GetTransform());
    // The settings are looked up on the template's own object, beside the widget component.
    // Without them the fields keep the defaults of the freshly made pool settings.
    if (auto* own = widgetTemplate.Owner().GetComponent<GUIViewSettings>()) {
        settings->Pooling = own->Settings().Pooling;
        settings->PreloadCount = own->Settings().PreloadCount;
        settings->Tag = own->Settings().Tag;
    }
    _poolManager.CreatePool<engine::Behaviour, SceneObjectsPool<engine::Behaviour, ScenePoolableObject>>(
        name, std::move(settings));
}

void CanvasViewCreator::DisposeItem(engine::Behaviour& view) {
    ScenePoolableObject::DisposeAny(&view);
}

} // namespace framework
