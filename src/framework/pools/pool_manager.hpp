// The registry of named pools: creates them, finds them by id and item type, clears and destroys
// them. Starting the manager does nothing; stopping it destroys every pool.
#pragma once

#include "framework/managers/base_manager.hpp"
#include "framework/managers/type_name.hpp"
#include "framework/pools/pool.hpp"
#include "runtime/ordered_map.hpp"

#include <optional>
#include <string>

namespace framework {

class PoolManager final : public BaseManager {
public:
    /// Makes a `TPool` for items of `TContent`, starts it with `settings` and registers it under `id`.
    /// A registered id is a `PoolManagerException`; a failure to construct or start the pool is a
    /// `PoolException` with the failure inside, and nothing is registered.
    template <typename TContent, typename TPool>
    std::shared_ptr<TPool> CreatePool(const std::string& id, std::shared_ptr<PoolSettings> settings) {
        RefuseRegistered(id);
        std::shared_ptr<TPool> pool;
        try {
            pool = std::make_shared<TPool>();
            pool->Init(std::move(settings));
        } catch (...) {
            throw PoolException("Pool creating exception, while creating pool of type " +
                                    (pool ? pool->PoolTypeName() : FullTypeName(typeid(TPool))) +
                                    ", for type " + FullTypeName(typeid(TContent)) + " with id " + id,
                                pool, std::current_exception());
        }
        _pools.Set(id, pool);
        return pool;
    }

    /// The pool under `id`: an unknown id is a `PoolManagerException`, a pool of other items a
    /// `PoolException`.
    template <typename T>
    AbstractPool<T>& GetPool(const std::string& id) {
        const std::shared_ptr<IPool>& pool = Find(id);
        if (auto* typed = dynamic_cast<AbstractPool<T>*>(pool.get()))
            return *typed;
        throw PoolException("Pool cast exception. Pool with id " + id + " isn't pool of type AbstractPool<" +
                                FullTypeName(typeid(T)) + "> and it's real type is " + pool->PoolTypeName(),
                            pool);
    }

    template <typename T>
    typename AbstractPool<T>::Item GetItemFromPool(const std::string& id, PoolHandle* handle = nullptr) {
        return GetPool<T>(id).GetItem(handle);
    }

    bool ExistPool(const std::string& id) const { return _pools.Contains(id); }
    /// Forgets the free items of every pool.
    void ClearAllPools();
    /// Forgets the free items of that pool; nothing for an unknown id.
    void ClearPoolWithId(const std::string& id);
    /// Clears, stops and removes every pool whose tag is `tag` (none matches only untagged pools).
    void DestroyPoolsWithTag(const std::optional<std::string>& tag);
    /// Clears and stops every pool, then forgets them all.
    void DestroyAllPools();

protected:
    void Init() override {}
    void Uninit() override { DestroyAllPools(); }

private:
    void RefuseRegistered(const std::string& id) const;
    const std::shared_ptr<IPool>& Find(const std::string& id) const;

    runtime::OrderedMap<std::string, std::shared_ptr<IPool>> _pools;
};

} // namespace framework
