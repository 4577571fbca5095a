/*
 * Loads resources for three loaders: assets out of bundles, an editor variant that serves only
 * cached assets, and files of a built-in folder. An immediate request checks the memory cache
 * first and then loads or throws. An asynchronous one gets a worker from CreateWorker; its routine
 * records either an object or an error and then signals completion, and GetResourceFromWorker
 * passes the object on for caching. Bundle assets also need their bundles, which are requested
 * separately in the name of each owner.
 */
#include "framework/resources/asset_loaders.hpp"

#include "engine/bundles/asset_bundle.hpp"
#include "framework/resources/resource_diagnostics.hpp"
#include "framework/resources/resource_exceptions.hpp"
#include "framework/resources/resource_storage.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace framework {

// Throws rather than returning an empty manifest, so that asking the wrong loader is noticed at
// once and by name.
BundleManifest& ManifestlessLoader::Manifest() {
    throw runtime::InvalidOperationException(Name() + " has no manifest");
}

namespace {

// The prefix length is cut to the text's length, so a text shorter than the prefix compares
// unequal instead of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Bundle loaders are asked by address, while the storage deals in bare bundle names; this turns
// one into the other.
std::string BundleUrl(std::string_view name) {
    return std::string(ResourceStorage::BundlePrefix) + std::string(name);
}

/// Waits for the bundles of every owner, then loads the asset out of the first remaining owner's
/// main bundle.
class AssetFromBundleWorker final : public BaseWorker {
public:
    using BaseWorker::BaseWorker;

    struct OwnerBundles {
        // Used only as a key for comparison in this worker; it is not dereferenced and does not
        // keep the owner alive.
        const ResourceOwner* owner;
        std::vector<std::shared_ptr<ResourceLoadingOperation>> requests; ///< the main bundle first
    };

    // Entries stay in order of arrival, and the routine reads the front one. An owner should be
    // added once, because OnOwnerRemoved erases a single entry.
    void AddOwnerBundles(const ResourceOwner* owner,
                         std::vector<std::shared_ptr<ResourceLoadingOperation>> requests) {
        _bundles.push_back({owner, std::move(requests)});
    }

    // Covers the bundles of each waiting owner, not just the front one, so an owner that joins
    // with unfinished bundles makes the worker wait again. With no entries it returns false, and
    // the routine then ends with the main bundle error.
    bool IsWaitDependentResource() const override {
        for (const auto& entry : _bundles) {
            for (const auto& request : entry.requests) {
                if (!request->IsCompleted())
                    return true;
            }
        }
        return false;
    }
    std::string Name() const override { return "EngineResourceFromBundle"; }
    Resource LoadedEngineObject;

    void Dispose() override {
        BaseWorker::Dispose();
        _bundles.clear();
        LoadedEngineObject.reset();
        _operation.reset();
    }

protected:
    engine::Routine LoadProcess() override {
        // The routine takes a shared pointer by value, so the worker stays alive for as long as
        // the routine does.
        return Run(std::static_pointer_cast<AssetFromBundleWorker>(shared_from_this()));
    }
    void InnerCancelRequest() override {
        // Works on a copy, because cancelling a request may call back into this worker and change
        // the list during the loop.
        const auto bundles = _bundles;
        for (const auto& entry : bundles) {
            for (const auto& request : entry.requests) {
                request->CancelLoading();
            }
        }
    }
    void OnOwnerRemoved(const ResourceOwner* owner) override {
        auto found = std::find_if(_bundles.begin(), _bundles.end(),
                                  [&](const OwnerBundles& entry) { return entry.owner == owner; });
        if (found == _bundles.end())
            return;
        // The requests are copied out first, since erasing the entry destroys it. Cancelling comes
        // last, when the list no longer names this owner. If the front owner leaves, the next one
        // becomes the source for the routine.
        auto requests = found->requests;
        _bundles.erase(found);
        for (const auto& request : requests) {
            request->CancelLoading();
        }
    }

private:
    static engine::Routine Run(std::shared_ptr<AssetFromBundleWorker> self) {
        const std::string uri = self->Uri();
        // Kept in the routine itself, so the bundle object outlives the wait below even if the
        // owner's requests are dropped in the meantime.
        std::shared_ptr<engine::AssetBundle> bundle;
        std::string mainUri;
        if (!self->_bundles.empty() && !self->_bundles.front().requests.empty()) {
            const auto& requests = self->_bundles.front().requests;
            const auto& main = requests.front();
            mainUri = main->Uri();
            // An error of the main bundle takes precedence; dependencies are looked at only when
            // it has none.
            if (main->Error()) {
                self->SetError(*main->Error());
            } else {
                // Index 0 is the main bundle, so dependencies start at 1. With main, a and b
                // requested and only b failed, the worker takes over b's error; if both failed,
                // a's is used.
                for (std::size_t i = 1; i < requests.size(); ++i) {
                    if (requests[i]->Error()) {
                        self->SetError(*requests[i]->Error());
                        break;
                    }
                }
            }
            bundle = std::dynamic_pointer_cast<engine::AssetBundle>(main->Resource());
        }
        // Reached without a bundle when there are no owners or requests, or when the main request
        // delivered something other than a bundle. An error found earlier is kept.
        if (!self->Error() && !bundle)
            self->SetError("Main bundle loading operation is NULL resource:" + uri);
        const auto assetName = UrlHelper::GetResourceName(uri);
        // The bundle cannot be null here, because the step above has turned that case into an
        // error.
        if (!self->Error() && !bundle->Contains(assetName))
            self->SetError("Bundle" + mainUri + " not contains resource " + uri);
        if (self->Error()) {
            // Completion is signalled for failures too; otherwise the requesters would go on
            // waiting.
            self->FireComplete();
            co_return;
        }
        auto load = bundle->LoadAssetAsync(assetName);
        self->_operation = load;
        co_yield WaitForFinishAndUpdateLoadingOperations(self, load);
        // The load can finish without an asset, so the result is checked before completion is
        // signalled.
        if (!load->Asset())
            self->SetError("Asset not in bundle: " + uri);
        else
            self->LoadedEngineObject = load->Asset();
        self->FireComplete();
    }

