// A load request as its caller sees it: poll it, yield it from a routine (which waits while it is not
// completed), or cancel it. Its fields do not change once it is completed. `LoadingOperation<T>` is the
// typed view that callers get from the storage.
#pragma once

#include "engine/routines/async_operation.hpp"
#include "engine/routines/routine.hpp"
#include "framework/resources/resource_types.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace framework {

class ResourceLoadingOperation final : public engine::IPolledWait {
public:
    using CancelCallback = std::function<void(ResourceLoadingOperation&)>;

    ResourceLoadingOperation(OwnerPtr owner, std::string uri, CancelCallback cancel);

    static std::shared_ptr<ResourceLoadingOperation>
    GetCompletedLoadingOperation(OwnerPtr owner, std::string uri, Resource resource);
    static std::shared_ptr<ResourceLoadingOperation>
    GetCompletedLoadingOperationWithError(OwnerPtr owner, std::string uri, std::optional<std::string> error,
                                          bool isCanceled);

    const std::string& Uri() const { return _uri; }
    const framework::Resource& Resource() const { return _resource; }
    float Progress() const { return _progress; }
    bool IsCompleted() const { return _completed; }
    bool IsCanceled() const { return _canceled; }
    /// None on success and on cancellation.
    const std::optional<std::string>& Error() const { return _error; }
    /// The engine operation that last reported progress.
    const std::shared_ptr<engine::AsyncOperation>& EngineOperation() const { return _engineOperation; }
    const OwnerPtr& Owner() const { return _owner; }

    /// Nothing once completed; otherwise marks it canceled and hands it to its worker, which completes
    /// it canceled.
    void CancelLoading();

    void LoadingComplete(framework::Resource resource, std::optional<std::string> error, bool isCanceled);
    void LoadingProgressChange(const std::shared_ptr<engine::AsyncOperation>& operation);
    void LoadingCanceled();

    bool KeepWaiting() const override { return !_completed; }
    std::string ToString() const { return _uri; }

private:
    OwnerPtr _owner;
    std::string _uri;
    CancelCallback _cancel;
    framework::Resource _resource;
    std::optional<std::string> _error;
    std::shared_ptr<engine::AsyncOperation> _engineOperation;
    float _progress = 0;
    bool _completed = false;
    bool _canceled = false;
};

template <typename T>
class LoadingOperation {
public:
    LoadingOperation() = default;
    explicit LoadingOperation(std::shared_ptr<ResourceLoadingOperation> operation)
        : _operation(std::move(operation)) {}

    const std::string& Uri() const { return _operation->Uri(); }
    /// The resource as a `T`; null until completed, on failure, and when it is not a `T`.
    std::shared_ptr<T> Resource() const { return std::dynamic_pointer_cast<T>(_operation->Resource()); }
    float Progress() const { return _operation->Progress(); }
    bool IsCompleted() const { return _operation->IsCompleted(); }
    bool IsCanceled() const { return _operation->IsCanceled(); }
    const std::optional<std::string>& Error() const { return _operation->Error(); }
    const std::shared_ptr<engine::AsyncOperation>& EngineOperation() const {
        return _operation->EngineOperation();
    }
    void CancelLoading() const { _operation->CancelLoading(); }

    /// The untyped request, which a routine can yield to wait for it.
    const std::shared_ptr<ResourceLoadingOperation>& Untyped() const { return _operation; }
    operator std::shared_ptr<engine::IPolledWait>() const { return _operation; }

private:
    std::shared_ptr<ResourceLoadingOperation> _operation;
};

} // namespace framework
