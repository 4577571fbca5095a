// Strict component lookup for the user interface's components: a missing component is an error that
// names the object's path and the class.
#pragma once

#include "engine/scene/scene_object.hpp"
#include "runtime/errors.hpp"
#include "ui/screens/screen_types.hpp"

#include <typeindex>

namespace ui::detail {

template <typename T>
T& RequireComponent(const engine::SceneObject& object) {
    if (auto* hit = object.GetComponent<T>())
        return *hit;
    throw runtime::NullReferenceException(object.GetTransform().Path() +
                                          ": required component not found: " + TypeShortName(typeid(T)));
}

} // namespace ui::detail
