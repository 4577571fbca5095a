/*
 * Keeps pools under their ids and turns failed lookups into exceptions that carry this manager.
 * Destruction clears a pool's free items, stops it, and only then drops it from the registry.
 */
#include "framework/pools/pool_manager.hpp"

#include <vector>

namespace framework {

void PoolManager::RefuseRegistered(const std::string& id) const {
    if (_pools.Contains(id))
        throw PoolManagerException("Pool with id " + id + " already registered", this);
}

const std::shared_ptr<IPool>& PoolManager::Find(const std::string& id) const {
    if (const auto* pool = _pools.Find(id))
        return *pool;
    throw PoolManagerException("Missing pool with id: " + id + " in PoolManager", this);
}

void PoolManager::ClearAllPools() {
    for (auto& [id, pool] : _pools)
        pool->ClearFromFreeItems();
}

void PoolManager::ClearPoolWithId(const std::string& id) {
    if (auto* pool = _pools.Find(id))
        (*pool)->ClearFromFreeItems();
}

void PoolManager::DestroyPoolsWithTag(const std::optional<std::string>& tag) {
    // The copied pointers keep each pool alive while it is stopped, and the loop does not depend
    // on the registry staying unchanged during those calls.
    std::vector<std::pair<std::string, std::shared_ptr<IPool>>> snapshot(_pools.begin(), _pools.end());
    std::vector<std::string> removed;
    for (auto& [id, pool] : snapshot) {
        // A pool without settings counts as untagged, so a call with no tag destroys it too.
        const auto& settings = pool->Settings();
        const std::optional<std::string> poolTag = settings ? settings->Tag : std::nullopt;
        if (poolTag != tag)
            continue;
        pool->ClearFromFreeItems();
        pool->Uninit();
        removed.push_back(id);
    }
    // Erasing waits until the loop is over, when each matching pool has been stopped.
    for (const auto& id : removed)
        _pools.Erase(id);
}

void PoolManager::DestroyAllPools() {
    std::vector<std::pair<std::string, std::shared_ptr<IPool>>> snapshot(_pools.begin(), _pools.end());
    for (auto& [id, pool] : snapshot) {
        pool->ClearFromFreeItems();
        pool->Uninit();
    }
    _pools.clear();
}

} // namespace framework
