/*
 * Loads widget templates by view id and keeps one built model of each for later spawning. A load
 * looks in the cache, awaits the text asset, looks again, then parses the text and instantiates it
 * under a shared inactive holder. ContentBankItemTemplates adds the check that the model carries
 * an item widget, and discards a model that fails it.
 */
#include "game/economy/bank_screen/bank_item_templates.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/economy/bank_screen/bank_item_widgets.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

namespace game {

TemplateModels::TemplateModels(app::IAssetProvider& assets, engine::SceneLoader& scenes,
                               std::string holderName)
    : _assets(assets)
    , _scenes(scenes)
    , _holderName(std::move(holderName)) {}

TemplateModels::~TemplateModels() {
    if (auto* holder = _holder.Get())
        holder->GetWorld().Destroy(*holder);
}

engine::Transform& TemplateModels::Holder() {
    // Made on first need and switched off before any model is placed beneath it, so that models do
    // not show in the scene.
    if (!_holder) {
        engine::SceneObject& holder = _scenes.GetWorld().CreateUIObject(_holderName);
        holder.SetActive(false);
        _holder = &holder;
    }
    return _holder->GetTransform();
}

// The id is taken by value because the coroutine still uses it after the await, when a caller's
// string may be gone.
runtime::Task<engine::SceneObject*> TemplateModels::LoadAsync(std::string viewId) {
    if (auto* known = _models.Find(viewId))
        if (auto* model = known->Get())
            co_return model;
    auto text = co_await _assets.LoadAsync<engine::TextAsset>(viewId);
    // Without this second look, two overlapping loads would each build a model, and the later one
    // would replace the entry whose model the first caller already holds. Nothing is awaited
    // between here and the Set below.
    if (auto* known = _models.Find(viewId)) // a load of the same id finished meanwhile
        if (auto* model = known->Get())
            co_return model;
    auto file = engine::SceneFile::Parse(viewId + ".json", text->text);
    engine::SceneObject& object = _scenes.Instantiate(*file, &Holder());
    _models.Set(viewId, engine::Ref<engine::SceneObject>(object));
    co_return &object;
}

void TemplateModels::Discard(const std::string& viewId) {
    // The entry itself stays with an empty reference, which LoadAsync treats as not loaded.
    if (auto* known = _models.Find(viewId)) {
        if (auto* model = known->Get())
            model->GetWorld().Destroy(*model);
        *known = {};
    }
}

ContentBankItemTemplates::ContentBankItemTemplates(app::IAssetProvider& assets, engine::SceneLoader& scenes)
    : _models(assets, scenes, "BankItemTemplates") {}

runtime::Task<IBankItemWidget*> ContentBankItemTemplates::LoadAsync(std::string viewId) {
    engine::SceneObject* object = co_await _models.LoadAsync(viewId);
    auto* widget = object->GetComponent<IBankItemWidget>();
    if (!widget) {
        // The path must be read before Discard destroys the object.
        const std::string path = toolkit::SceneObjectExtensions::GetFullPath(object);
        _models.Discard(viewId);
        throw runtime::NullReferenceException(path + ": required component not found: IBankItemWidget");
    }
    co_return widget;
}

} // namespace game
