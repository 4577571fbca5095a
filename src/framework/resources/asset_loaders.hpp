// The loaders of single assets: out of bundles ("EngineResourceFromBundle://<asset path>"), through the
// development shortcut that reads the project's assets directly, and from the built-in resources
// folder ("EngineResourceFolder://<path>").
//
// An asset out of a bundle requests its bundle and that bundle's dependencies as ordinary bundle
// requests for the same owner, and its worker waits in the queue until they have completed. Every
// owner of an asset is also an owner of its bundle and dependencies, so unloading one owner never
// takes the bundle from under another.
#pragma once

#include "engine/assets/file_access.hpp"
#include "engine/web/stepped_operation.hpp"
#include "framework/resources/resource_loader.hpp"

#include <filesystem>
#include <memory>

namespace framework {

/// Loaders that serve no manifest.
class ManifestlessLoader : public BaseLoader {
public:
    BundleManifest& Manifest() override;
};

class EngineResourceFromBundleLoader final : public ManifestlessLoader {
public:
    explicit EngineResourceFromBundleLoader(bool isDownloadingAllowed = false);
    std::string Name() const override { return "EngineResourceFromBundle"; }
    bool Supports(std::string_view uri) const override;

    std::shared_ptr<ResourceLoadingOperation> LoadResource(const OwnerPtr& owner, const std::string& uri,
                                                           const ResourceType& type,
                                                           bool isSilentDownloadingAllowed) override;

protected:
    Resource InnerLoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                          const ResourceType& type) override;
    void InnerDestroyResource(const std::string&, const Resource&) override {}
    std::shared_ptr<BaseWorker> CreateWorker(const OwnerPtr& owner, const std::string& uri,
                                             const ResourceType& type,
                                             bool isSilentDownloadingAllowed) override;
    Resource GetResourceFromWorker(BaseWorker& worker, const ResourceType& type) override;

private:
    /// The bundle requests of one owner: the main bundle first, then every dependency.
    std::vector<std::shared_ptr<ResourceLoadingOperation>>
    RequestBundles(const OwnerPtr& owner, const std::string& uri, bool isSilentDownloadingAllowed);
    bool _isDownloadingAllowed;
};

/// Reads assets straight from the project in development setups. The lookup is not part of device
/// builds, so here every load fails as "not loaded". While this loader is registered, the storage
/// answers "Bundle://" requests without loading.
class EngineResourceFromBundleEditorLocalLoader final : public ManifestlessLoader {
public:
    std::string Name() const override { return "EngineResourceFromBundleEditorLocal"; }
    bool Supports(std::string_view uri) const override;

protected:
    Resource InnerLoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                          const ResourceType& type) override;
    void InnerDestroyResource(const std::string&, const Resource&) override {}
    std::shared_ptr<BaseWorker> CreateWorker(const OwnerPtr& owner, const std::string& uri,
                                             const ResourceType& type,
                                             bool isSilentDownloadingAllowed) override;
    Resource GetResourceFromWorker(BaseWorker& worker, const ResourceType& type) override;
};

/// The built-in resources folder: files under a root, read by path. Files ending in ".txt" or ".json"
/// become `engine::TextContent`, any other file `engine::BinaryContent` of its extension's type.
class BuiltInResources {
public:
    explicit BuiltInResources(std::filesystem::path root);
    /// The object at `path`, or null when there is none. A path that leaves the root is
    /// `runtime::ArgumentException`.
    Resource Load(std::string_view path) const;
    class LoadOperation;
    /// As `Load`, finishing at the first advance.
    std::shared_ptr<LoadOperation> LoadAsync(std::string path) const;

private:
    engine::FolderFileAccess _files;
};

class BuiltInResources::LoadOperation final : public engine::SteppedOperation {
public:
    LoadOperation(const BuiltInResources& resources, std::string path)
        : _resources(&resources)
        , _path(std::move(path)) {}
    void Advance() override;
    const Resource& Asset() const { return _asset; }
    const std::string& Error() const { return _error; }

private:
    const BuiltInResources* _resources;
    std::string _path;
    Resource _asset;
    std::string _error;
};

class EngineResourceFolderLoader final : public ManifestlessLoader {
public:
    /// `resources` must outlive the loader.
    explicit EngineResourceFolderLoader(const BuiltInResources& resources);
    std::string Name() const override { return "EngineResourceFolder"; }
    bool Supports(std::string_view uri) const override;

protected:
    Resource InnerLoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                          const ResourceType& type) override;
    void InnerDestroyResource(const std::string&, const Resource&) override {}
    std::shared_ptr<BaseWorker> CreateWorker(const OwnerPtr& owner, const std::string& uri,
                                             const ResourceType& type,
                                             bool isSilentDownloadingAllowed) override;
    Resource GetResourceFromWorker(BaseWorker& worker, const ResourceType& type) override;

private:
    const BuiltInResources& _resources;
};

} // namespace framework
