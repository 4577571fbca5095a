// The views of the loaded scenes as the containers bind them: each window's view is one scene object,
// found by its class among every loaded scene (inactive objects too).
#pragma once

#include "engine/scene/world.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <memory>
#include <string>

namespace game {

/// The first view of class T in the loaded scenes; null when there is none or no world is bound.
template <typename T>
T* FindLoadedView(runtime::di::Container& container) {
    auto world = container.TryResolve<engine::World>();
    if (!world)
        return nullptr;
    auto views = world->FindObjectsOfType<T>(true);
    return views.empty() ? nullptr : views.front();
}

/// The first view of class T in the loaded scenes, not owned (the scene keeps it); an
/// `InvalidOperationException` "No {T} in the loaded scenes" when there is none.
template <typename T>
std::shared_ptr<T> LoadedView(runtime::di::Container& container) {
    T* view = FindLoadedView<T>(container);
    if (!view)
        throw runtime::InvalidOperationException(
            "No " + std::string(runtime::TypeRegistry::Current().Get<T>().Name()) + " in the loaded scenes");
    return std::shared_ptr<T>(std::shared_ptr<T>{}, view);
}

/// Binds the first view of class T in the loaded scenes as T. Without one it binds nothing and logs the
/// warning "<tag> No <what> among the loaded scene objects". Whether it bound.
template <typename T>
bool BindLoadedView(runtime::di::Container& container, const std::string& tag, const std::string& what) {
    T* view = FindLoadedView<T>(container);
    if (!view) {
        runtime::Log::Warning(tag + " No " + what + " among the loaded scene objects");
        return false;
    }
    container.Bind<T>().FromInstance(*view);
    return true;
}

} // namespace game
