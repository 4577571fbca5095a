// The view creator for canvas screens: every widget name gets an object pool of clones of its
// template, made and parked under the pool container (see `SceneObjectsPool`). A template that carries
// `GUIViewSettings` configures its pool (count made at once, pooling, tag); others get the defaults.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "framework/pools/pool_settings.hpp"
#include "framework/views/gui_factory_context.hpp"

#include <memory>

namespace engine {
class SceneObject;
}

namespace framework {

class PoolManager;

/// Put on a widget template: the settings of the widget's pool.
class GUIViewSettings final : public engine::Behaviour {
public:
    PoolSettings _settings;
    const PoolSettings& Settings() const { return _settings; }
};

class CanvasViewCreator final : public IViewCreator {
public:
    /// Both must outlive the creator.
    CanvasViewCreator(PoolManager& poolManager, engine::SceneObject& poolContainer);

    bool ExistScenePool(const std::string& id) override;
    engine::Behaviour* GetItemFromScenePool(const std::type_info& type, const std::string& id) override;
    /// A pool failure is the pool manager's (`PoolManagerException`, `PoolException`).
    void RegisterViewCreator(const std::type_info& type, const std::string& name,
                             engine::Behaviour& widgetTemplate) override;
    void DisposeItem(engine::Behaviour& view) override;

private:
    PoolManager& _poolManager;
    engine::Ref<engine::SceneObject> _poolContainer;
};

} // namespace framework
