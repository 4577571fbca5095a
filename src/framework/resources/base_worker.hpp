// A worker does the engine work for one address, as a routine of the routine manager, for every
// request joined to it. It completes exactly once (`FireComplete`): with a resource, an error, or
// canceled when its last request went away; the loader's completion step then completes the requests,
// the queue forgets the worker and the worker is disposed.
//
// A routine that throws completes the worker with the exception's message as its error.
#pragma once

#include "engine/routines/async_operation.hpp"
#include "engine/routines/routine.hpp"
#include "framework/resources/loading_operation.hpp"
#include "framework/resources/resource_types.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framework {

class IRoutineManager;

class BaseWorker : public std::enable_shared_from_this<BaseWorker> {
public:
    using CompletionStep = std::function<void(BaseWorker&)>;

    BaseWorker(std::string uri, const ResourceType& type, IRoutineManager* routineManager,
               CompletionStep complete, const void* loader);
    BaseWorker(const BaseWorker&) = delete;
    BaseWorker& operator=(const BaseWorker&) = delete;
    virtual ~BaseWorker() = default;

    const std::vector<std::shared_ptr<ResourceLoadingOperation>>& LoadingOperations() const {
        return _operations;
    }
    const std::optional<std::string>& Error() const { return _error; }
    bool IsLoadingCanceled() const { return _canceled; }
    virtual bool IsWaitDependentResource() const = 0;
    const std::string& Uri() const { return _uri; }
    virtual std::string Name() const = 0;
    /// The type of the request that created the worker; every joined request is of it.
    const ResourceType& Type() const { return _type; }
    /// The loader that made the worker.
    const void* Loader() const { return _loader; }
    bool IsComplete() const { return _complete; }

    void RegisterLoadingOperation(std::shared_ptr<ResourceLoadingOperation> operation);
    void UnregisterLoadingOperation(ResourceLoadingOperation& operation);
    void RemoveLoadingOperation(const ResourceOwner* owner);
    std::shared_ptr<ResourceLoadingOperation> GetLoadingOperationByOwner(const ResourceOwner* owner) const;

    /// Schedules the loading routine; its first step comes in a later frame walk.
    void StartLoading();
    void CancelLoading();
    virtual void Dispose();

protected:
    /// Runs the completion step once; later calls do nothing.
    void FireComplete();
    void SetError(std::string error) { _error = std::move(error); }
    /// The loading routine; implementations hold the worker through a `shared_ptr` in its frame.
    virtual engine::Routine LoadProcess() = 0;
    virtual void InnerCancelRequest() = 0;
    /// Called when the last request of an owner is dropped (cancel or owner unload).
    virtual void OnOwnerRemoved(const ResourceOwner* owner) {}

    /// Each step: advances the operation when it can be advanced, reads whether it is done, reports
    /// its progress to every request and to the diagnostics; ends in the step that sees it done.
    static engine::Routine
    WaitForFinishAndUpdateLoadingOperations(std::shared_ptr<BaseWorker> self,
                                            std::shared_ptr<engine::AsyncOperation> operation);

private:
    void Cancel(std::vector<std::shared_ptr<ResourceLoadingOperation>> operations);

    std::string _uri;
    const ResourceType& _type;
    IRoutineManager* _routineManager;
    CompletionStep _completionStep;
    const void* _loader;
    std::vector<std::shared_ptr<ResourceLoadingOperation>> _operations;
    std::optional<std::string> _error;
    bool _canceled = false;
    bool _complete = false;
};

} // namespace framework
