// Delivery of pointer events to the behaviours that handle them. A handler is a behaviour that is
// active and enabled and implements the handler interface; every such handler on an object gets the
// event, in the order the components were added.
//
// Cost: each call walks the object's components (and, for the hierarchy forms, its parents) with one
// dynamic cast per component.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"

#include <vector>

namespace engine::ExecuteEvents {

/// Whether `object` has at least one live handler of H.
template <typename H>
bool CanHandle(const SceneObject& object) {
    for (auto& c : object.Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsActiveAndEnabled() && dynamic_cast<H*>(b))
            return true;
    return false;
}

/// Sends the event to every handler on `object`; false when there was none. Handlers are gathered
/// first, so a handler may add or remove components.
template <typename H, typename Fn>
bool Execute(SceneObject* object, Fn&& send) {
    if (!object)
        return false;
    std::vector<Ref<Behaviour>> handlers;
    for (auto& c : object->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsActiveAndEnabled() && dynamic_cast<H*>(b))
            handlers.emplace_back(b);
    for (auto& h : handlers)
        if (auto* b = h.Get(); b && b->IsActiveAndEnabled())
            send(*dynamic_cast<H*>(b));
    return !handlers.empty();
}

/// The first object at or above `object` with a handler of H; null when none.
template <typename H>
SceneObject* GetEventHandler(SceneObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        if (CanHandle<H>(t->Owner()))
            return &t->Owner();
    return nullptr;
}

/// Sends the event to the first object at or above `object` that handles it; returns that object.
template <typename H, typename Fn>
SceneObject* ExecuteHierarchy(SceneObject* object, Fn&& send) {
    SceneObject* target = GetEventHandler<H>(object);
    if (target)
        Execute<H>(target, send);
    return target;
}

} // namespace engine::ExecuteEvents
