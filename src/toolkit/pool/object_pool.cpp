/*
 * Keeps inactive copies of prefab components and hands them out again instead of creating and
 * destroying objects. At most one pool exists at a time, made on first use after Bind and tied to
 * that world. A prefab component's instance id keys its free list, while a second map records the
 * instances in use and the list they return to. Spawning takes from the back of the free list,
 * cloning when it is empty, then places, activates and records the instance; recycling reverses
 * this, at once or through a delayed task. Refs are tested again after callbacks, which may
 * destroy the object.
 */
#include "toolkit/pool/object_pool.hpp"

#include "engine/scene/clone.hpp"
#include "engine/scene/world.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

#include <algorithm>

namespace toolkit {

namespace {

constexpr const char* kRootName = "_LocalObjectPool";
constexpr const char* kPreviouslyRecycled =
    "You are trying to recycle a previously recycled object. Set null your variable after recycle to avoid "
    "this error";

struct Binding {
    engine::World* world = nullptr;
    runtime::FrameScheduler* scheduler = nullptr;
    std::unique_ptr<runtime::TaskScope> scope; ///< owns the delayed recycles
    std::unique_ptr<ObjectPool> instance;
};

Binding& State() {
    static Binding binding;
    return binding;
}

/// The all-zero value is no rotation at all; the scene graph takes it as the identity.
engine::Quaternion Sane(const engine::Quaternion& q) {
    // Exact comparison, so only the all-zero value is replaced; other unnormalized values pass
    // through.
    if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0)
        return engine::Quaternion::Identity();
    return q;
}

// FreeList returns a reference, so an unknown key needs an empty list that outlives the call.
const std::vector<ObjectPool::PooledObject> kNoEntries;

} // namespace

void ObjectPool::Bind(engine::World& world, runtime::FrameScheduler& scheduler) {
    // The pool holds a reference to its world, so the previous pool has to be torn down before a
    // new world is stored.
    Unbind();
    auto& state = State();
    state.world = &world;
    state.scheduler = &scheduler;
    state.scope = std::make_unique<runtime::TaskScope>();
}

void ObjectPool::Unbind() {
    auto& state = State();
    if (state.world)
        DestroyPool();
    // A delayed recycle left alive would call Instance() on resuming, which throws while no world
    // is bound.
    state.scope.reset(); // ends the delayed recycles still waiting
    state.world = nullptr;
    state.scheduler = nullptr;
}

bool ObjectPool::IsBound() {
    return State().world != nullptr;
}

ObjectPool& ObjectPool::Instance() {
    auto& state = State();
    if (!state.instance) {
        if (!state.world)
            throw runtime::InvalidOperationException(
                "The object pool has no world: call ObjectPool::Bind first");
        state.instance.reset(new ObjectPool(*state.world, *state.scheduler));
    }
    return *state.instance;
}

void ObjectPool::DestroyPool() {
    auto& state = State();
    if (!state.instance)
        return;
    ObjectPool& pool = *state.instance;
    // RemovePool erases from the map, so the keys are copied first instead of walking the map
    // while it shrinks.
    std::vector<std::int64_t> keys;
    for (auto& [key, list] : pool._pooledStructs)
        keys.push_back(key);
    for (auto key : keys)
        pool.RemovePool(key, true);
    pool._pooledStructs.clear();
    if (auto* root = pool._globalRoot.Get())
        pool._world.Destroy(root->Owner());
    if (auto* root = pool._localRoot.Get())
        pool._world.Destroy(root->Owner());
    state.instance.reset(); // its connection ends the scene-load subscription
}

ObjectPool::ObjectPool(engine::World& world, runtime::FrameScheduler& scheduler)
    : _world(world)
    , _scheduler(scheduler) {
    _sceneLoaded = world.SceneLoaded.Subscribe([](engine::Scene&) { ObjectPool::Instance().Cleanup(); });
}

ObjectPool::~ObjectPool() = default;

const std::vector<ObjectPool::PooledObject>& ObjectPool::FreeList(std::int64_t key) const {
    auto it = _pooledStructs.find(key);
    return it == _pooledStructs.end() ? kNoEntries : it->second;
}

