/*
 * Downloads bytes with a GET request and turns them into a resource through the creator registered
 * for the requested type. That creator has to be registered before the load, because the type
 * check throws without one. The worker runs the request as a routine, keeps the received bytes and
 * reports completion; the loader then finds the creator by type id and hands it those bytes.
 * Synchronous loads and the manifest are refused with exceptions.
 */
#include "framework/resources/web_request_loader.hpp"

#include "engine/web/web_request.hpp"
#include "framework/resources/bundle_loaders.hpp"
#include "framework/resources/resource_exceptions.hpp"

namespace framework {

Resource StringDataCreator::Create(std::span<const std::uint8_t> bytes) {
    // The bytes are copied unchanged into the string, so an empty download gives an empty text.
    return std::make_shared<engine::TextContent>("", std::string(bytes.begin(), bytes.end()));
}

Resource TextureDataCreator::Create(std::span<const std::uint8_t> bytes) {
    return std::make_shared<engine::ImageContent>("", engine::DecodeImage(bytes, "downloaded texture"));
}

void TextureDataCreator::Destroy(const Resource& resource) {
    // A null resource is ignored. Otherwise the object is only marked here; its memory lives on
    // for as long as somebody holds the shared pointer.
    if (resource)
        resource->MarkUnloaded();
}

namespace {

class WebRequestWorker final : public BaseWorker {
public:
    WebRequestWorker(std::string uri, const ResourceType& type, IRoutineManager* routines,
                     CompletionStep complete, const void* loader, std::optional<WebRequestSettings> settings,
                     std::shared_ptr<engine::IWebTransport> transport)
        : BaseWorker(std::move(uri), type, routines, std::move(complete), loader)
        , _settings(std::move(settings))
        , _transport(std::move(transport)) {}

    // A web load depends on no other load, so the queue may start this worker as soon as a place
    // is free.
    bool IsWaitDependentResource() const override { return false; }
    std::string Name() const override { return "WebRequest"; }
    std::vector<std::uint8_t> LoadedData;

    // Drops the downloaded bytes, so the resource has to be made from `LoadedData` before the
    // worker is disposed.
    void Dispose() override {
        BaseWorker::Dispose();
        LoadedData.clear();
        _request.reset();
    }

protected:
    engine::Routine LoadProcess() override {
        // The routine takes a shared pointer by value, which keeps the worker alive while the
        // download is suspended.
        return Run(std::static_pointer_cast<WebRequestWorker>(shared_from_this()));
    }
    void InnerCancelRequest() override {
        // `_request` is set only from the start of the routine until its completion has been
        // reported; a cancel outside that span finds null and does nothing.
        if (_request)
            _request->Abort();
    }

private:
    static engine::Routine Run(std::shared_ptr<WebRequestWorker> self) {
        auto request = std::make_shared<engine::WebRequest>(self->Uri(), self->_transport);
        request->SetMethod("GET");
        // Without settings a null pointer is passed. This has to come before `Send`, so that the
        // settings apply to the request that goes out.
        ApplyWebRequestSettings(self->_settings ? &*self->_settings : nullptr, *request);
        // Stored before sending, so that `InnerCancelRequest` can reach the request while it runs.
        self->_request = request;
        request->Send();
        co_yield WaitForFinishAndUpdateLoadingOperations(self, request);
        self->LoadedData = request->Bytes();
        // The error has to be set before `FireComplete`, so that whoever handles the completion
        // sees the failure. The bytes are stored by then too, whatever the outcome.
        if (request->IsNetworkError() || request->IsHttpError())
            self->SetError(request->Error());
        self->FireComplete();
        self->_request.reset();
    }

    std::optional<WebRequestSettings> _settings;
    std::shared_ptr<engine::IWebTransport> _transport;
    std::shared_ptr<engine::WebRequest> _request;
};

} // namespace

WebRequestLoader::WebRequestLoader(std::optional<WebRequestSettings> settings,
                                   std::shared_ptr<engine::IWebTransport> transport)
    : _settings(std::move(settings))
    , _transport(std::move(transport)) {}

BundleManifest& WebRequestLoader::Manifest() {
    throw runtime::InvalidOperationException("WebRequest has no manifest");
}

void WebRequestLoader::RegisterResourceCreator(const ResourceType& type,
                                               std::shared_ptr<IResourceDataCreator> creator) {
    if (_creators.contains(type.id))
        throw ResourceSystemException("Register creator for " + FullTypeName(type) +
                                      " allready contains in ResourcesStorage");
    _creators.emplace(type.id, std::move(creator));
}

void WebRequestLoader::ValidateInputData(const std::string& uri, const ResourceType& type) {
    // The check goes by exact type id, so a creator registered for a base type does not cover a
    // derived one. The address serves only the message.
    if (_creators.contains(type.id))
        return;
    const auto name = FullTypeName(type);
    throw DataCreatorResourceSystemException(
        "Bind creator for " + name +
            " - not found in ResourcesStorage. You need implement IResourceDataCreator for type " + name +
            " and registry in ResourceStorage. Use method RegisterResourceCreator<T>(). URI: " + uri,
        type.id);
}

Resource WebRequestLoader::InnerLoadResourceImmediately(const OwnerPtr&, const std::string&,
                                                        const ResourceType&) {
    throw runtime::InvalidOperationException("Cannot load WebRequest synchronously");
}

void WebRequestLoader::InnerDestroyResource(const std::string&, const Resource& resource) {
    if (resource)
        resource->MarkUnloaded();
}

std::shared_ptr<BaseWorker> WebRequestLoader::CreateWorker(const OwnerPtr&, const std::string& uri,
                                                           const ResourceType& type, bool) {
    // Each worker gets its own copy of the settings, while the transport is shared between them.
    return std::make_shared<WebRequestWorker>(uri, type, Routines(), CompletionStep(), this, _settings,
                                              _transport);
}

Resource WebRequestLoader::GetResourceFromWorker(BaseWorker& worker, const ResourceType& type) {
    // Without a creator the result is null, and nothing is passed on to `CacheForRequesters`.
    auto found = _creators.find(type.id);
    if (found == _creators.end())
        return nullptr;
    // The cast has no runtime check; it relies on `CreateWorker` making nothing but
    // `WebRequestWorker` objects for this loader.
    auto resource = found->second->Create(static_cast<WebRequestWorker&>(worker).LoadedData);
    return CacheForRequesters(worker, std::move(resource), type);
}

} // namespace framework
