// The application's pool of scene-object instances. A template is a component on a scene object that
// serves only as the model to copy; `Spawn` hands out an inactive copy again instead of instantiating a
// new one, and `Recycle` takes it back. One free list per template component (keyed by its instance
// id, so one template used through two component types has two pools), reused last in, first out; a
// pool grows by one instance whenever its free list is empty and never shrinks but by destruction.
//
// The pool lives in a lazily created singleton over the world and the frame scheduler given to `Bind`.
// Pooled instances wait, inactive, under one of two roots, both named "_LocalObjectPool": one in the
// active scene (gone with it at a scene change) and one that survives scene loads. After every scene
// load the pool drops the entries of destroyed instances.
//
// A delayed recycle waits on unscaled real time (it goes on while the time scale is 0); the instance
// stays spawned and active meanwhile. A second recycle during that wait is refused like any repeated
// recycle, and an instance destroyed during the wait is forgotten quietly.
//
// `OnSpawn`, `OnDespawn` and activation may call back into the pool; nothing is held across them.
#pragma once

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Component;
class SceneObject;
class Transform;
class World;
} // namespace engine

namespace runtime {
class FrameScheduler;
}

namespace toolkit {

/// Optional on a pooled component itself (other components of the instance are not asked).
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

class ObjectPool {
public:
    enum class PoolParams : std::uint32_t {
        None = 0,
        Default = 1,
        /// Spawn: position and rotation are world values; Recycle with ClearParent: keep the world placement.
        WorldPosition = 4,
        /// Without a parent the instance goes under the persistent root and counts as persistent.
        DoNotDestroyOnLoad = 8,
        /// Recycle: move the instance back under its root.
        ClearParent = 16,
    };

    /// One entry of a free list.
    struct PooledObject {
        engine::Ref<engine::Component> Component;
        engine::Ref<engine::SceneObject> SceneObject;
        engine::Ref<engine::Transform> Transform;
        IPoolable* Poolable = nullptr; ///< the component itself, when it is one
    };
    /// One spawned instance.
    struct SpawnedObject {
        std::int64_t Id = 0; ///< the key of its pool
        bool IsPersistent = false;
        engine::Ref<engine::Component> Component;
    };

    static constexpr int DefaultPoolSize = 1;
    static constexpr int DefaultQueueCapacity = 8;

    /// The world and scheduler the singleton works on. Rebinding first destroys the pool.
    static void Bind(engine::World& world, runtime::FrameScheduler& scheduler);
    /// Destroys the pool, ends the delayed recycles still waiting and forgets the world.
    static void Unbind();
    static bool IsBound();
    /// The singleton, created on first use; `InvalidOperationException` when nothing is bound.
    static ObjectPool& Instance();
    /// Removes every pool with its instances, destroys both roots and forgets the singleton (and its
    /// scene-load subscription); the next `Instance()` makes a new one. Nothing when there is none.
    static void DestroyPool();

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();

    /// An instance of `component`'s scene object, its counterpart of `component` returned. Makes the
    /// pool (one pre-created instance) when needed. `parent` null or destroyed: the root chosen by
    /// `DoNotDestroyOnLoad`. Position and rotation are local to the parent unless `WorldPosition`;
    /// the instance keeps its local scale. None when instantiation produced nothing.
    template <typename T>
    T* Spawn(T& component, PoolParams poolParams = PoolParams::Default, engine::Transform* parent = nullptr,
             engine::Vector3 position = {}, engine::Quaternion rotation = engine::Quaternion::Identity()) {
        return static_cast<T*>(SpawnComponent(component, poolParams, parent, position, rotation));
    }
    engine::Component* SpawnComponent(engine::Component& component, PoolParams poolParams,
                                      engine::Transform* parent, engine::Vector3 position,
                                      engine::Quaternion rotation);

    /// Takes back an instance through the component `Spawn` returned (now, or after `delay` seconds of
    /// real time). A component that is already back, or waiting for its delayed recycle, logs an error
    /// and changes nothing; one the pool never spawned has its scene object destroyed after the delay.
    void Recycle(engine::Ref<engine::Component> component, float delay = 0,
                 PoolParams recycleParams = PoolParams::None);

    /// Makes the pool of `component` with `initialPoolSize` inactive instances (each given `OnSpawn`);
    /// nothing when it exists.
    void CreatePool(engine::Component& component, int initialPoolSize, PoolParams poolParams);
    template <typename T>
    void RemovePool(T& component, bool destroyObjects) {
        RemovePool(component.InstanceId(), destroyObjects);
    }
    /// Forgets the pool of that key; with `destroyObjects` also destroys its pooled and spawned instances.
    void RemovePool(std::int64_t instanceId, bool destroyObjects);
    /// Drops the entries of destroyed instances (free lists and spawned map).
    void Cleanup();

    engine::Transform& LocalRoot();
    engine::Transform& GlobalRoot();
    engine::Transform& GetDefaultRootTransform(bool survivesSceneLoads);
    /// A copy of `original`'s object placed under `parent` at local `position` and `rotation`, keeping
    /// its local scale.
    engine::Transform* InstantiateObject(engine::Transform& original, engine::Transform* parent,
                                         engine::Vector3 position, engine::Quaternion rotation);

    // ---- inspection ----
    bool HasPool(std::int64_t key) const { return _pooledStructs.contains(key); }
    /// The free list of a pool (empty when there is none); the last entry is handed out first.
    const std::vector<PooledObject>& FreeList(std::int64_t key) const;
    const std::map<std::int64_t, SpawnedObject>& Spawned() const { return _spawnedObjects; }

private:
    ObjectPool(engine::World& world, runtime::FrameScheduler& scheduler);
    void SpawnMore(engine::Component& component, engine::Transform* parent, engine::Vector3 position,
                   engine::Quaternion rotation, PoolParams poolParams);
    PooledObject MakeEntry(engine::Component& instance) const;
    engine::Component* CounterpartIn(engine::SceneObject& copy, const engine::Component& original) const;
    void DoRecycle(const SpawnedObject& spawned, float delay, PoolParams recycleParams);
    engine::Transform& Root(engine::Ref<engine::Transform>& root, bool persistent);
    static runtime::Task<> DelayedRecycle(engine::Ref<engine::Component> component, std::int64_t componentId,
                                          SpawnedObject spawned, float delay, PoolParams recycleParams,
                                          runtime::FrameScheduler* scheduler);

    engine::World& _world;
    runtime::FrameScheduler& _scheduler;
    std::map<std::int64_t, std::vector<PooledObject>> _pooledStructs;
    std::map<std::int64_t, SpawnedObject> _spawnedObjects;
    std::vector<std::int64_t> _pendingRecycles; ///< component ids whose delayed recycle is waiting
    engine::Ref<engine::Transform> _localRoot;
    engine::Ref<engine::Transform> _globalRoot;
    runtime::Connection _sceneLoaded;
};

constexpr ObjectPool::PoolParams operator|(ObjectPool::PoolParams a, ObjectPool::PoolParams b) {
    return static_cast<ObjectPool::PoolParams>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool Has(ObjectPool::PoolParams set, ObjectPool::PoolParams flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

} // namespace toolkit
