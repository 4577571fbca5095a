// The strict component lookup of the effect and control components: the component of the object, or
// a `runtime::Exception` with the object's hierarchy path, ": required component not found: " and the
// class name the caller gives. Meant to give way to the scene-object extensions once they are shared.
#pragma once

#include "engine/scene/scene_object.hpp"
#include "runtime/errors.hpp"

#include <string>
#include <string_view>

namespace toolkit::detail {

template <typename T>
T& RequireComponent(const engine::SceneObject& object, std::string_view className) {
    if (auto* found = object.GetComponent<T>())
        return *found;
    throw runtime::Exception(object.GetTransform().Path() +
                             ": required component not found: " + std::string(className));
}

} // namespace toolkit::detail