    std::vector<OwnerBundles> _bundles;
    std::shared_ptr<engine::AsyncOperation> _operation;
};

/// A worker that finishes from one engine operation, or fails at once when it has none.
class SingleOperationWorker final : public BaseWorker {
public:
    using Start = std::function<std::shared_ptr<engine::SteppedOperation>(SingleOperationWorker&)>;
    using Finish = std::function<void(SingleOperationWorker&, engine::SteppedOperation*)>;

    SingleOperationWorker(std::string name, std::string uri, const ResourceType& type,
                          IRoutineManager* routines, CompletionStep complete, const void* loader, Start start,
                          Finish finish)
        : BaseWorker(std::move(uri), type, routines, std::move(complete), loader)
        , _name(std::move(name))
        , _start(std::move(start))
        , _finish(std::move(finish)) {}

    bool IsWaitDependentResource() const override { return false; }
    std::string Name() const override { return _name; }
    // Lets the finish callbacks, which are written outside the class, report a failure.
    void Fail(std::string error) { SetError(std::move(error)); }
    Resource LoadedEngineObject;

    void Dispose() override {
        BaseWorker::Dispose();
        LoadedEngineObject.reset();
    }

protected:
    engine::Routine LoadProcess() override {
        return Run(std::static_pointer_cast<SingleOperationWorker>(shared_from_this()));
    }
    // This worker makes no requests of other loaders, so there is nothing to pass the cancellation
    // on to.
    void InnerCancelRequest() override {}

private:
    // Runs the start callback, waits if it returned an operation, and then runs the finish
    // callback. Without an operation the finish callback gets null and must not use it.
    static engine::Routine Run(std::shared_ptr<SingleOperationWorker> self) {
        auto operation = self->_start(*self);
        if (operation)
            co_yield WaitForFinishAndUpdateLoadingOperations(self, operation);
        self->_finish(*self, operation.get());
        // Signalled after the finish callback, so the object or the error is in place when
        // requesters are told.
        self->FireComplete();
    }

    std::string _name;
    Start _start;
    Finish _finish;
};

} // namespace

EngineResourceFromBundleLoader::EngineResourceFromBundleLoader(bool isDownloadingAllowed)
    : _isDownloadingAllowed(isDownloadingAllowed) {}

bool EngineResourceFromBundleLoader::Supports(std::string_view uri) const {
    return StartsWith(uri, ResourceStorage::EngineResourceFromBundle);
}

