/*
 * Moves a load request from pending to completed exactly once, with a resource, an error or a
 * cancellation. Progress and cancel calls act only while it is pending, and `LoadingComplete` is
 * the single place that ends it.
 */
#include "framework/resources/loading_operation.hpp"

namespace framework {

ResourceLoadingOperation::ResourceLoadingOperation(OwnerPtr owner, std::string uri, CancelCallback cancel)
    : _owner(std::move(owner))
    , _uri(std::move(uri))
    , _cancel(std::move(cancel)) {}

std::shared_ptr<ResourceLoadingOperation>
ResourceLoadingOperation::GetCompletedLoadingOperation(OwnerPtr owner, std::string uri,
                                                       framework::Resource resource) {
    // No cancel callback is needed, as the operation is completed before anyone sees it.
    auto operation = std::make_shared<ResourceLoadingOperation>(std::move(owner), std::move(uri), nullptr);
    operation->LoadingComplete(std::move(resource), std::nullopt, false);
    return operation;
}

std::shared_ptr<ResourceLoadingOperation> ResourceLoadingOperation::GetCompletedLoadingOperationWithError(
    OwnerPtr owner, std::string uri, std::optional<std::string> error, bool isCanceled) {
    auto operation = std::make_shared<ResourceLoadingOperation>(std::move(owner), std::move(uri), nullptr);
    operation->LoadingComplete(nullptr, std::move(error), isCanceled);
    return operation;
}

void ResourceLoadingOperation::CancelLoading() {
    if (_completed)
        return;
    _canceled = true;
    // Completing the request clears `_cancel`, which may happen inside this very call; the local
    // copy keeps the running function alive.
    auto cancel = _cancel;
    if (cancel)
        cancel(*this);
    else
        LoadingCanceled();
}

void ResourceLoadingOperation::LoadingComplete(framework::Resource resource, std::optional<std::string> error,
                                               bool isCanceled) {
    if (_completed)
        return;
    _completed = true;
    _error = std::move(error);
    _resource = std::move(resource);
    // Overrides the mark set by `CancelLoading`, so the completing caller decides the final state.
    _canceled = isCanceled;
    // Releases whatever the callback captured.
    _cancel = nullptr;
}

void ResourceLoadingOperation::LoadingProgressChange(
    const std::shared_ptr<engine::AsyncOperation>& operation) {
    if (_completed || !operation)
        return;
    _progress = operation->Progress();
    _engineOperation = operation;
}

void ResourceLoadingOperation::LoadingCanceled() {
    LoadingComplete(nullptr, std::nullopt, true);
}

} // namespace framework
