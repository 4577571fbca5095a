/*
 * Loads asset bundles from a local folder or over the web and hands them to the cache and to those
 * who asked for them. Both loaders look the bundle up in the manifest and build one kind of
 * worker, which differs only in the start function it is given. That function runs inside the
 * worker's routine, checks the manifest entry and returns an engine operation, or records an error
 * and returns null. The routine waits for the operation, takes the bundle or error from it and
 * fires completion, and `GetResourceFromWorker` then reads the bundle from the worker.
 */
#include "framework/resources/bundle_loaders.hpp"

#include "engine/bundles/asset_bundle.hpp"
#include "engine/bundles/bundle_cache.hpp"
#include "engine/bundles/bundle_download.hpp"
#include "engine/bundles/loaded_bundles.hpp"
#include "framework/resources/resource_exceptions.hpp"
#include "framework/resources/resource_storage.hpp"

#include <cmath>

namespace framework {

void ApplyWebRequestSettings(const WebRequestSettings* settings, engine::WebRequest& request) {
    if (!settings)
        return;
    for (const auto& [name, value] : settings->Headers) {
        request.SetRequestHeader(name, value);
    }
    if (settings->Method == WebRequestMethod::Get)
        request.SetMethod("GET");
    else if (settings->Method == WebRequestMethod::Post)
        request.SetMethod("POST");
    // `nearbyint` follows the current rounding mode, by default to nearest with halves to even, so
    // 2.5 becomes 2, 3.5 becomes 4 and 0.4 becomes 0.
    request.SetTimeout(static_cast<int>(std::nearbyint(settings->Timeout)));
    request.SetRedirectLimit(settings->RedirectsLimit);
}

namespace {

/// The worker of both bundle loaders: one engine operation, then the bundle or an error.
class BundleWorker final : public BaseWorker {
public:
    using Start = std::function<std::shared_ptr<engine::SteppedOperation>(BundleWorker&)>;

    BundleWorker(std::string name, std::string uri, const ResourceType& type, IRoutineManager* routines,
                 CompletionStep complete, const void* loader, BundleInfo info, Start start)
        : BaseWorker(std::move(uri), type, routines, std::move(complete), loader)
        , _name(std::move(name))
        , _info(std::move(info))
        , _start(std::move(start)) {}