// Requests the asset's main bundle and then its dependencies, each for this owner. The main bundle
// must stay first in the result, because AssetFromBundleWorker reads it from there. Each
// dependency may come from a different loader than the main bundle.
std::vector<std::shared_ptr<ResourceLoadingOperation>>
EngineResourceFromBundleLoader::RequestBundles(const OwnerPtr& owner, const std::string& uri,
                                               bool isSilentDownloadingAllowed) {
    const auto assetName = UrlHelper::GetResourceName(uri);
    auto choice = Storage->GetBundlesLoaderForAsset(assetName);
    const auto& bundleType = ResourceTypeOf<engine::AssetBundle>();
    std::vector<std::shared_ptr<ResourceLoadingOperation>> requests;
    const auto mainUrl = BundleUrl(choice.bundleInfo->Name);
    // Only a warning: the request below is made whether or not downloading is allowed. It appears
    // when the bundle is not cached and neither the loader nor the caller has agreed to a
    // download.
    if (!choice.loader->IsCached(mainUrl) && !_isDownloadingAllowed && !isSilentDownloadingAllowed)
        runtime::Log::Warning("Silent download warning: Bundle dependency " + mainUrl +
                              " will be downloaded for resource " + assetName);
    requests.push_back(choice.loader->LoadResource(owner, mainUrl, bundleType, false));
    for (const auto& dependency : Storage->AllDependencies(*choice.bundleInfo)) {
        auto dependencyChoice = Storage->GetBundlesLoaderForBundle(dependency);
        requests.push_back(
            dependencyChoice.loader->LoadResource(owner, BundleUrl(dependency), bundleType, false));
    }
    return requests;
}

std::shared_ptr<ResourceLoadingOperation>
EngineResourceFromBundleLoader::LoadResource(const OwnerPtr& owner, const std::string& uri,
                                             const ResourceType& type, bool isSilentDownloadingAllowed) {
    if (MemoryCache.Contains(uri)) {
        auto operation = BaseLoader::LoadResource(owner, uri, type, isSilentDownloadingAllowed);
        // The asset is already in memory, yet the bundles are still requested so that this owner
        // is tied to them as well. The returned operations are not needed, because nothing waits
        // for them.
        RequestBundles(owner, uri, isSilentDownloadingAllowed);
        return operation;
    }
    auto existing = Queue().GetExistResourceWorker(uri);
    // The worker found may belong to another loader. The cast is valid only for this loader's own
    // workers, which CreateWorker makes as AssetFromBundleWorker.
    auto* worker = existing && existing->Loader() == this
                       ? static_cast<AssetFromBundleWorker*>(existing.get())
                       : nullptr;
    // With no worker to join, another resource type, or an owner that already has an operation
    // there, the base class handles the request alone. Adding bundles in the last case would give
    // the owner a second entry.
    if (!worker || existing->Type().id != type.id || worker->GetLoadingOperationByOwner(owner.get()))
        return BaseLoader::LoadResource(owner, uri, type, isSilentDownloadingAllowed);
    auto bundles = RequestBundles(owner, uri, isSilentDownloadingAllowed);
    // The bundles are added before the owner joins. If A's worker is running and B asks for the
    // same asset, the worker then holds entries for A and B and waits for both; should A leave,
    // B's bundles can still supply the asset.
    worker->AddOwnerBundles(owner.get(), std::move(bundles));
    return BaseLoader::LoadResource(owner, uri, type, isSilentDownloadingAllowed);
}

std::shared_ptr<BaseWorker> EngineResourceFromBundleLoader::CreateWorker(const OwnerPtr& owner,
                                                                         const std::string& uri,
                                                                         const ResourceType& type,
                                                                         bool isSilentDownloadingAllowed) {
    auto worker = std::make_shared<AssetFromBundleWorker>(uri, type, Routines(), CompletionStep(), this);
    // The first owner's bundles are attached before the worker is handed over. A worker started
    // without them would not wait and would fail for lack of a main bundle.
    worker->AddOwnerBundles(owner.get(), RequestBundles(owner, uri, isSilentDownloadingAllowed));
    return worker;
}

Resource EngineResourceFromBundleLoader::GetResourceFromWorker(BaseWorker& worker, const ResourceType& type) {
    // CreateWorker makes no other kind of worker, which is what the cast depends on.
    return CacheForRequesters(worker, static_cast<AssetFromBundleWorker&>(worker).LoadedEngineObject, type);
}

