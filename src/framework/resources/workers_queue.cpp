/*
 * Keeps workers in a waiting and a running list and moves them to the second as places become
 * free. Adding a worker, a completion and the cancellation for one owner each end in
 * `TryToStartLoading`, which does the moving. The end of a worker has to be reported through
 * `LoadingComplete`, or its place stays taken. While a cancellation is under way, `_blocked` keeps
 * waiting workers from starting.
 */
#include "framework/resources/workers_queue.hpp"

#include "runtime/errors.hpp"

#include <algorithm>

namespace framework {

WorkersQueue::WorkersQueue(int maxRunning)
    : _maxRunning(maxRunning) {
    if (maxRunning < 1)
        throw runtime::ArgumentOutOfRangeException("maxRunning");
}

void WorkersQueue::AddToQueue(std::shared_ptr<BaseWorker> worker) {
    _waiting.push_back(std::move(worker));
    TryToStartLoading();
}

void WorkersQueue::TryToStartLoading() {
    if (_blocked || static_cast<int>(_running.size()) >= _maxRunning || _waiting.empty())
        return;
    // Choosing is kept apart from starting, since erasing from `_waiting` during the walk would
    // invalidate its iterators.
    std::vector<std::shared_ptr<BaseWorker>> candidates;
    for (auto it = _waiting.rbegin(); it != _waiting.rend(); ++it) {
        if (!(*it)->IsWaitDependentResource())
            candidates.push_back(*it);
        // With `_maxRunning` 3 and one worker running, the walk stops at the second candidate.
        if (static_cast<int>(_running.size() + candidates.size()) >= _maxRunning)
            break;
    }
    for (auto& candidate : candidates) {
        std::erase(_waiting, candidate);
        _running.push_back(candidate);
        candidate->StartLoading();
    }
}

void WorkersQueue::LoadingComplete(BaseWorker& worker) {
    auto same = [&](const std::shared_ptr<BaseWorker>& w) { return w.get() == &worker; };
    std::erase_if(_waiting, same);
    std::erase_if(_running, same);
    TryToStartLoading();
}

void WorkersQueue::CancelAllRequests(const ResourceOwner* owner) {
    _blocked = true;
    try {
        // Walks a copy, because a worker that completes on cancellation can lead back to
        // `LoadingComplete`, which erases from the lists.
        for (const auto& worker : std::vector(_waiting)) {
            worker->RemoveLoadingOperation(owner);
        }
        for (const auto& worker : std::vector(_running)) {
            worker->RemoveLoadingOperation(owner);
        }
    } catch (...) {
        _blocked = false;
        throw;
    }
    // Has to be cleared before the next call, which returns at once while the queue is blocked.
    _blocked = false;
    TryToStartLoading();
}

void WorkersQueue::CancelAllRequests() {
    _blocked = true;
    try {
        for (const auto& worker : std::vector(_waiting)) {
            worker->CancelLoading();
        }
        _waiting.clear();
        for (const auto& worker : std::vector(_running)) {
            worker->CancelLoading();
        }
        _running.clear();
    } catch (...) {
        _blocked = false;
        throw;
    }
    _blocked = false;
}

std::shared_ptr<BaseWorker> WorkersQueue::GetExistResourceWorker(std::string_view uri) const {
    for (const auto* list : {&_waiting, &_running}) {
        for (const auto& worker : *list) {
            if (worker->Uri() == uri)
                return worker;
        }
    }
    return nullptr;
}

} // namespace framework