// Makes the root object on first use and again whenever the ref has gone null, as when the local
// root was destroyed with its scene. Callers therefore ask for the root each time and do not keep
// it.
engine::Transform& ObjectPool::Root(engine::Ref<engine::Transform>& root, bool persistent) {
    if (!root) {
        auto& object = _world.CreateObject(kRootName);
        if (persistent)
            _world.DontDestroyOnLoad(object);
        root = &object.GetTransform();
    }
    return *root;
}

engine::Transform& ObjectPool::LocalRoot() {
    return Root(_localRoot, false);
}

engine::Transform& ObjectPool::GlobalRoot() {
    return Root(_globalRoot, true);
}

engine::Transform& ObjectPool::GetDefaultRootTransform(bool survivesSceneLoads) {
    return survivesSceneLoads ? GlobalRoot() : LocalRoot();
}

// Clones the whole object and leaves `position` and `rotation` local to `parent`: the world pose
// set first is overwritten by the local assignments at the end. Without a parent the two are the
// same.
engine::Transform* ObjectPool::InstantiateObject(engine::Transform& original, engine::Transform* parent,
                                                 engine::Vector3 position, engine::Quaternion rotation) {
    rotation = Sane(rotation);
    auto& copy = engine::Instantiate(original.Owner(), nullptr);
    auto& transform = copy.GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // Reparenting with the world pose kept rescales the copy: under a parent of scale 2, a local
    // scale of 1 would become 0.5. The scale read here is put back afterwards.
    auto scale = transform.LocalScale();
    transform.SetParent(parent, true);
    transform.SetLocalScale(scale);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    return &transform;
}

// Matches by position in the component list, so it relies on the clone keeping the original's
// order. Null when the copy's list is too short to hold the counterpart.
engine::Component* ObjectPool::CounterpartIn(engine::SceneObject& copy,
                                             const engine::Component& original) const {
    const auto& from = original.Owner().Components();
    const auto& to = copy.Components();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].get() == &original)
            return to[i].get();
    return nullptr;
}

// Poolable is null for a component that does not implement IPoolable, which is why callers test it
// before each callback.
ObjectPool::PooledObject ObjectPool::MakeEntry(engine::Component& instance) const {
    return PooledObject{&instance, &instance.Owner(), &instance.GetTransform(),
                        dynamic_cast<IPoolable*>(&instance)};
}

// Fills a prefab's free list ahead of use. An existing key is left as it is, so the size and
// parameters of a later call have no effect.
void ObjectPool::CreatePool(engine::Component& component, int initialPoolSize, PoolParams poolParams) {
    const auto key = component.InstanceId();
    if (_pooledStructs.contains(key))
        return;
    _pooledStructs[key].reserve(DefaultQueueCapacity);
    for (int i = 0; i < initialPoolSize; ++i) {
        auto& root = GetDefaultRootTransform(Has(poolParams, PoolParams::DoNotDestroyOnLoad));
        auto* copy = InstantiateObject(component.GetTransform(), &root, {}, engine::Quaternion::Identity());
        if (!copy)
            continue;
        copy->Owner().SetActive(false);
        auto* instance = CounterpartIn(copy->Owner(), component);
        if (!instance)
            continue;
        PooledObject entry = MakeEntry(*instance);
        // Runs on the parked, inactive copy and again when SpawnComponent hands it out, so OnSpawn
        // has to tolerate repeated calls.
        if (entry.Poolable)
            entry.Poolable->OnSpawn();
        auto it = _pooledStructs.find(key);
        if (it == _pooledStructs.end())
            return; // removed by the callback
        it->second.push_back(std::move(entry));
    }
}

// Clones one instance onto the back of the free list, where SpawnComponent takes it straight away.
// The instance is recorded as spawned here already; SpawnComponent writes the same key again after
// activation.
void ObjectPool::SpawnMore(engine::Component& component, engine::Transform* parent, engine::Vector3 position,
                           engine::Quaternion rotation, PoolParams poolParams) {
    const auto key = component.InstanceId();
    auto* copy = InstantiateObject(component.GetTransform(), parent, position, rotation);
    if (!copy)
        return;
    auto* instance = CounterpartIn(copy->Owner(), component);
    if (!instance)
        return;
    _spawnedObjects[instance->InstanceId()] =
        SpawnedObject{key, Has(poolParams, PoolParams::DoNotDestroyOnLoad), instance};
    _pooledStructs[key].push_back(MakeEntry(*instance));
}

