// The framework's resource manager: loads assets, bundles and downloaded data by address for an owner
// and routes each address to the loader of its scheme:
//
//   "Bundle://<name>"                      a whole bundle, from the local folder or the server
//   "EngineResourceFromBundle://<path>"    one asset out of its bundle (bundles loaded first)
//   "EngineResourceFolder://<path>"        an asset of the built-in resources folder
//   "http..."                              downloaded bytes made into a resource
//
// A resource stays cached while at least one owner holds it; `UnloadForOwner` releases what nobody
// else holds. Refused requests throw `ResourceSystemException`; failures of the loading itself arrive
// in the request's `Error`.
#pragma once

#include "engine/bundles/bundle_cache.hpp"
#include "engine/routines/async_operation.hpp"
#include "engine/routines/routine.hpp"
#include "framework/managers/base_manager.hpp"
#include "framework/resources/loading_operation.hpp"
#include "framework/resources/resource_loader.hpp"
#include "framework/resources/workers_queue.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framework {

class IRoutineManager;

enum class LoadSceneMode { Single = 0, Additive = 1 };

/// The engine's asynchronous scene loading by scene name, for scenes shipped in bundles.
class ISceneLoading {
public:
    virtual ~ISceneLoading() = default;
    virtual std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& sceneName,
                                                                   LoadSceneMode mode) = 0;
    virtual std::shared_ptr<engine::AsyncOperation> UnloadSceneAsync(const std::string& sceneName) = 0;
};

class ResourceStorage : public BaseManager {
public:
    enum class LoaderType { None = 0, Local = 1, Remote = 2 };
    enum class BundleStatus { Unpacked = 0, LocalUnpack = 1, RemoteDownload = 2 };

    static constexpr std::string_view BundlePrefix = "Bundle://";
    static constexpr std::string_view EngineResourceFromBundle = "EngineResourceFromBundle";
    static constexpr std::string_view EngineResourceFolder = "EngineResourceFolder";

    /// `bundleCache` is the engine's versioned bundle cache (may be null; must outlive the storage).
    ResourceStorage(IRoutineManager* routineManager, int maxSimultaneousLoads,
                    engine::BundleCache* bundleCache = nullptr);

    /// Appends the loader; a second loader for the `Local` or `Remote` role is
    /// `runtime::ArgumentException` (the loader stays in the list).
    void RegisterResourceLoader(std::shared_ptr<IResourceLoader> loader, LoaderType loaderType);
    template <typename T>
    std::shared_ptr<T> GetResourceLoader() const {
        for (const auto& loader : _loaders) {
            if (auto typed = std::dynamic_pointer_cast<T>(loader))
                return typed;
        }
        return nullptr;
    }
    /// The loader registered in that role, or null.
    IResourceLoader* SpecialLoader(LoaderType type) const;

    std::shared_ptr<ResourceLoadingOperation> LoadResource(const OwnerPtr& owner, const std::string& url,
                                                           const ResourceType& type,
                                                           bool isSilentDownloadingAllowed = false);
    template <typename T>
    LoadingOperation<T> LoadResource(const OwnerPtr& owner, const std::string& url,
                                     bool isSilentDownloadingAllowed = false) {
        return LoadingOperation<T>(LoadResource(owner, url, ResourceTypeOf<T>(), isSilentDownloadingAllowed));
    }
    Resource LoadResourceImmediately(const OwnerPtr& owner, const std::string& url, const ResourceType& type);
    template <typename T>
    std::shared_ptr<T> LoadResourceImmediately(const OwnerPtr& owner, const std::string& url) {
        return std::dynamic_pointer_cast<T>(LoadResourceImmediately(owner, url, ResourceTypeOf<T>()));
    }

    void UnloadForOwner(const OwnerPtr& owner);
    void UnloadUnused();

    static constexpr std::string_view SceneExtension = ".scene";
    /// Where scenes are loaded (null: scene routines fail at their scene step); must outlive its use.
    void SetSceneLoading(ISceneLoading* scenes) { _scenes = scenes; }
    /// A routine that checks the address at its first step ("EngineResourceFromBundle://" and the
    /// scene extension, else `ResourceSystemException`), loads every bundle the scene needs, one after
    /// another and each after its dependencies, for the owner, then loads the scene and waits for it.
    /// Failed bundle loads do not stop the scene load. The bundles stay cached for the owner.
    engine::Routine LoadSceneFromBundleAsync(OwnerPtr owner, std::string url, LoadSceneMode mode);
    /// A routine that unloads the scene named by the address and waits for it; bundles stay loaded.
    engine::Routine UnloadSceneAsync(OwnerPtr owner, std::string url);

    struct LoaderChoice {
        IResourceLoader* loader = nullptr;
        const BundleInfo* bundleInfo = nullptr;
    };
    /// The loader and entry to use for a bundle (or for the bundle of an asset): the remote one when
    /// only the server lists it or the hashes differ, else the local one. Neither:
    /// `ResourceSystemException` "Not found bundle loader for bundle ..." / "... for asset ...".
    LoaderChoice GetBundlesLoaderForBundle(std::string_view bundleName) const;
    LoaderChoice GetBundlesLoaderForAsset(std::string_view assetName) const;

    /// "Bundle://" addresses of every non-optional bundle of no language or of `language`, local
    /// manifest first, each once.
    std::vector<std::string> GetAllBundles(std::string_view language) const;
    /// The bundles the resources need, every bundle after the bundles it depends on. Each bundle is
    /// visited once, so dependency cycles end.
    std::vector<std::string> GetAllBundlesForResources(const std::vector<std::string>& resources) const;
    /// The dependency names of a bundle, depth first, each once, without the bundle itself.
    std::vector<std::string> AllDependencies(const BundleInfo& bundle) const;
    BundleStatus GetBundleStatus(const std::string& bundleUrl, const BundleInfo** bundleInfo = nullptr) const;

    WorkersQueue& Queue() { return _queue; }
    IRoutineManager* RoutineManager() const { return _routineManager; }
    engine::BundleCache* BundleCache() const { return _bundleCache; }

protected:
    void Init() override {}
    /// Cancels every request and empties every cache; the loaders stay registered.
    void Uninit() override;

private:
    IResourceLoader& LoaderFor(const std::string& url) const;
    bool HasEditorLocalLoader() const;
    void AddDependencies(const BundleInfo& bundle, std::vector<std::string>& names,
                         std::vector<std::string>& visiting) const;

    IRoutineManager* _routineManager;
    engine::BundleCache* _bundleCache;
    ISceneLoading* _scenes = nullptr;
    std::vector<std::shared_ptr<IResourceLoader>> _loaders;
    std::map<LoaderType, IResourceLoader*> _special;
    WorkersQueue _queue;
};

} // namespace framework
