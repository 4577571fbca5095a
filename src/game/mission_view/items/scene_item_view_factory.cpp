/*
 * Makes item views by copying a cached template and then fills in their pictures in the
 * background. A request finds or loads the template, takes a copy from the pool or a new one,
 * clears its old pictures and starts one load per content item. The view is returned before those
 * loads are done. Each load carries the view's use number and is dropped if the view has gone or
 * moved on to another use by the time the sprite arrives.
 */
#include "game/mission_view/items/scene_item_view_factory.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/clone.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/items/item_views.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "toolkit/pool/object_pool.hpp"

namespace game {

namespace {

/// Sets the picture once loaded, when the view is still on the use it was asked for.
runtime::Task<> LoadContentAsync(app::IAssetProvider& assets, std::string view, app::DbEntityId category,
                                 bool unlocked, engine::Ref<DynamicItemEcsComponent> target,
                                 std::uint32_t use) {
    auto sprite = co_await assets.LoadAsync<engine::Sprite>(view);
    // The view may have been destroyed or reused during the wait. If it was asked for on use 3 and
    // is now on use 4, the late sprite belongs to the former item and is thrown away.
    auto* alive = target.Get();
    if (alive && alive->UseNumber() == use)
        alive->SetView(category, std::move(sprite), unlocked);
}

} // namespace

SceneItemViewFactory::SceneItemViewFactory(app::IAssetProvider& assets, engine::SceneLoader& scenes)
    : _assets(assets)
    , _scenes(scenes)
    , _loads(std::make_unique<runtime::TaskScope>()) {}

SceneItemViewFactory::~SceneItemViewFactory() {
    // Loads are stopped first, so none goes on with the factory half torn down. Views already
    // handed out are not destroyed here.
    _loads->Cancel();
    if (auto* holder = _holder.Get())
        holder->GetWorld().Destroy(*holder);
}

DynamicItemEcsComponent& SceneItemViewFactory::Template(const std::string& name) {
    // The cache holds references that do not keep the object alive. When a template has been
    // destroyed with its world, the lookup falls through, loads it again and replaces the entry.
    if (auto* known = _templates.Find(name))
        if (auto* object = known->Get())
            return *object->GetComponent<DynamicItemEcsComponent>();
    // The holder is made inactive before a template is put under it, so templates stay hidden
    // whatever their own active flag says.
    if (!_holder.Get()) {
        engine::SceneObject& holder = _scenes.GetWorld().CreateObject("ItemViewTemplates");
        holder.SetActive(false);
        _holder = engine::Ref<engine::SceneObject>(&holder);
    }
    engine::SceneObject& object = _scenes.Instantiate(name, &_holder.Get()->GetTransform());
    // Checked before caching, which is why the cached path above can dereference the component
    // untested. The useless instance is destroyed so that failed calls don't pile up under the
    // holder, and a later call tries again.
    if (!object.GetComponent<DynamicItemEcsComponent>()) {
        object.GetWorld().Destroy(object);
        throw runtime::NullReferenceException(name +
                                              ": required component not found: DynamicItemEcsComponent");
    }
    _templates.Set(name, engine::Ref<engine::SceneObject>(&object));
    return *object.GetComponent<DynamicItemEcsComponent>();
}

// Not a coroutine: the work is done within the call and the task returned is already complete.
// Errors are therefore thrown from the call itself and not on awaiting the task.
runtime::Task<DynamicItemEcsComponent*>
SceneItemViewFactory::CreateItemViewAsync(const ItemRuntimeModel& model, bool keepDisabled, bool pooled) {
    DynamicItemEcsComponent& original = Template(model.ViewAssetName());
    DynamicItemEcsComponent* view = nullptr;
    // Without a bound pool, a pooled request quietly gets a plain copy.
    if (pooled && toolkit::ObjectPool::IsBound()) {
        view = dynamic_cast<DynamicItemEcsComponent*>(toolkit::ObjectPool::Instance().SpawnComponent(
            original, toolkit::ObjectPool::PoolParams::Default, nullptr, {}, engine::Quaternion::Identity()));
    } else {
        engine::SceneObject& copy = engine::Instantiate(original.Owner(), nullptr);
        copy.GetTransform().SetLocalPosition({});
        copy.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        copy.SetActive(true);
        view = copy.GetComponent<DynamicItemEcsComponent>();
    }
    if (!view)
        throw runtime::NullReferenceException(model.ViewAssetName() + ": the item view could not be made");
    if (keepDisabled)
        view->Owner().SetActive(false);
    // Must follow the spawn, as the loads are tagged with the use number the view has at this
    // moment.
    RequestContent(model, *view);
    return runtime::Task<DynamicItemEcsComponent*>::FromResult(view);
}

void SceneItemViewFactory::RequestContent(const ItemRuntimeModel& model, DynamicItemEcsComponent& view) {
    // A view from the pool still shows the pictures of its last item.
    for (auto& binding : view.Bindings)
        if (auto* renderer = binding.Sprite.Get())
            renderer->sprite = nullptr;
    // A null content item is skipped, and one without a view name is logged and skipped, leaving
    // its picture empty while the others still load. The unlocked state is read now, so a later
    // unlock does not change a load under way.
    for (const ItemRuntimeModel* content : model.ModelContentItems()) {
        if (!content)
            continue;
        if (content->View().empty()) {
            runtime::Log::Error(model.ToString() + " contentItem(" + content->ToString() +
                                ").View is empty!");
            continue;
        }
        (void)_loads->Start(&LoadContentAsync, std::ref(_assets), content->View(), content->CategoryId(),
                            content->VisualsUnlocked(), engine::Ref<DynamicItemEcsComponent>(&view),
                            view.UseNumber());
    }
}

} // namespace game