// Gives out an active instance, or null when none could be made or when activation or OnSpawn
// destroyed it.
engine::Component* ObjectPool::SpawnComponent(engine::Component& component, PoolParams poolParams,
                                              engine::Transform* parent, engine::Vector3 position,
                                              engine::Quaternion rotation) {
    const auto key = component.InstanceId();
    // An unknown prefab is pooled with default parameters, whatever the caller passed;
    // `poolParams` governs only this spawn's root, pose and record.
    if (!_pooledStructs.contains(key))
        CreatePool(component, DefaultPoolSize, PoolParams::Default);
    if (_pooledStructs[key].empty())
        SpawnMore(component, parent, position, rotation, poolParams);
    auto& list = _pooledStructs[key];
    // Destroyed entries are dropped from the back until a live one shows; dead ones deeper in the
    // list wait for a later spawn or Cleanup.
    while (!list.empty() && !list.back().Component)
        list.pop_back();
    if (list.empty())
        SpawnMore(component, parent, position, rotation, poolParams);
    auto& current = _pooledStructs[key];
    if (current.empty())
        return nullptr;
    PooledObject entry = std::move(current.back());
    // Taken off the list before activation and OnSpawn, so a nested spawn from those callbacks
    // cannot receive the same instance.
    current.pop_back();
    if (!entry.Component)
        return nullptr;

    auto& transform = *entry.Transform;
    // Saved because the reparenting below can change the local scale, as in InstantiateObject.
    const auto scale = transform.LocalScale();
    engine::Transform* target =
        parent ? parent : &GetDefaultRootTransform(Has(poolParams, PoolParams::DoNotDestroyOnLoad));
    transform.SetParent(target, true);
    rotation = Sane(rotation);
    // With the flag the pose is in world space, without it relative to the target parent.
    if (Has(poolParams, PoolParams::WorldPosition)) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    } else {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
    }
    transform.SetLocalScale(scale);
    entry.SceneObject->SetActive(true);
    if (!entry.Component)
        return nullptr; // destroyed by its own activation
    engine::Component* instance = entry.Component.Get();
    // Recorded before OnSpawn, so an instance that recycles itself from that callback is
    // recognised as in use.
    _spawnedObjects[instance->InstanceId()] =
        SpawnedObject{key, Has(poolParams, PoolParams::DoNotDestroyOnLoad), instance};
    if (entry.Poolable)
        entry.Poolable->OnSpawn();
    return entry.Component.Get();
}

// Sorts the component into three cases. One in use goes back to its pool, now or after `delay`;
// one already waiting or lying in a free list only logs an error; one the pool does not know has
// its object destroyed.
void ObjectPool::Recycle(engine::Ref<engine::Component> component, float delay, PoolParams recycleParams) {
    if (!component) {
        runtime::Log::Warning("Recycle component is null!");
        return;
    }
    const auto id = component->InstanceId();
    const bool pending =
        std::find(_pendingRecycles.begin(), _pendingRecycles.end(), id) != _pendingRecycles.end();
    auto spawned = _spawnedObjects.find(id);
    if (!pending && spawned != _spawnedObjects.end()) {
        // A copy, because DoRecycle erases the map entry and still reads the record afterwards.
        SpawnedObject entry = spawned->second;
        if (delay > 0) {
            // Until the wait ends the object stays recorded as spawned. This id makes a second
            // Recycle in that time, even one without delay, log the error instead of returning the
            // object twice.
            _pendingRecycles.push_back(id);
            auto& state = State();
            (void)state.scope->Start(&ObjectPool::DelayedRecycle, component, id, entry, delay, recycleParams,
                                     state.scheduler);
        } else {
            DoRecycle(entry, delay, recycleParams);
        }
        return;
    }
    bool pooled = pending;
    for (auto& [key, list] : _pooledStructs)
        for (auto& e : list)
            if (e.Component && e.Component->InstanceId() == id)
                pooled = true;
    if (pooled) {
        runtime::Log::Error(kPreviouslyRecycled);
        return;
    }
    _world.Destroy(component->Owner(), delay > 0 ? delay : 0);
}

