// The pool's operations as free calls on a component or a scene object; every call goes to
// `ObjectPool::Instance()`.
#pragma once

#include "toolkit/pool/object_pool.hpp"

namespace toolkit::ObjectPoolExtensions {

using PoolParams = ObjectPool::PoolParams;

template <typename T>
T* Spawn(T& component, engine::Transform* parent = nullptr, engine::Vector3 position = {},
         engine::Quaternion rotation = engine::Quaternion::Identity(),
         PoolParams poolParams = PoolParams::Default) {
    return ObjectPool::Instance().Spawn(component, poolParams, parent, position, rotation);
}
/// Spawns through the object's transform and returns the instance's transform.
engine::Transform* Spawn(engine::SceneObject& sceneObject, engine::Transform* parent = nullptr,
                         engine::Vector3 position = {},
                         engine::Quaternion rotation = engine::Quaternion::Identity(),
                         PoolParams poolParams = PoolParams::Default);

void Recycle(engine::Ref<engine::Component> component, float delay = 0,
             PoolParams poolParams = PoolParams::None);
/// Recycles through the object's transform.
void Recycle(engine::SceneObject* sceneObject, float delay = 0, PoolParams poolParams = PoolParams::None);

/// A pool over the object's transform, with `Default`.
void CreatePool(engine::SceneObject& sceneObject, int initialPoolSize);
/// Removes the pool over the object's transform and destroys its instances.
void RemovePool(engine::SceneObject& sceneObject);

/// Detaches every child (last first) and recycles it through its transform: children spawned through
/// their transforms go back to their pools (left at the top of the scene, inactive); others are destroyed.
void Clear(engine::Transform& transform);

} // namespace toolkit::ObjectPoolExtensions
