// Where the bank finds the template of an item widget by its view id. The content form reads the
// template file through the asset provider ("Persistent") and keeps one inactive model copy per id,
// from which the widgets are spawned; the copies go with the object.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/ordered_map.hpp"
#include "runtime/tasks/task.hpp"

#include <string>

namespace app {
class IAssetProvider;
}
namespace engine {
class SceneLoader;
class SceneObject;
class Transform;
class World;
} // namespace engine

namespace game {

class IBankItemWidget;

class IBankItemTemplates {
public:
    virtual ~IBankItemTemplates() = default;
    /// The model widget of `viewId`; fails when there is no such template or it carries no item widget
    /// ("<path>: required component not found: IBankItemWidget").
    virtual runtime::Task<IBankItemWidget*> LoadAsync(std::string viewId) = 0;
};

class ContentBankItemTemplates final : public IBankItemTemplates {
public:
    using Inject = runtime::di::Inject<app::IAssetProvider&, engine::SceneLoader&>;
    ContentBankItemTemplates(app::IAssetProvider& assets, engine::SceneLoader& scenes);
    ~ContentBankItemTemplates() override;

    runtime::Task<IBankItemWidget*> LoadAsync(std::string viewId) override;

private:
    engine::Transform& Holder();

    app::IAssetProvider& _assets;
    engine::SceneLoader& _scenes;
    engine::Ref<engine::SceneObject> _holder;
    runtime::OrderedMap<std::string, engine::Ref<engine::Component>> _models;
};

} // namespace game