// The record and the id are passed by value, so they live in the coroutine frame during the wait.
// The id is separate because a destroyed component can no longer be asked for it.
runtime::Task<> ObjectPool::DelayedRecycle(engine::Ref<engine::Component> component, std::int64_t componentId,
                                           SpawnedObject spawned, float delay, PoolParams recycleParams,
                                           runtime::FrameScheduler* scheduler) {
    co_await scheduler->DelayRealtime(delay);
    // Fetched after the wait, since the pool may have been destroyed and made anew in the
    // meantime.
    auto& pool = Instance();
    auto& pending = pool._pendingRecycles;
    pending.erase(std::remove(pending.begin(), pending.end(), componentId), pending.end());
    if (!component) {
        // Destroyed while waiting: nothing left to take back.
        pool._spawnedObjects.erase(componentId);
        co_return;
    }
    pool.DoRecycle(spawned, delay, recycleParams);
}

void ObjectPool::DoRecycle(const SpawnedObject& spawned, float delay, PoolParams recycleParams) {
    engine::Component* component = spawned.Component.Get();
    if (!component)
        return;
    const auto id = component->InstanceId();
    // The pool can be gone while a record lives on, as when RemovePool runs during a delayed
    // recycle. The object then has no list to return to and is destroyed.
    if (!_pooledStructs.contains(spawned.Id)) {
        _spawnedObjects.erase(id);
        runtime::Log::Warning("Pool dont exist this spawn instance!");
        _world.Destroy(component->Owner(), delay > 0 ? delay : 0);
        return;
    }
    PooledObject entry = MakeEntry(*component);
    // OnDespawn runs before the instance enters the free list, so a spawn from inside the callback
    // cannot hand it out half recycled.
    if (entry.Poolable)
        entry.Poolable->OnDespawn();
    if (!entry.Component)
        return;
    // Looked up only now, because OnDespawn may have changed the map.
    auto it = _pooledStructs.find(spawned.Id);
    if (it != _pooledStructs.end())
        it->second.push_back(entry);
    _spawnedObjects.erase(id);
    // Without ClearParent the instance stays under its current parent and is destroyed along with
    // it; SpawnComponent and Cleanup then drop the dead entry.
    if (Has(recycleParams, PoolParams::ClearParent))
        entry.Transform->SetParent(&GetDefaultRootTransform(spawned.IsPersistent),
                                   Has(recycleParams, PoolParams::WorldPosition));
    entry.SceneObject->SetActive(false);
}

// Drops the records of objects destroyed by the time a scene has loaded. Keys stay even when their
// list is emptied, so the next spawn clones one instance rather than refilling through CreatePool.
void ObjectPool::Cleanup() {
    ObjectPool& pool = Instance();
    for (auto& [key, list] : pool._pooledStructs)
        std::erase_if(list, [](const PooledObject& e) { return !e.Component; });
    std::erase_if(pool._spawnedObjects, [](const auto& item) { return !item.second.Component; });
}

// Forgets a prefab's pool, its free and its handed-out instances alike. With `destroyObjects`
// false the objects live on, and a later Recycle of one finds no record and destroys it like an
// object the pool never made.
void ObjectPool::RemovePool(std::int64_t instanceId, bool destroyObjects) {
    auto it = _pooledStructs.find(instanceId);
    if (it == _pooledStructs.end())
        return;
    if (destroyObjects) {
        for (auto& e : it->second)
            if (auto* object = e.SceneObject.Get())
                _world.Destroy(*object);
        for (auto& [id, spawned] : _spawnedObjects)
            if (spawned.Id == instanceId)
                if (auto* component = spawned.Component.Get())
                    _world.Destroy(component->Owner());
    }
    std::erase_if(_spawnedObjects, [&](const auto& item) { return item.second.Id == instanceId; });
    _pooledStructs.erase(instanceId);
}

} // namespace toolkit
