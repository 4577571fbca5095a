// The two loaders of "Bundle://" addresses: `LocalFolderBundleLoader` opens bundle files shipped in a
// folder, `WebRequestBundleLoader` downloads them from a server into the engine's versioned bundle
// cache. Both refuse bundles their manifest does not list, and both fail a request, with an error,
// for a bundle whose file would lie outside their folder, whose checksum is wrong, or that cannot be
// read or fetched. Unloading a bundle unloads every object loaded from it.
#pragma once

#include "engine/web/web_transport.hpp"
#include "framework/resources/resource_loader.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class LoadedBundles;
class WebRequest;
} // namespace engine

namespace framework {

/// Applies the settings to a request: every header, the method when set, the timeout rounded to
/// whole seconds, the redirect limit. No settings leave it unchanged.
void ApplyWebRequestSettings(const WebRequestSettings* settings, engine::WebRequest& request);

class BundleLoaderBase : public BaseLoader {
public:
    explicit BundleLoaderBase(std::shared_ptr<BundleManifest> manifest);
    BundleManifest& Manifest() override { return *_manifest; }
    bool Supports(std::string_view uri) const override { return uri.substr(0, 6) == "Bundle"; }
    /// Every bundle this loader opens from now on is added to `loaded` (none: no list is kept).
    void TrackLoadedBundles(std::shared_ptr<engine::LoadedBundles> loaded) { _loaded = std::move(loaded); }

protected:
    void ValidateInputData(const std::string& uri, const ResourceType& type) override;
    Resource GetResourceFromWorker(BaseWorker& worker, const ResourceType& type) override;
    void InnerDestroyResource(const std::string& uri, const Resource& resource) override;

    std::shared_ptr<BundleManifest> _manifest;
    std::shared_ptr<engine::LoadedBundles> _loaded;
};

class LocalFolderBundleLoader final : public BundleLoaderBase {
public:
    LocalFolderBundleLoader(std::filesystem::path localFolder, std::shared_ptr<BundleManifest> manifest);
    std::string Name() const override { return "LocalFolderBundle"; }

protected:
    Resource InnerLoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                          const ResourceType& type) override;
    std::shared_ptr<BaseWorker> CreateWorker(const OwnerPtr& owner, const std::string& uri,
                                             const ResourceType& type,
                                             bool isSilentDownloadingAllowed) override;

private:
    std::filesystem::path _folder;
};

class WebRequestBundleLoader final : public BundleLoaderBase {
public:
    WebRequestBundleLoader(std::shared_ptr<IServerUrlProvider> serverUrl,
                           std::optional<WebRequestSettings> settings,
                           std::shared_ptr<BundleManifest> manifest,
                           std::shared_ptr<engine::IWebTransport> transport = nullptr);
    WebRequestBundleLoader(std::string serverUrl, std::optional<WebRequestSettings> settings,
                           std::shared_ptr<BundleManifest> manifest,
                           std::shared_ptr<engine::IWebTransport> transport = nullptr);
    std::string Name() const override { return "WebRequestBundle"; }

protected:
    Resource InnerLoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                          const ResourceType& type) override;
    std::shared_ptr<BaseWorker> CreateWorker(const OwnerPtr& owner, const std::string& uri,
                                             const ResourceType& type,
                                             bool isSilentDownloadingAllowed) override;

private:
    std::shared_ptr<IServerUrlProvider> _serverUrl;
    std::optional<WebRequestSettings> _settings;
    std::shared_ptr<engine::IWebTransport> _transport;
};

} // namespace framework
