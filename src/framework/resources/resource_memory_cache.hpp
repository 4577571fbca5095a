// A loader's owner-counted cache: an entry lives while at least one owner holds it, and the loader
// destroys the resource when the last owner lets go. Entries keep the order in which they were made.
#pragma once

#include "framework/resources/resource_types.hpp"
#include "runtime/ordered_map.hpp"

#include <string>
#include <vector>

namespace framework {

class IResourceDestroyer {
public:
    virtual ~IResourceDestroyer() = default;
    virtual void DestroyResource(const std::string& resourceName, const Resource& resource) = 0;
};

class ResourceReferenceInfo {
public:
    explicit ResourceReferenceInfo(Resource resource)
        : Resource(std::move(resource)) {}
    bool ContainsOwner(const ResourceOwner* owner) const;
    void AddOwner(const OwnerPtr& owner);
    void RemoveOwner(const ResourceOwner* owner);
    const std::vector<OwnerPtr>& Owners() const { return _owners; }

    framework::Resource Resource;

private:
    std::vector<OwnerPtr> _owners; ///< in the order they came
};

class ResourceMemoryCache {
public:
    /// `destroyer` must outlive the cache.
    ResourceMemoryCache(int capacity, IResourceDestroyer& destroyer);

    /// A new entry with this single owner; for an existing key only the owner is added (the first
    /// resource stays).
    void Add(const std::string& key, Resource resource, const OwnerPtr& owner);
    /// The entry's resource, with the owner added; an absent key is `ResourceMemoryCacheException`.
    Resource Get(const OwnerPtr& owner, const std::string& key);
    bool Contains(const std::string& key) const;
    /// The entry, or null.
    const ResourceReferenceInfo* Find(const std::string& key) const;
    /// Drops the owner everywhere and destroys every entry left without owners, in map order. Each
    /// entry leaves the map before its destroyer runs.
    void RemoveForOwner(const ResourceOwner* owner);
    /// Destroys every entry that has no owner.
    void RemoveUnused();
    void RemoveAll();
    std::size_t Count() const { return _entries.size(); }

private:
    void DestroyKeys(const std::vector<std::string>& keys);

    runtime::OrderedMap<std::string, ResourceReferenceInfo> _entries;
    IResourceDestroyer& _destroyer;
};

} // namespace framework
