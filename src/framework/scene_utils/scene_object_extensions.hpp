// Readable names of scene objects for logs and messages.
#pragma once

#include <string>

namespace engine {
class Object;
class SceneObject;
} // namespace engine

namespace framework {

namespace SceneObjectExtensions {
/// The names from the root down to the object, joined with "/": "Root/Panel/Button".
std::string HeirarchyPath(const engine::SceneObject& sceneObject);
} // namespace SceneObjectExtensions

namespace ObjectExtensions {
/// The object's readable type name; for a scene object or a component of one that is not destroyed,
/// the object's hierarchy path followed by the type name in brackets: "Root/Panel (Button)". The type
/// must be registered; an unregistered one is named "Object".
std::string EngineName(const engine::Object& object);
} // namespace ObjectExtensions

} // namespace framework