// Loads without waiting, so the main bundle and its dependencies must already be cached. The
// checks come before the first load, so a missing bundle throws before any has been taken for the
// owner.
Resource EngineResourceFromBundleLoader::InnerLoadResourceImmediately(const OwnerPtr& owner,
                                                                      const std::string& uri,
                                                                      const ResourceType& type) {
    const auto assetName = UrlHelper::GetResourceName(uri);
    auto choice = Storage->GetBundlesLoaderForAsset(assetName);
    const auto& entry = *choice.bundleInfo;
    const auto& bundleType = ResourceTypeOf<engine::AssetBundle>();
    const auto dependencies = Storage->AllDependencies(entry);
    auto* local = Storage->SpecialLoader(ResourceStorage::LoaderType::Local);
    auto* remote = Storage->SpecialLoader(ResourceStorage::LoaderType::Remote);
    // Finds the loader that already has a bundle, trying local before remote and skipping a loader
    // that is not set up. Null means that neither has it.
    auto holder = [&](const std::string& url) -> IResourceLoader* {
        for (auto* loader : {local, remote}) {
            if (loader && loader->IsCached(url))
                return loader;
        }
        return nullptr;
    };
    // Ties the cached dependencies to this owner. One that is in neither cache is passed over,
    // which can happen only on the path where the asset itself is already in memory.
    auto takeBundles = [&] {
        for (const auto& dependency : dependencies) {
            if (auto* loader = holder(BundleUrl(dependency)))
                loader->LoadResourceImmediately(owner, BundleUrl(dependency), bundleType);
        }
    };
    if (MemoryCache.Contains(uri)) {
        auto resource = MemoryCache.Get(owner, uri);
        // The asset can be returned even if its main bundle is no longer cached, so the bundle is
        // taken only when present and its absence is no error.
        if (choice.loader->IsCached(BundleUrl(entry.Name)))
            choice.loader->LoadResourceImmediately(owner, BundleUrl(entry.Name), bundleType);
        takeBundles();
        return AsType(resource, type);
    }
    if (!choice.loader->IsCached(BundleUrl(entry.Name)))
        throw ResourceSystemException("Can't load " + uri + ". Bundle " + entry.Name +
                                      " not loaded in cache");
    // With dependencies a and b, a cached locally and b nowhere, this throws and names b.
    for (const auto& dependency : dependencies) {
        if (!holder(BundleUrl(dependency)))
            throw ResourceSystemException("Can't load " + uri + ". Dependent Bundle " + dependency +
                                          " for Bundle " + entry.Name + " not loaded in cache");
    }
    auto bundle = std::dynamic_pointer_cast<engine::AssetBundle>(
        choice.loader->LoadResourceImmediately(owner, BundleUrl(entry.Name), bundleType));
    // A result that is not a bundle gives null here and ends in the same exception as an asset
    // that did not load.
    Resource result = bundle ? AsType(bundle->LoadAsset(assetName), type) : nullptr;
    if (!result)
        throw ResourceSystemException("Asset " + assetName + " not loaded from bundle");
    // Dependencies are taken only once the asset is in hand, so a failed asset load does not tie
    // them to the owner.
    takeBundles();
    MemoryCache.Add(uri, result, owner);
    return result;
}

bool EngineResourceFromBundleEditorLocalLoader::Supports(std::string_view uri) const {
    return StartsWith(uri, ResourceStorage::EngineResourceFromBundle);
}

Resource EngineResourceFromBundleEditorLocalLoader::InnerLoadResourceImmediately(const OwnerPtr& owner,
                                                                                 const std::string& uri,
                                                                                 const ResourceType& type) {
    // Only assets that are already in the memory cache can be served at once; anything else
    // throws.
    if (MemoryCache.Contains(uri))
        return AsType(MemoryCache.Get(owner, uri), type);
    throw ResourceSystemException("Asset " + UrlHelper::GetResourceName(uri) + " with type " +
                                  ReadableTypeName(type) + ") cannot be loaded");
}

std::shared_ptr<BaseWorker> EngineResourceFromBundleEditorLocalLoader::CreateWorker(const OwnerPtr&,
                                                                                    const std::string& uri,
                                                                                    const ResourceType& type,
                                                                                    bool) {
    // The start callback returns no operation, so the worker goes straight to the finish callback,
    // which records an error.
    return std::make_shared<SingleOperationWorker>(
        Name(), uri, type, Routines(), CompletionStep(), this,
        [](SingleOperationWorker& worker) -> std::shared_ptr<engine::SteppedOperation> {
            // There is no operation to report progress from, so the full percentage is sent by
            // hand.
            ResourceManagerEventCollector::LoadingPercentEvent(worker.Name(), worker.Uri(), 100);
            return nullptr;
        },
        [](SingleOperationWorker& worker, engine::SteppedOperation*) {
            worker.Fail("Asset " + UrlHelper::GetResourceName(worker.Uri()) + " not loaded from bundle");
        });
}

