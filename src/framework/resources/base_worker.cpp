/*
 * Runs one load on behalf of several requests and ends it exactly once. The routine started by
 * `StartLoading` does the work, while failure and the cancel of the last request both lead to
 * `FireComplete`, which calls the step given at construction. `_complete` is the guard between
 * these paths: the first to set it wins and later ones return early. The worker must be held by a
 * `shared_ptr`, because it takes references to itself.
 */
#include "framework/resources/base_worker.hpp"

#include "engine/web/stepped_operation.hpp"
#include "framework/resources/resource_diagnostics.hpp"
#include "framework/routines/routine_manager.hpp"

#include <cmath>

namespace framework {

BaseWorker::BaseWorker(std::string uri, const ResourceType& type, IRoutineManager* routineManager,
                       CompletionStep complete, const void* loader)
    : _uri(std::move(uri))
    , _type(type)
    , _routineManager(routineManager)
    , _completionStep(std::move(complete))
    , _loader(loader) {}

void BaseWorker::RegisterLoadingOperation(std::shared_ptr<ResourceLoadingOperation> operation) {
    _operations.push_back(std::move(operation));
}

std::shared_ptr<ResourceLoadingOperation>
BaseWorker::GetLoadingOperationByOwner(const ResourceOwner* owner) const {
    for (const auto& operation : _operations) {
        if (operation->Owner().get() == owner)
            return operation;
    }
    return nullptr;
}

// Finds the shared pointer behind the reference, as `Cancel` needs ownership. After `Dispose` the
// list is empty, so a late cancel goes straight to the operation.
void BaseWorker::UnregisterLoadingOperation(ResourceLoadingOperation& operation) {
    std::vector<std::shared_ptr<ResourceLoadingOperation>> listed;
    for (const auto& candidate : _operations) {
        if (candidate.get() == &operation)
            listed.push_back(candidate);
    }
    if (listed.empty()) {
        operation.LoadingCanceled();
        return;
    }
    Cancel(std::move(listed));
}

void BaseWorker::RemoveLoadingOperation(const ResourceOwner* owner) {
    std::vector<std::shared_ptr<ResourceLoadingOperation>> listed;
    for (const auto& candidate : _operations) {
        if (candidate->Owner().get() == owner)
            listed.push_back(candidate);
    }
    if (!listed.empty())
        Cancel(std::move(listed));
}

void BaseWorker::CancelLoading() {
    Cancel(_operations);
}

// Takes the list by value, because `CancelLoading` passes `_operations` itself and the loop erases
// from it. With three requests, canceling one leaves two and the load goes on; canceling the last
// one stops it.
void BaseWorker::Cancel(std::vector<std::shared_ptr<ResourceLoadingOperation>> operations) {
    if (_complete)
        return;
    auto self = shared_from_this();
    for (const auto& operation : operations) {
        const ResourceOwner* owner = operation->Owner().get();
        operation->LoadingCanceled();
        std::erase(_operations, operation);
        if (!GetLoadingOperationByOwner(owner))
            OnOwnerRemoved(owner);
    }
    // Checked again because the cancel notifications above may have completed the worker already.
    if (!_operations.empty() || _complete)
        return;
    InnerCancelRequest();
    // Set before `FireComplete`, since the completion step reads it to tell a cancel from a
    // result.
    _canceled = true;
    if (_routineManager)
        _routineManager->StopAllRoutinesForTarget(this);
    FireComplete();
}

// Needs a routine manager, so it has to come before `Dispose`, which clears it. The handler holds
// the worker weakly and drops an error that arrives after completion.
void BaseWorker::StartLoading() {
    auto self = shared_from_this();
    std::weak_ptr<BaseWorker> weak = self;
    _routineManager->StartRoutine(RoutineTarget(self), LoadProcess(),
                                  [weak](const void*, std::exception_ptr error) {
                                      auto worker = weak.lock();
                                      if (!worker || worker->_complete)
                                          return;
                                      try {
                                          std::rethrow_exception(error);
                                      } catch (const std::exception& e) {
                                          worker->_error = e.what();
                                      } catch (...) {
                                          worker->_error = "Unknown error";
                                      }
                                      worker->FireComplete();
                                  });
}

void BaseWorker::FireComplete() {
    if (_complete)
        return;
    _complete = true;
    auto self = shared_from_this();
    // Copied because the step may call `Dispose`, which clears the member while the step is still
    // running.
    auto step = _completionStep;
    if (step)
        step(*this);
}

void BaseWorker::Dispose() {
    _routineManager = nullptr;
    _operations.clear();
    _completionStep = nullptr;
}

engine::Routine
BaseWorker::WaitForFinishAndUpdateLoadingOperations(std::shared_ptr<BaseWorker> self,
                                                    std::shared_ptr<engine::AsyncOperation> operation) {
    while (true) {
        if (auto* stepped = dynamic_cast<engine::SteppedOperation*>(operation.get()))
            stepped->Advance();
        // Read once before reporting, so the requests get a last progress call after the operation
        // is done. An operation that finishes during the reports takes one more pass. A progress
        // of 0.457 is recorded as 45.
        const bool done = operation->IsDone();
        const auto operations = self->_operations;
        for (const auto& request : operations) {
            request->LoadingProgressChange(operation);
        }
        ResourceManagerEventCollector::LoadingPercentEvent(self->Name(), self->_uri,
                                                           std::trunc(operation->Progress() * 100.0f));
        if (done)
            break;
        co_yield nullptr;
    }
}

} // namespace framework
