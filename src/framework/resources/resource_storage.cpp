/*
 * Checks each load request, picks a loader for its address and passes the request on. Whole
 * bundles are placed by comparing the manifests of the Local and Remote loaders, while other
 * addresses go to the first registered loader that supports them. The same manifest comparison
 * drives the dependency lists, the bundle status and the scene routine, which loads a scene's
 * bundles through LoadResource before the scene itself. Releasing goes through the shared queue
 * first and then through the loaders' caches.
 */
#include "framework/resources/resource_storage.hpp"

#include "engine/bundles/asset_bundle.hpp"
#include "framework/resources/asset_loaders.hpp"
#include "framework/resources/resource_exceptions.hpp"

#include <algorithm>
#include <filesystem>

namespace framework {

ResourceStorage::ResourceStorage(IRoutineManager* routineManager, int maxSimultaneousLoads,
                                 engine::BundleCache* bundleCache)
    : _routineManager(routineManager)
    , _bundleCache(bundleCache)
    , _queue(maxSimultaneousLoads) {}

void ResourceStorage::RegisterResourceLoader(std::shared_ptr<IResourceLoader> loader, LoaderType loaderType) {
    if (!loader)
        throw runtime::ArgumentNullException("loader");
    loader->SetResourceStorage(this);
    // List order matters: LoaderFor asks the loaders in the order of registration, and the first
    // that supports an address gets it.
    _loaders.push_back(loader);
    if (loaderType == LoaderType::None)
        return;
    if (_special.contains(loaderType))
        throw runtime::ArgumentException("An item with the same key has already been added.");
    // A raw pointer is enough here, since _loaders shares ownership of the same loader and nothing
    // in this class removes it from that list.
    _special.emplace(loaderType, loader.get());
}

IResourceLoader* ResourceStorage::SpecialLoader(LoaderType type) const {
    auto found = _special.find(type);
    return found == _special.end() ? nullptr : found->second;
}

namespace {

void CheckOwner(const OwnerPtr& owner) {
    if (!owner)
        throw ResourceSystemException("Owner can not be null");
}

void CheckUrl(const std::string& url) {
    if (url.empty())
        throw ResourceSystemException("Resource name can not be null or empty");
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's length, so a text shorter than the prefix compares unequal
    // instead of throwing.
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

bool ResourceStorage::HasEditorLocalLoader() const {
    return GetResourceLoader<EngineResourceFromBundleEditorLocalLoader>() != nullptr;
}

IResourceLoader& ResourceStorage::LoaderFor(const std::string& url) const {
    // Bundle addresses skip Supports, because two loaders may list the same bundle and the choice
    // depends on their manifests. A bundle in neither manifest throws from the lookup.
    if (StartsWith(url, BundlePrefix)) {
        auto choice = GetBundlesLoaderForBundle(UrlHelper::GetResourceName(url));
        return *choice.loader;
    }
    for (const auto& loader : _loaders) {
        if (loader->Supports(url))
            return *loader;
    }
    throw ResourceSystemException("Loader to process request not found for uri: " + url);
}

std::shared_ptr<ResourceLoadingOperation> ResourceStorage::LoadResource(const OwnerPtr& owner,
                                                                        const std::string& url,
                                                                        const ResourceType& type,
                                                                        bool isSilentDownloadingAllowed) {
    CheckOwner(owner);
    CheckUrl(url);
    // With the editor-local loader registered, a whole-bundle request completes at once with no
    // error passed and reaches no loader or manifest. The immediate variant answers null in the
    // same case.
    if (StartsWith(url, BundlePrefix) && HasEditorLocalLoader())
        return ResourceLoadingOperation::GetCompletedLoadingOperationWithError(owner, url, std::nullopt,
                                                                               false);
    return LoaderFor(url).LoadResource(owner, url, type, isSilentDownloadingAllowed);
}

Resource ResourceStorage::LoadResourceImmediately(const OwnerPtr& owner, const std::string& url,
                                                  const ResourceType& type) {
    CheckOwner(owner);
    CheckUrl(url);
    if (StartsWith(url, BundlePrefix) && HasEditorLocalLoader())
        return nullptr;
    return LoaderFor(url).LoadResourceImmediately(owner, url, type);
}

void ResourceStorage::UnloadForOwner(const OwnerPtr& owner) {
    CheckOwner(owner);
    // Cancelling comes before the cache sweep, since a request that finished afterwards could
    // cache its resource for this owner again.
    _queue.CancelAllRequests(owner.get());
    // The loop runs over a copy, so a loader registered from inside an unload cannot invalidate
    // the iteration, and the copied pointers keep the loaders alive meanwhile.
    const auto loaders = _loaders;
    for (const auto& loader : loaders) {
        loader->UnloadForOwner(owner.get());
    }
}

void ResourceStorage::UnloadUnused() {
    const auto loaders = _loaders;
    for (const auto& loader : loaders) {
        loader->UnloadUnused();
    }
}

void ResourceStorage::Uninit() {
    // The same order as in UnloadForOwner, here for every owner: pending requests end first, then
    // the caches are emptied.
    _queue.CancelAllRequests();
    const auto loaders = _loaders;
    for (const auto& loader : loaders) {
        loader->UnloadAll();
    }
}

namespace {

using Lookup = bool (BundleManifest::*)(std::string_view) const;
using Getter = const BundleInfo& (BundleManifest::*)(std::string_view) const;

} // namespace

// Shared by the bundle and asset lookups, which differ in the pair of manifest methods they pass.
// The getter runs after the existence test has succeeded, and a role without a loader counts as
// not listing the name. The returned entry is a borrowed pointer, not a copy.
static ResourceStorage::LoaderChoice Choose(IResourceLoader* local, IResourceLoader* remote,
                                            std::string_view name, Lookup exists, Getter get,
                                            const std::string& what) {
    const BundleInfo* localInfo =
        local && (local->Manifest().*exists)(name) ? &(local->Manifest().*get)(name) : nullptr;
    const BundleInfo* remoteInfo =
        remote && (remote->Manifest().*exists)(name) ? &(remote->Manifest().*get)(name) : nullptr;
    if (!localInfo && !remoteInfo)
        throw ResourceSystemException("Not found bundle loader for " + what + " " + std::string(name));
    // With local hash "a1" and remote hash "b2" the remote loader is chosen; with "a1" on both
    // sides, or with no remote entry, the local one is. When the local entry is absent, the check
    // above guarantees a remote one.
    if (!localInfo || (remoteInfo && localInfo->Hash != remoteInfo->Hash))
        return {remote, remoteInfo};
    return {local, localInfo};
}

ResourceStorage::LoaderChoice ResourceStorage::GetBundlesLoaderForBundle(std::string_view bundleName) const {
    return Choose(SpecialLoader(LoaderType::Local), SpecialLoader(LoaderType::Remote), bundleName,
                  &BundleManifest::IsBundleExists, &BundleManifest::GetBundle, "bundle");
}

ResourceStorage::LoaderChoice ResourceStorage::GetBundlesLoaderForAsset(std::string_view assetName) const {
    return Choose(SpecialLoader(LoaderType::Local), SpecialLoader(LoaderType::Remote), assetName,
                  &BundleManifest::IsAssetExists, &BundleManifest::GetBundleByAssetName, "asset");
}

std::vector<std::string> ResourceStorage::GetAllBundles(std::string_view language) const {
    std::vector<std::string> result;
    for (auto type : {LoaderType::Local, LoaderType::Remote}) {
        auto* loader = SpecialLoader(type);
        if (!loader)
            continue;
        for (const auto& info : loader->Manifest().BundleInfos) {
            // For language "en", entries marked "en" and entries with an empty language pass,
            // while "de" is left out. A bundle listed in both manifests is added once, at its
            // local position.
            if ((info.Language.empty() || info.Language == language) && !info.Optional) {
                auto url = std::string(BundlePrefix) + info.Name;
                if (std::find(result.begin(), result.end(), url) == result.end())
                    result.push_back(std::move(url));
            }
        }
    }
    return result;
}

// Walks depth first and appends a name after its own dependencies. `visiting` is not popped on
// return, so it holds every bundle entered so far. If A needs B and C, and B needs C, the walk
// enters A, B, C and yields C, B; A then finds C already listed. If A needs B and B needs A, the
// way back to A is skipped and the result is B.
void ResourceStorage::AddDependencies(const BundleInfo& bundle, std::vector<std::string>& names,
                                      std::vector<std::string>& visiting) const {
    visiting.push_back(bundle.Name);
    for (const auto& dependency : bundle.Dependencies) {
        if (std::find(visiting.begin(), visiting.end(), dependency) != visiting.end() ||
            std::find(names.begin(), names.end(), dependency) != names.end())
            continue;
        // Each dependency is looked up afresh, so it may come from another loader than its parent.
        // One that neither manifest lists throws and ends the whole walk.
        AddDependencies(*GetBundlesLoaderForBundle(dependency).bundleInfo, names, visiting);
        if (std::find(names.begin(), names.end(), dependency) == names.end())
            names.push_back(dependency);
    }
}

std::vector<std::string> ResourceStorage::AllDependencies(const BundleInfo& bundle) const {
    std::vector<std::string> names;
    std::vector<std::string> visiting;
    AddDependencies(bundle, names, visiting);
    std::erase(names, bundle.Name);
    return names;
}

std::vector<std::string>
ResourceStorage::GetAllBundlesForResources(const std::vector<std::string>& resources) const {
    std::vector<std::string> result;
    auto add = [&](const std::string& name) {
        auto url = std::string(BundlePrefix) + name;
        if (std::find(result.begin(), result.end(), url) == result.end())
            result.push_back(std::move(url));
    };
    // If x lies in bundle A and y in bundle B, and both bundles need C, then x adds C and A, and y
    // adds just B, giving C, A, B. An asset that no manifest lists throws, and no partial list is
    // returned.
    for (const auto& resource : resources) {
        const auto& bundle = *GetBundlesLoaderForAsset(UrlHelper::GetResourceName(resource)).bundleInfo;
        for (const auto& dependency : AllDependencies(bundle)) {
            add(dependency);
        }
        add(bundle.Name);
    }
    return result;
}

ResourceStorage::BundleStatus ResourceStorage::GetBundleStatus(const std::string& bundleUrl,
                                                               const BundleInfo** bundleInfo) const {
    auto choice = GetBundlesLoaderForBundle(UrlHelper::GetResourceName(bundleUrl));
    // Filled in before the status is worked out, so the caller gets the entry for every status
    // that is returned. If the bundle is unknown, the lookup above throws and the pointer is left
    // untouched.
    if (bundleInfo)
        *bundleInfo = choice.bundleInfo;
    // The cache is asked about this exact name and hash, so an older cached version does not count
    // as Unpacked. A name that fails the folder check, or a hash that does not parse, skips the
    // cache and is reported by its loader.
    if (_bundleCache && engine::StaysInsideFolder(choice.bundleInfo->Name)) {
        if (auto hash = engine::Hash128::Parse(choice.bundleInfo->Hash);
            hash && _bundleCache->IsCached(choice.bundleInfo->Name, *hash))
            return BundleStatus::Unpacked;
    }
    return choice.loader == SpecialLoader(LoaderType::Local) ? BundleStatus::LocalUnpack
                                                             : BundleStatus::RemoteDownload;
}

} // namespace framework

namespace framework {
namespace {

std::string SceneName(const std::string& url) {
    // Folder and extension are dropped: the resource name "Scenes/Level1.scene" becomes "Level1".
    // Scenes in different folders with the same file name therefore share one scene name.
    return std::filesystem::path(UrlHelper::GetResourceName(url)).stem().string();
}

ISceneLoading& Scenes(ISceneLoading* scenes) {
    if (!scenes)
        throw runtime::InvalidOperationException("No scene loading is set on the resource storage");
    return *scenes;
}

// The owner and address are taken by value because the coroutine frame outlives the call that made
// it, and references could dangle by the next step. The storage and the scene interface stay raw
// pointers and have to live until the routine ends.
engine::Routine LoadSceneRoutine(ResourceStorage* storage, ISceneLoading* scenes, OwnerPtr owner,
                                 std::string url, LoadSceneMode mode) {
    const std::string prefix = std::string(ResourceStorage::EngineResourceFromBundle) + "://";
    if (url.substr(0, prefix.size()) != prefix)
        throw ResourceSystemException("Can't load scene from anything that is not a bundle (" + url + ")");
    const auto extension = ResourceStorage::SceneExtension;
    // The length is tested first, because the unsigned subtraction would wrap around for an
    // address shorter than the extension.
    if (url.size() < extension.size() ||
        url.compare(url.size() - extension.size(), extension.size(), extension) != 0)
        throw ResourceSystemException("Scene must have extension " + std::string(extension) + " (" + url +
                                      ")");
    // The list is worked out once, before the first bundle loads, and the loop keeps it alive
    // across the suspensions.
    for (const auto& bundle : storage->GetAllBundlesForResources({url})) {
        auto request = storage->LoadResource(owner, bundle, ResourceTypeOf<engine::AssetBundle>(), false);
        // Yielding each request before making the next keeps the loads in sequence, so a bundle
        // starts after its dependencies have finished. The result is not inspected.
        co_yield std::shared_ptr<engine::IPolledWait>(request);
    }
    // The scene interface is checked here, after the bundles, so a null one throws
    // InvalidOperationException when they are already loaded.
    co_yield Scenes(scenes).LoadSceneAsync(SceneName(url), mode);
}

engine::Routine UnloadSceneRoutine(ISceneLoading* scenes, std::string url) {
    co_yield Scenes(scenes).UnloadSceneAsync(SceneName(url));
}

} // namespace

engine::Routine ResourceStorage::LoadSceneFromBundleAsync(OwnerPtr owner, std::string url,
                                                          LoadSceneMode mode) {
    // The scene interface is read now, so a later SetSceneLoading does not affect a routine that
    // already exists.
    return LoadSceneRoutine(this, _scenes, std::move(owner), std::move(url), mode);
}

engine::Routine ResourceStorage::UnloadSceneAsync(OwnerPtr owner, std::string url) {
    return UnloadSceneRoutine(_scenes, std::move(url));
}

} // namespace framework