Resource EngineResourceFromBundleEditorLocalLoader::GetResourceFromWorker(BaseWorker& worker,
                                                                          const ResourceType& type) {
    // The callbacks above set no object, so the one passed on here is null.
    return CacheForRequesters(worker, static_cast<SingleOperationWorker&>(worker).LoadedEngineObject, type);
}

BuiltInResources::BuiltInResources(std::filesystem::path root)
    : _files(std::move(root)) {}

// A missing file gives null, not an exception. The extension picks the class: "ui/menu.json"
// becomes text and "img/a.png" becomes binary content marked "png". The comparison is
// case-sensitive, so "A.TXT" is treated as binary.
Resource BuiltInResources::Load(std::string_view path) const {
    if (!_files.Exists(path))
        return nullptr;
    auto bytes = _files.ReadAll(path);
    const auto extension = std::filesystem::path(std::string(path)).extension().string();
    if (extension == ".txt" || extension == ".json")
        return std::make_shared<engine::TextContent>(std::string(path), std::move(bytes));
    // The kind is stored without its dot. The check for an empty extension is needed because
    // taking a substring from position 1 of an empty string throws.
    return std::make_shared<engine::BinaryContent>(std::string(path),
                                                   extension.empty() ? "" : extension.substr(1),
                                                   std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::shared_ptr<BuiltInResources::LoadOperation> BuiltInResources::LoadAsync(std::string path) const {
    return std::make_shared<LoadOperation>(*this, std::move(path));
}

// Does the whole load in a single step. A call after completion returns at once, so the file is
// not read twice.
void BuiltInResources::LoadOperation::Advance() {
    if (IsDone())
        return;
    try {
        _asset = _resources->Load(_path);
    } catch (const std::exception& error) {
        // The exception is kept as text so that Finish below is still reached; otherwise whoever
        // waits for the operation would never see it end.
        _error = error.what();
    }
    Finish();
}

EngineResourceFolderLoader::EngineResourceFolderLoader(const BuiltInResources& resources)
    : _resources(resources) {}

bool EngineResourceFolderLoader::Supports(std::string_view uri) const {
    return StartsWith(uri, ResourceStorage::EngineResourceFolder);
}

Resource EngineResourceFolderLoader::InnerLoadResourceImmediately(const OwnerPtr& owner,
                                                                  const std::string& uri,
                                                                  const ResourceType& type) {
    if (MemoryCache.Contains(uri))
        return AsType(MemoryCache.Get(owner, uri), type);
    Resource resource;
    try {
        resource = AsType(_resources.Load(UrlHelper::GetResourceName(uri)), type);
    } catch (const runtime::ArgumentException&) {
        resource = nullptr;
    }
    if (!resource)
        throw ResourceSystemException("You try to load '" + uri + "' of type " + ReadableTypeName(type) +
                                      ". This resource not found in project.");
    // Only a successful load is cached, so a failed request tries the folder again next time.
    MemoryCache.Add(uri, resource, owner);
    return resource;
}

std::shared_ptr<BaseWorker> EngineResourceFolderLoader::CreateWorker(const OwnerPtr&, const std::string& uri,
                                                                     const ResourceType& type, bool) {
    // The start callback captures this pointer and not the loader, so the resources must still
    // exist when the worker starts.
    const BuiltInResources* resources = &_resources;
    return std::make_shared<SingleOperationWorker>(
        Name(), uri, type, Routines(), CompletionStep(), this,
        [resources](SingleOperationWorker& worker) -> std::shared_ptr<engine::SteppedOperation> {
            return resources->LoadAsync(UrlHelper::GetResourceName(worker.Uri()));
        },
        [](SingleOperationWorker& worker, engine::SteppedOperation* operation) {
            // The start callback returns a new LoadOperation each time, so the pointer is not null
            // and the cast fits.
            auto* load = static_cast<BuiltInResources::LoadOperation*>(operation);
            if (!load->Asset()) {
                // A missing file gives only the message and the address; if reading threw, the
                // exception's text follows in brackets.
                worker.Fail("Asset is not in the resources folder path " + worker.Uri() +
                            (load->Error().empty() ? std::string() : " (" + load->Error() + ")"));
                return;
            }
            worker.LoadedEngineObject = load->Asset();
        });
}

Resource EngineResourceFolderLoader::GetResourceFromWorker(BaseWorker& worker, const ResourceType& type) {
    return CacheForRequesters(worker, static_cast<SingleOperationWorker&>(worker).LoadedEngineObject, type);
}

} // namespace framework
