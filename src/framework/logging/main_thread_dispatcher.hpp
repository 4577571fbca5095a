// Runs work on the thread that created the dispatcher. `Send` from that thread runs the work at once;
// from any other thread it queues the work and blocks until the owning thread has run it in `Pump`
// (the frame loop calls it once per frame). An error thrown by the work reaches the sender.
// `Shutdown` releases every waiting sender with an `OperationCanceledException` and makes later sends
// from other threads fail the same way.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace framework {

class MainThreadDispatcher {
public:
    MainThreadDispatcher();
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    bool IsOwnerThread() const { return std::this_thread::get_id() == _owner; }

    void Send(const std::function<void()>& work);

    /// Runs the queued work in the order it was sent; owner thread only. Returns how many ran.
    int Pump();

    void Shutdown();

    /// How many sends wait for `Pump`.
    std::size_t Pending();

private:
    struct Item {
        std::function<void()> work;
        std::promise<void> done;
    };

    const std::thread::id _owner;
    std::mutex _mutex;
    std::deque<Item> _queue;
    bool _closed = false;
};

} // namespace framework
