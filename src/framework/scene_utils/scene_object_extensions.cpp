/*
 * Builds log names from an object's registered type and its place in the hierarchy. EngineName
 * finds the type by the object's dynamic type, then looks for an owning scene object whose path it
 * can put in front.
 */
#include "framework/scene_utils/scene_object_extensions.hpp"

#include "engine/scene/scene_object.hpp"
#include "framework/utils/type_extensions.hpp"
#include "runtime/types/type_registry.hpp"

#include <typeindex>

namespace framework {

std::string SceneObjectExtensions::HeirarchyPath(const engine::SceneObject& sceneObject) {
    return sceneObject.GetTransform().Path();
}

std::string ObjectExtensions::EngineName(const engine::Object& object) {
    std::string typeName = "Object";
    if (runtime::TypeRegistry::HasCurrent())
        if (const auto* type = runtime::TypeRegistry::Current().Find(std::type_index(typeid(object))))
            typeName = TypeExtentions::ReadableName(*type);

    const engine::SceneObject* owner = dynamic_cast<const engine::SceneObject*>(&object);
    if (!owner)
        if (const auto* component = dynamic_cast<const engine::Component*>(&object))
            owner = &component->Owner();
    // The path is read only while the owner is alive; otherwise the bare type name is returned.
    if (owner && owner->Life()->alive)
        return SceneObjectExtensions::HeirarchyPath(*owner) + " (" + typeName + ")";
    return typeName;
}

} // namespace framework
