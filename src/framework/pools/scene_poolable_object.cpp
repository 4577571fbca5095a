/*
 * Connects a clone's handle with the pool through the dispose event. DisposeAny accepts loosely
 * typed engine objects, finds the handle that belongs to them and disposes it.
 */
#include "framework/pools/scene_poolable_object.hpp"

#include "engine/scene/scene_object.hpp"
#include "framework/managers/type_name.hpp"
#include "framework/pools/pool_exceptions.hpp"

namespace framework {

void ScenePoolableObject::SetTarget(PoolTarget target) {
    auto* object = std::get_if<engine::Ref<engine::Object>>(&target);
    // A plain object or an empty target leaves an empty reference, so an earlier target is not
    // kept.
    _target = object ? *object : engine::Ref<engine::Object>();
}

void ScenePoolableObject::Dispose() {
    // The hook runs before the event, so a derived class can clean up while the clone has not yet
    // been parked or destroyed.
    PreDispose();
    _onDispose.Raise(*this);
}

void ScenePoolableObject::DisposeAny(engine::Object* target) {
    if (!target)
        throw PoolableException("DisposeAny: the target can't be null");
    // Handles are tried first, so a component that is itself a handle is disposed directly,
    // without a search on its object.
    if (auto* handle = dynamic_cast<IPoolable*>(target)) {
        handle->Dispose();
        return;
    }
    engine::SceneObject* object = dynamic_cast<engine::SceneObject*>(target);
    if (!object)
        if (auto* component = dynamic_cast<engine::Component*>(target))
            object = &component->Owner();
    if (!object)
        throw PoolableException("DisposeAny: object of type " + FullTypeName(typeid(*target)) +
                                " is neither IPoolable, SceneObject nor Component");
    auto* handle = object->GetComponent<ScenePoolableObject>();
    if (!handle)
        throw PoolableException("DisposeAny: object " + object->Name() + " of type " +
                                FullTypeName(typeid(*target)) +
                                " has no ScenePoolableObject; it is not pooled");
    handle->Dispose();
}

} // namespace framework
