// Recycling of short-lived objects. `ObjectPool<T>` is an unbounded stack of spare objects with a factory
// and an optional reset applied on return; it checks nothing, so an object pushed twice is handed out
// twice. `ObjectCache` keeps one pool per object type. `EcsCache` is the framework's shared cache of
// component lists and integer lists and sets (one per process, created on first use; frame thread only).
#pragma once

#include "ecs/component.hpp"
#include "runtime/errors.hpp"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ecs {

template <typename T>
class ObjectPool {
public:
    ObjectPool(std::function<T()> factoryMethod, std::function<void(T&)> resetMethod = {})
        : _factoryMethod(std::move(factoryMethod))
        , _resetMethod(std::move(resetMethod)) {}

    /// The object returned last, or a new one from the factory.
    T Get() {
        if (_objectPool.empty())
            return _factoryMethod();
        T top = std::move(_objectPool.back());
        _objectPool.pop_back();
        return top;
    }

    void Push(T obj) {
        if (_resetMethod)
            _resetMethod(obj);
        _objectPool.push_back(std::move(obj));
    }

    std::size_t Count() const { return _objectPool.size(); }

private:
    std::function<T()> _factoryMethod;
    std::function<void(T&)> _resetMethod;
    std::vector<T> _objectPool;
};

class ObjectCache {
public:
    /// The pool for T; a new one (default construction, no reset) when T has none yet.
    template <typename T>
    ObjectPool<T>& GetObjectPool() {
        auto it = _objectPools.find(typeid(T));
        if (it == _objectPools.end())
            it = _objectPools.emplace(typeid(T), std::make_shared<ObjectPool<T>>([] { return T(); })).first;
        return *static_cast<ObjectPool<T>*>(it->second.get());
    }

    template <typename T>
    T Get() {
        return GetObjectPool<T>().Get();
    }
    template <typename T>
    void Push(T obj) {
        GetObjectPool<T>().Push(std::move(obj));
    }

    /// Registers a pool for T; when T has one already (also one made on demand) it fails and keeps it.
    template <typename T>
    void RegisterCustomObjectPool(std::shared_ptr<ObjectPool<T>> pool) {
        if (_objectPools.contains(typeid(T)))
            throw runtime::ArgumentException("An item with the same key has already been added.");
        _objectPools.emplace(typeid(T), std::move(pool));
    }

    /// Forgets every pool and every pooled object.
    void Reset() { _objectPools.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _objectPools; // lookup only
};

namespace EcsCache {
std::vector<ComponentPtr> GetIComponentList();
std::vector<int> GetIntList();
std::unordered_set<int> GetIntHashSet();
void PushIComponentList(std::vector<ComponentPtr> list);
void PushIntList(std::vector<int> list);
void PushIntHashSet(std::unordered_set<int> set);
void Reset();
} // namespace EcsCache

} // namespace ecs
