// Item views made from the item templates of the content: one hidden model instance per template, and
// copies of it (from the object pool, or new ones) for each view asked for. Content pictures load in the
// background and land only on the same use of a pooled view; the loads end with the factory.
#pragma once

#include "engine/scene/object.hpp"
#include "game/mission_view/api/item_view_factory.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/ordered_map.hpp"

#include <memory>
#include <string>

namespace app {
class IAssetProvider;
}
namespace engine {
class SceneLoader;
class SceneObject;
} // namespace engine
namespace runtime {
class TaskScope;
}

namespace game {

class SceneItemViewFactory final : public IItemViewFactory {
public:
    using Inject = runtime::di::Inject<app::IAssetProvider&, engine::SceneLoader&>;
    SceneItemViewFactory(app::IAssetProvider& assets, engine::SceneLoader& scenes);
    ~SceneItemViewFactory() override;

    /// A template without `DynamicItemEcsComponent` on its root is a `NullReferenceException`.
    runtime::Task<DynamicItemEcsComponent*> CreateItemViewAsync(const ItemRuntimeModel& model,
                                                                bool keepDisabled, bool pooled) override;

private:
    DynamicItemEcsComponent& Template(const std::string& name);
    void RequestContent(const ItemRuntimeModel& model, DynamicItemEcsComponent& view);

    app::IAssetProvider& _assets;
    engine::SceneLoader& _scenes;
    engine::Ref<engine::SceneObject> _holder;
    runtime::OrderedMap<std::string, engine::Ref<engine::SceneObject>> _templates;
    std::unique_ptr<runtime::TaskScope> _loads;
};

} // namespace game