    bool IsWaitDependentResource() const override { return false; }
    std::string Name() const override { return _name; }
    const BundleInfo& Info() const { return _info; }
    // Null until the operation has finished, and still null after a failure; `Dispose` drops the
    // worker's reference.
    std::shared_ptr<engine::AssetBundle> Bundle;
    void Fail(std::string error) { SetError(std::move(error)); }
    void Dispose() override {
        BaseWorker::Dispose();
        Bundle.reset();
        _operation.reset();
    }

protected:
    // `Run` is static and takes the worker as a `shared_ptr` parameter, so the coroutine frame
    // owns it across suspensions; a member coroutine would hold just `this`.
    engine::Routine LoadProcess() override {
        return Run(std::static_pointer_cast<BundleWorker>(shared_from_this()));
    }
    // A file being opened is left to run, since only a download can be aborted. Before the
    // routine's first step `_operation` is null, the cast yields null and nothing happens.
    void InnerCancelRequest() override {
        if (auto* download = dynamic_cast<engine::BundleDownload*>(_operation.get()))
            download->Abort();
    }

private:
    static engine::Routine Run(std::shared_ptr<BundleWorker> self) {
        // The start function is called here and not in `CreateWorker`, so an exception from it
        // ends the routine and becomes the worker's error.
        self->_operation = self->_start(*self);
        // Null means that the start function has already recorded its error, so the routine goes
        // straight to completion without waiting.
        if (self->_operation) {
            co_yield WaitForFinishAndUpdateLoadingOperations(self, self->_operation);
            if (auto* open = dynamic_cast<engine::AssetBundle::OpenOperation*>(self->_operation.get())) {
                self->Bundle = open->Bundle();
                if (!self->Bundle)
                    self->Fail("Bundle is not loaded " + self->_path + " (" + open->Error() + ")");
            } else if (auto* download = dynamic_cast<engine::BundleDownload*>(self->_operation.get())) {
                self->Bundle = download->Bundle();
                if (!self->Bundle)
                    self->Fail(download->Error());
            }
        }
        // Must come last: the completion step reads the bundle and the error set above.
        self->FireComplete();
    }

public:
    // Set by the local folder loader's start function for use in the error text; it stays empty
    // for downloads.
    std::string _path;

private:
    std::string _name;
    BundleInfo _info;
    Start _start;
    std::shared_ptr<engine::SteppedOperation> _operation;
};

} // namespace

// A null manifest becomes an empty one, so `_manifest` can be dereferenced without a check; an
// empty manifest refuses each bundle name until entries are added and indexed.
BundleLoaderBase::BundleLoaderBase(std::shared_ptr<BundleManifest> manifest)
    : _manifest(manifest ? std::move(manifest) : std::make_shared<BundleManifest>()) {}

void BundleLoaderBase::ValidateInputData(const std::string& uri, const ResourceType& type) {
    const auto name = UrlHelper::GetResourceName(uri);
    if (!_manifest->IsBundleExists(name))
        throw ResourceSystemException("Manifest not contains bundle with name:" + name);
}

// The unchecked cast relies on `CreateWorker` of both loaders returning a `BundleWorker`; a loader
// that makes another kind of worker has to override this method too.
Resource BundleLoaderBase::GetResourceFromWorker(BaseWorker& worker, const ResourceType& type) {
    auto& bundle = static_cast<BundleWorker&>(worker).Bundle;
    if (_loaded)
        _loaded->Add(bundle);
    return CacheForRequesters(worker, bundle, type);
}

// A null resource, or one that is not a bundle, is ignored.
void BundleLoaderBase::InnerDestroyResource(const std::string& uri, const Resource& resource) {
    if (auto bundle = std::dynamic_pointer_cast<engine::AssetBundle>(resource))
        bundle->Unload(true);
}

LocalFolderBundleLoader::LocalFolderBundleLoader(std::filesystem::path localFolder,
                                                 std::shared_ptr<BundleManifest> manifest)
    : BundleLoaderBase(std::move(manifest))
    , _folder(std::move(localFolder)) {}

// Opening a file takes a routine, so an immediate load can only return a bundle that is already in
// the memory cache; otherwise it throws.
Resource LocalFolderBundleLoader::InnerLoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                                               const ResourceType& type) {
    if (!MemoryCache.Contains(uri))
        throw runtime::InvalidOperationException("Cannot read file synchronously");
    return AsType(MemoryCache.Get(owner, uri), type);
}

std::shared_ptr<BaseWorker> LocalFolderBundleLoader::CreateWorker(const OwnerPtr& owner,
                                                                  const std::string& uri,
                                                                  const ResourceType& type, bool) {
    // This reference points into the manifest's vector, which a merge may reallocate. The worker
    // therefore takes its own copy of the entry, and the lambda its own copy of the folder,
    // because the routine runs in a later frame.
    const auto& info = _manifest->GetBundle(UrlHelper::GetResourceName(uri));
    auto folder = _folder;
    return std::make_shared<BundleWorker>(
        Name(), uri, type, Routines(), CompletionStep(), this, info,
        [folder](BundleWorker& worker) -> std::shared_ptr<engine::SteppedOperation> {
            const auto fileName = worker.Info().FileName();
            worker._path = (folder / fileName).string();
            // The name comes from manifest data, so it is checked before the path is opened.
            // Returning null after `Fail` makes `Run` complete with that error.
            if (!engine::StaysInsideFolder(fileName)) {
                worker.Fail("Bundle path leaves the bundle folder: " + fileName);
                return nullptr;
            }
            return engine::AssetBundle::LoadFromFileAsync(folder / fileName, worker.Info().Crc);
        });
}

