/*
 * Finds the widget component inside a template from the resource storage. The resource is loaded
 * for the loader's owner, then the scene object's components are searched in order. The result is
 * the template's own component, not a copy.
 */
#include "framework/views/widget_template_loader.hpp"

#include "engine/scene/scene_object.hpp"
#include "framework/resources/resource_storage.hpp"
#include "runtime/types/type_registry.hpp"

#include <typeindex>

namespace framework {

WidgetTemplateContent::WidgetTemplateContent(std::string name, engine::SceneObject& templateObject)
    : AssetObject(std::move(name))
    , _template(templateObject) {}

engine::SceneObject* WidgetTemplateContent::Template() const {
    return _template.Get();
}

ResourceStorageGuiResourceLoader::ResourceStorageGuiResourceLoader(OwnerPtr owner,
                                                                   ResourceStorage& resourceStorage)
    : _owner(std::move(owner))
    , _resourceStorage(resourceStorage) {}

engine::Behaviour* ResourceStorageGuiResourceLoader::GetResource(const std::type_info& type,
                                                                 const std::string& resourceName) {
    auto content = _resourceStorage.LoadResourceImmediately<WidgetTemplateContent>(_owner, resourceName);
    engine::SceneObject* object = content ? content->Template() : nullptr;
    if (!object)
        return nullptr;
    // Stays null without a current registry or an entry for `type`; then only the exact class
    // matches.
    const runtime::TypeInfo* wanted = nullptr;
    if (runtime::TypeRegistry::HasCurrent())
        wanted = runtime::TypeRegistry::Current().Find(type);
    // The first match of either kind wins: a derived component listed earlier is returned ahead of
    // an exact one further on.
    for (const auto& component : object->Components()) {
        auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get());
        // Components that are not a `Behaviour` cannot be returned as widgets.
        if (!behaviour)
            continue;
        const std::type_index actual(typeid(*behaviour));
        if (actual == std::type_index(type))
            return behaviour;
        if (wanted) {
            const runtime::TypeInfo* info = runtime::TypeRegistry::Current().Find(actual);
            if (info && info->IsAssignableTo(*wanted))
                return behaviour;
        }
    }
    return nullptr;
}

} // namespace framework
