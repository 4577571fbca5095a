/*
 * Passes work from any thread to the owning one through a locked queue, pairing each item with a
 * promise on which its sender waits. Pump and Shutdown both take the whole queue under the lock
 * and settle the promises after releasing it.
 */
#include "framework/logging/main_thread_dispatcher.hpp"

#include "runtime/errors.hpp"

namespace framework {

namespace {
std::exception_ptr ClosedError() {
    return std::make_exception_ptr(
        runtime::OperationCanceledException("The main thread no longer runs sent work."));
}
} // namespace

MainThreadDispatcher::MainThreadDispatcher()
    : _owner(std::this_thread::get_id()) {}

MainThreadDispatcher::~MainThreadDispatcher() {
    Shutdown();
}

void MainThreadDispatcher::Send(const std::function<void()>& work) {
    // Queueing here would deadlock, since the owner would wait for its own Pump. This path also
    // keeps working after Shutdown.
    if (IsOwnerThread()) {
        work();
        return;
    }
    std::future<void> finished;
    {
        std::lock_guard lock(_mutex);
        if (_closed)
            std::rethrow_exception(ClosedError());
        auto& item = _queue.emplace_back(Item{work, {}});
        // The future is taken under the lock, because Pump may take and finish the item as soon as
        // it is released.
        finished = item.done.get_future();
    }
    finished.get();
}

int MainThreadDispatcher::Pump() {
    std::deque<Item> batch;
    {
        std::lock_guard lock(_mutex);
        // Work queued while this batch runs waits for the next Pump.
        batch.swap(_queue);
    }
    for (auto& item : batch) {
        try {
            item.work();
            item.done.set_value();
        } catch (...) {
            item.done.set_exception(std::current_exception());
        }
    }
    return static_cast<int>(batch.size());
}

std::size_t MainThreadDispatcher::Pending() {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

void MainThreadDispatcher::Shutdown() {
    std::deque<Item> abandoned;
    {
        std::lock_guard lock(_mutex);
        _closed = true;
        abandoned.swap(_queue);
    }
    for (auto& item : abandoned)
        item.done.set_exception(ClosedError());
}

} // namespace framework
