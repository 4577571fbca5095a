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

ContentBankItemTemplates::ContentBankItemTemplates(app::IAssetProvider& assets, engine::SceneLoader& scenes)
    : _assets(assets)
    , _scenes(scenes) {}

ContentBankItemTemplates::~ContentBankItemTemplates() {
    if (auto* holder = _holder.Get())
        holder->GetWorld().Destroy(*holder);
}

engine::Transform& ContentBankItemTemplates::Holder() {
    if (!_holder) {
        engine::SceneObject& holder = _scenes.GetWorld().CreateUIObject("BankItemTemplates");
        holder.SetActive(false);
        _holder = &holder;
    }
    return _holder->GetTransform();
}

runtime::Task<IBankItemWidget*> ContentBankItemTemplates::LoadAsync(std::string viewId) {
    if (auto* known = _models.Find(viewId))
        if (auto* model = known->Get())
            co_return dynamic_cast<IBankItemWidget*>(model);
    auto text = co_await _assets.LoadAsync<engine::TextAsset>(viewId);
    if (auto* known = _models.Find(viewId)) // a load of the same id finished meanwhile
        if (auto* model = known->Get())
            co_return dynamic_cast<IBankItemWidget*>(model);
    auto file = engine::SceneFile::Parse(viewId + ".json", text->text);
    engine::SceneObject& object = _scenes.Instantiate(*file, &Holder());
    auto* widget = object.GetComponent<IBankItemWidget>();
    if (!widget) {
        object.GetWorld().Destroy(object);
        throw runtime::NullReferenceException(toolkit::SceneObjectExtensions::GetFullPath(&object) +
                                              ": required component not found: IBankItemWidget");
    }
    _models.Set(viewId, engine::Ref<engine::Component>(widget->AsComponent()));
    co_return widget;
}

} // namespace game
