#include "toolkit/pool/object_pool_extensions.hpp"

#include "engine/scene/scene_object.hpp"

namespace toolkit::ObjectPoolExtensions {

engine::Transform* Spawn(engine::SceneObject& sceneObject, engine::Transform* parent,
                         engine::Vector3 position, engine::Quaternion rotation, PoolParams poolParams) {
    return ObjectPool::Instance().Spawn(sceneObject.GetTransform(), poolParams, parent, position, rotation);
}

void Recycle(engine::Ref<engine::Component> component, float delay, PoolParams poolParams) {
    ObjectPool::Instance().Recycle(std::move(component), delay, poolParams);
}

void Recycle(engine::SceneObject* sceneObject, float delay, PoolParams poolParams) {
    ObjectPool::Instance().Recycle(sceneObject ? &sceneObject->GetTransform() : nullptr, delay, poolParams);
}

void CreatePool(engine::SceneObject& sceneObject, int initialPoolSize) {
    ObjectPool::Instance().CreatePool(sceneObject.GetTransform(), initialPoolSize, PoolParams::Default);
}

void RemovePool(engine::SceneObject& sceneObject) {
    ObjectPool::Instance().RemovePool(sceneObject.GetTransform().InstanceId(), true);
}

void Clear(engine::Transform& transform) {
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        if (i >= transform.ChildCount())
            continue;
        engine::Ref<engine::Transform> child = &transform.GetChild(i);
        child->SetParent(nullptr, true);
        ObjectPool::Instance().Recycle(child, 0, PoolParams::None);
    }
    while (transform.ChildCount() > 0)
        transform.GetChild(0).SetParent(nullptr, true);
}

} // namespace toolkit::ObjectPoolExtensions
