// Where the bank finds the template of an item widget by its view id. The content form reads the
// template file through the asset provider ("Persistent") and keeps one inactive model copy per id,
// from which the widgets are spawned; the copies go with the object. `TemplateModels` is that cache
// alone, for any widget spawned from a template (the offer window's panels use it too).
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

/// One inactive model copy per template address, read on first use, under a holder object named
/// `holderName`; a second load of the same address while the first is on its way gives the same copy.
class TemplateModels {
public:
    TemplateModels(app::IAssetProvider& assets, engine::SceneLoader& scenes, std::string holderName);
    ~TemplateModels();
    TemplateModels(const TemplateModels&) = delete;
    TemplateModels& operator=(const TemplateModels&) = delete;

    /// The model copy of `viewId`; the asset provider's failure when there is no such template.
    runtime::Task<engine::SceneObject*> LoadAsync(std::string viewId);
    /// Destroys the model of `viewId` (one that proved unusable), so that a later load reads it again.
    void Discard(const std::string& viewId);

private:
    engine::Transform& Holder();

    app::IAssetProvider& _assets;
    engine::SceneLoader& _scenes;
    std::string _holderName;
    engine::Ref<engine::SceneObject> _holder;
    runtime::OrderedMap<std::string, engine::Ref<engine::SceneObject>> _models;
};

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

    runtime::Task<IBankItemWidget*> LoadAsync(std::string viewId) override;

private:
    TemplateModels _models;
};

} // namespace game
