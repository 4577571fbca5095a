/*
 * Turns a request for a uri into either a cached answer or a share in a queued worker, and later
 * hands the worker's result to everyone waiting on it. `LoadResource` checks the cache, then the
 * queue, and creates a worker only when neither has the uri. When that worker ends, `Complete`
 * reports to each request, tells the queue and disposes of the worker. The loader must be
 * registered in a storage before it can queue anything.
 */
#include "framework/resources/resource_diagnostics.hpp"
#include "framework/resources/resource_exceptions.hpp"
#include "framework/resources/resource_loader.hpp"
#include "framework/resources/resource_storage.hpp"
#include "framework/resources/workers_queue.hpp"
#include "runtime/log.hpp"

namespace framework {

Resource AsType(const Resource& resource, const ResourceType& type) {
    return resource && type.accepts(*resource) ? resource : nullptr;
}

BaseLoader::BaseLoader()
    : MemoryCache(200, *this) {}

WorkersQueue& BaseLoader::Queue() const {
    if (!Storage)
        throw runtime::InvalidOperationException("The loader is not registered in a resource storage");
    return Storage->Queue();
}

IRoutineManager* BaseLoader::Routines() const {
    return Storage ? Storage->RoutineManager() : nullptr;
}

Resource BaseLoader::LoadResourceImmediately(const OwnerPtr& owner, const std::string& uri,
                                             const ResourceType& type) {
    auto resource = InnerLoadResourceImmediately(owner, uri, type);
    // Recorded after the load, so a load that throws leaves no event.
    ResourceManagerEventCollector::StartEvent(Name(), uri);
    return resource;
}

std::shared_ptr<ResourceLoadingOperation> BaseLoader::LoadResource(const OwnerPtr& owner,
                                                                   const std::string& uri,
                                                                   const ResourceType& type,
                                                                   bool isSilentDownloadingAllowed) {
    ValidateInputData(uri, type);
    if (MemoryCache.Contains(uri)) {
        auto resource = MemoryCache.Get(owner, uri);
        if (!AsType(resource, type))
            throw runtime::InvalidCastException("The resource cached under " + uri + " is not a " +
                                                ReadableTypeName(type));
        return ResourceLoadingOperation::GetCompletedLoadingOperation(owner, uri, std::move(resource));
    }
    // Two owners asking for one uri share a single worker and get an operation each. The same
    // owner asking again while the first request is still listed gets an exception.
    auto worker = Queue().GetExistResourceWorker(uri);
    if (worker && worker->Loader() != this)
        throw runtime::InvalidCastException("The worker loading " + uri + " belongs to another loader");
    if (worker && worker->Type().id != type.id)
        throw ResourceSystemException("Request of another type already created uri: " + uri);
    if (!worker) {
        worker = CreateWorker(owner, uri, type, isSilentDownloadingAllowed);
        Queue().AddToQueue(worker);
    }
    if (worker->GetLoadingOperationByOwner(owner.get()))
        throw ResourceSystemException("Request already created uri: " + uri);
    // The worker owns its operations, so a strong pointer here could form a cycle. If the worker
    // is gone by the time of the cancel, the request cancels itself.
    std::weak_ptr<BaseWorker> weak = worker;
    auto operation =
        std::make_shared<ResourceLoadingOperation>(owner, uri, [weak](ResourceLoadingOperation& request) {
            if (auto w = weak.lock())
                w->UnregisterLoadingOperation(request);
            else
                request.LoadingCanceled();
        });
    worker->RegisterLoadingOperation(operation);
    return operation;
}

void BaseLoader::DestroyResource(const std::string& resourceName, const Resource& resource) {
    InnerDestroyResource(resourceName, resource);
    ResourceManagerEventCollector::DestroyedEvent(Name(), resourceName);
}

BaseWorker::CompletionStep BaseLoader::CompletionStep() {
    // Captures the loader by plain pointer, so the loader must outlive the workers that hold this
    // step.
    return [this](BaseWorker& worker) { Complete(worker); };
}

Resource BaseLoader::CacheForRequesters(BaseWorker& worker, Resource resource, const ResourceType& type) {
    resource = AsType(resource, type);
    if (!resource)
        return nullptr;
    // Adds the resource once for each request still listed; owners who canceled earlier get no
    // entry. It has to run before `Dispose` empties the list.
    for (const auto& request : worker.LoadingOperations()) {
        MemoryCache.Add(worker.Uri(), resource, request->Owner());
    }
    return resource;
}

void BaseLoader::Complete(BaseWorker& worker) {
    // Keeps the worker alive to the end, even if the queue lets go of it below.
    auto self = worker.shared_from_this();
    Resource resource;
    std::optional<std::string> error = worker.Error();
    if (!error && !worker.IsLoadingCanceled()) {
        try {
            resource = GetResourceFromWorker(worker, worker.Type());
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (error)
        runtime::Log::Warning("ResourceStorage Error: " + *error);
    // Works on a copy, since a request's completion may lead back into the worker and change its
    // list. After an error or a cancel the resource passed on is null.
    const auto requests = worker.LoadingOperations();
    for (const auto& request : requests) {
        request->LoadingComplete(resource, error, worker.IsLoadingCanceled());
    }
    if (Storage)
        Storage->Queue().LoadingComplete(worker);
    worker.Dispose();
}

} // namespace framework
