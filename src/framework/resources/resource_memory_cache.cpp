/*
 * Maps an address to a resource and the list of owners that hold it. Add and Get attach an owner,
 * and RemoveForOwner detaches one and collects the entries left empty. The removal paths end in
 * DestroyKeys, which hands each resource to the destroyer after its entry is gone.
 */
#include "framework/resources/resource_memory_cache.hpp"

#include "framework/resources/resource_exceptions.hpp"

#include <algorithm>

namespace framework {

bool ResourceReferenceInfo::ContainsOwner(const ResourceOwner* owner) const {
    return std::any_of(_owners.begin(), _owners.end(), [&](const OwnerPtr& o) { return o.get() == owner; });
}

void ResourceReferenceInfo::AddOwner(const OwnerPtr& owner) {
    // Owners form a set, not a count: an owner that adds the same key three times is stored once,
    // and one RemoveOwner releases it.
    if (!ContainsOwner(owner.get()))
        _owners.push_back(owner);
}

void ResourceReferenceInfo::RemoveOwner(const ResourceOwner* owner) {
    std::erase_if(_owners, [&](const OwnerPtr& o) { return o.get() == owner; });
}

ResourceMemoryCache::ResourceMemoryCache(int capacity, IResourceDestroyer& destroyer)
    : _destroyer(destroyer) {
    (void)capacity;
}

void ResourceMemoryCache::Add(const std::string& key, Resource resource, const OwnerPtr& owner) {
    if (auto* entry = _entries.Find(key)) {
        entry->AddOwner(owner);
        return;
    }
    ResourceReferenceInfo info(std::move(resource));
    info.AddOwner(owner);
    _entries.Add(key, std::move(info));
}

Resource ResourceMemoryCache::Get(const OwnerPtr& owner, const std::string& key) {
    auto* entry = _entries.Find(key);
    if (!entry)
        throw ResourceMemoryCacheException("Missing resource in cache. Resource name: " + key);
    // Reading also takes hold of the entry, so a caller of Get has to release it later through
    // RemoveForOwner.
    entry->AddOwner(owner);
    return entry->Resource;
}

bool ResourceMemoryCache::Contains(const std::string& key) const {
    return _entries.Contains(key);
}

const ResourceReferenceInfo* ResourceMemoryCache::Find(const std::string& key) const {
    return _entries.Find(key);
}

void ResourceMemoryCache::RemoveForOwner(const ResourceOwner* owner) {
    // Keys are gathered first, because erasing inside the loop would disturb the iteration over
    // the map.
    std::vector<std::string> empty;
    for (auto& [key, info] : _entries) {
        info.RemoveOwner(owner);
        if (info.Owners().empty())
            empty.push_back(key);
    }
    DestroyKeys(empty);
}

void ResourceMemoryCache::RemoveUnused() {
    // No real owner equals null, so the sweep detaches nobody and picks up just the entries whose
    // owner list is already empty.
    RemoveForOwner(nullptr);
}

void ResourceMemoryCache::RemoveAll() {
    std::vector<std::string> keys;
    for (const auto& [key, info] : _entries) {
        keys.push_back(key);
    }
    DestroyKeys(keys);
    _entries.clear();
}

void ResourceMemoryCache::DestroyKeys(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        auto* entry = _entries.Find(key);
        // A destroyer may call back into the cache and remove a later key of this list, so a
        // missing entry is skipped.
        if (!entry)
            continue;
        // This copy keeps the resource alive past Erase, which leaves `entry` dangling.
        Resource resource = entry->Resource;
        _entries.Erase(key);
        _destroyer.DestroyResource(key, resource);
    }
}

} // namespace framework
