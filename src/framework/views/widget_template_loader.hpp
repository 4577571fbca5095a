// Widget templates out of the resource storage. A template is a resource of class
// `WidgetTemplateContent`: a scene object (kept out of sight by whoever loads it) whose components
// include the widget. The widget name is the template's storage address, scheme included.
#pragma once

#include "engine/bundles/asset_object.hpp"
#include "engine/scene/object.hpp"
#include "framework/resources/resource_types.hpp"
#include "framework/views/gui_factory_context.hpp"

namespace engine {
class SceneObject;
}

namespace framework {

class ResourceStorage;

class WidgetTemplateContent final : public engine::AssetObject {
public:
    WidgetTemplateContent(std::string name, engine::SceneObject& templateObject);
    /// Null once the object is gone or the resource is unloaded.
    engine::SceneObject* Template() const;

private:
    void DropContent() override { _template.Reset(); }
    engine::Ref<engine::SceneObject> _template;
};

class ResourceStorageGuiResourceLoader final : public IGUIResourcesLoader {
public:
    /// Templates are loaded for `owner`; the storage must outlive the loader.
    ResourceStorageGuiResourceLoader(OwnerPtr owner, ResourceStorage& resourceStorage);

    using IGUIResourcesLoader::GetResource;
    /// Loads the template at once; its first component that is a `type` (by the type registry, else
    /// the exact class). Null when the storage has no such template or it holds no such component.
    engine::Behaviour* GetResource(const std::type_info& type, const std::string& resourceName) override;

private:
    OwnerPtr _owner;
    ResourceStorage& _resourceStorage;
};

} // namespace framework
