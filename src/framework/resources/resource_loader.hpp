// The contract of every loader of the resource storage, and `BaseLoader`, the request pipeline they
// share: cached addresses complete at once, requests for an address in the queue join its worker, and
// other addresses get a new worker from the loader.
#pragma once

#include "framework/resources/base_worker.hpp"
#include "framework/resources/bundle_manifest.hpp"
#include "framework/resources/loading_operation.hpp"
#include "framework/resources/resource_memory_cache.hpp"

#include <memory>
#include <string>

namespace framework {

class ResourceStorage;

class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;
    virtual std::string Name() const = 0;
    /// Loaders without a manifest throw `runtime::InvalidOperationException`.
    virtual BundleManifest& Manifest() = 0;
    virtual void SetResourceStorage(ResourceStorage* storage) = 0;
    virtual bool Supports(std::string_view uri) const = 0;
    /// The resource, or null.
    virtual Resource LoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                             const ResourceType& type) = 0;
    virtual std::shared_ptr<ResourceLoadingOperation> LoadResource(const OwnerPtr& owner,
                                                                   const std::string& uri,
                                                                   const ResourceType& type,
                                                                   bool isSilentDownloadingAllowed) = 0;
    virtual bool IsCached(const std::string& uri) const = 0;
    virtual void UnloadForOwner(const ResourceOwner* owner) = 0;
    virtual void UnloadAll() = 0;
    virtual void UnloadUnused() = 0;
};

class BaseLoader : public IResourceLoader, public IResourceDestroyer {
public:
    BaseLoader();

    void SetResourceStorage(ResourceStorage* storage) override { Storage = storage; }
    Resource LoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                     const ResourceType& type) override;
    std::shared_ptr<ResourceLoadingOperation> LoadResource(const OwnerPtr& owner, const std::string& uri,
                                                           const ResourceType& type,
                                                           bool isSilentDownloadingAllowed) override;
    bool IsCached(const std::string& uri) const override { return MemoryCache.Contains(uri); }
    void UnloadForOwner(const ResourceOwner* owner) override { MemoryCache.RemoveForOwner(owner); }
    void UnloadAll() override { MemoryCache.RemoveAll(); }
    void UnloadUnused() override { MemoryCache.RemoveUnused(); }
    void DestroyResource(const std::string& resourceName, const Resource& resource) override;

    ResourceStorage* Storage = nullptr;
    ResourceMemoryCache MemoryCache;

protected:
    virtual Resource InnerLoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                                  const ResourceType& type) = 0;
    virtual void InnerDestroyResource(const std::string& uri, const Resource& resource) = 0;
    virtual void ValidateInputData(const std::string& uri, const ResourceType& type) {}
    virtual std::shared_ptr<BaseWorker> CreateWorker(const OwnerPtr& owner, const std::string& uri,
                                                     const ResourceType& type,
                                                     bool isSilentDownloadingAllowed) = 0;
    /// The loaded resource, cached under the worker's address for every requesting owner; null when
    /// there is none or it is not of `type`.
    virtual Resource GetResourceFromWorker(BaseWorker& worker, const ResourceType& type) = 0;

    /// The completion step that workers of this loader call.
    BaseWorker::CompletionStep CompletionStep();
    /// Caches `resource` under the worker's address for each requesting owner; null passes through.
    Resource CacheForRequesters(BaseWorker& worker, Resource resource, const ResourceType& type);
    /// The storage's queue and routine manager.
    class WorkersQueue& Queue() const;
    IRoutineManager* Routines() const;

private:
    void Complete(BaseWorker& worker);
};

/// `resource` when it is of `type`, else null.
Resource AsType(const Resource& resource, const ResourceType& type);

} // namespace framework