WebRequestBundleLoader::WebRequestBundleLoader(std::shared_ptr<IServerUrlProvider> serverUrl,
                                               std::optional<WebRequestSettings> settings,
                                               std::shared_ptr<BundleManifest> manifest,
                                               std::shared_ptr<engine::IWebTransport> transport)
    : BundleLoaderBase(std::move(manifest))
    , _serverUrl(std::move(serverUrl))
    , _settings(std::move(settings))
    , _transport(std::move(transport)) {}

// Wraps a fixed address in a provider, so the rest of the class deals with providers alone.
WebRequestBundleLoader::WebRequestBundleLoader(std::string serverUrl,
                                               std::optional<WebRequestSettings> settings,
                                               std::shared_ptr<BundleManifest> manifest,
                                               std::shared_ptr<engine::IWebTransport> transport)
    : WebRequestBundleLoader(std::make_shared<StaticServerUrlProvider>(std::move(serverUrl)),
                             std::move(settings), std::move(manifest), std::move(transport)) {}

Resource WebRequestBundleLoader::InnerLoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                                              const ResourceType& type) {
    if (!MemoryCache.Contains(uri))
        throw ResourceSystemException("Cannot load WebRequest synchronously");
    return AsType(MemoryCache.Get(owner, uri), type);
}

std::shared_ptr<BaseWorker> WebRequestBundleLoader::CreateWorker(const OwnerPtr& owner,
                                                                 const std::string& uri,
                                                                 const ResourceType& type, bool) {
    const auto& info = _manifest->GetBundle(UrlHelper::GetResourceName(uri));
    // The address is read once per worker, so a provider that changes its answer affects workers
    // created afterwards.
    const auto server = _serverUrl->Url();
    auto settings = _settings;
    auto transport = _transport;
    // Without a storage there is no cache. The raw pointer does not keep the cache alive, so it
    // has to outlive the start function that uses it.
    engine::BundleCache* cache = Storage ? Storage->BundleCache() : nullptr;
    return std::make_shared<BundleWorker>(
        Name(), uri, type, Routines(), CompletionStep(), this, info,
        [server, settings, transport,
         cache](BundleWorker& worker) -> std::shared_ptr<engine::SteppedOperation> {
            const auto& entry = worker.Info();
            // Both forms are checked because the cache is given `Name` while the address uses the
            // file name. With the name `..`, hash H and checksum 7, the file name `.._H_7` is an
            // ordinary one, but the name itself means the parent folder.
            if (!engine::StaysInsideFolder(entry.Name) || !engine::StaysInsideFolder(entry.FileName())) {
                worker.Fail("Bundle path leaves the bundle folder: " + entry.FileName());
                return nullptr;
            }
            // An address in the entry wins over the server. Otherwise exactly one slash is ensured
            // at the join: `cdn` and `cdn/` both give `cdn/ui` for the file `ui`, and an empty
            // server gives `/ui`.
            std::string url = entry.AbsoluteUrl;
            if (url.empty())
                url = server + (!server.empty() && server.back() == '/' ? "" : "/") + entry.FileName();
            // Stays empty for an entry without a hash, which is then downloaded with no version
            // and leaves the cache untouched.
            std::optional<engine::BundleDownload::Version> version;
            if (!entry.Hash.empty()) {
                auto hash = engine::Hash128::Parse(entry.Hash);
                if (!hash) {
                    worker.Fail("Bundle " + entry.Name + " has a malformed hash " + entry.Hash);
                    return nullptr;
                }
                // With no cache there is nothing to clear and the version carries a null cache. A
                // failed clearing throws, which the routine turns into the worker's error before
                // anything is sent.
                if (cache && !cache->ClearOtherCachedVersions(entry.Name, *hash))
                    throw ResourceSystemException("Can't clear other cached versions of " + entry.Name +
                                                  " with except " + entry.Hash);
                version = engine::BundleDownload::Version{cache, entry.Name, *hash};
            }
            auto download = std::make_shared<engine::BundleDownload>(url, entry.Crc, version, transport);
            // Headers, method, timeout and redirect limit have to be on the request before `Send`
            // starts it.
            ApplyWebRequestSettings(settings ? &*settings : nullptr, download->Request());
            download->Send();
            return download;
        });
}

} // namespace framework
