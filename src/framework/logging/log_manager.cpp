/*
 * Keeps the current manager and its dispatcher in one process-wide state and carries each message
 * from Log to Deliver, directly on the owning thread or through the dispatcher's queue from any
 * other. The state's mutex covers only those two pointers, not the handler list, which Deliver
 * reads on the owning thread. Other threads' messages move only when PumpMainThread runs.
 */
#include "framework/logging/log_manager.hpp"

#include "framework/logging/main_thread_dispatcher.hpp"

#include <algorithm>
#include <mutex>

namespace framework {

namespace {

struct ManagerState {
    std::mutex mutex;
    std::shared_ptr<LogManager> instance;
    std::shared_ptr<MainThreadDispatcher> dispatcher;
};

// A function-local static is built on first use, and the language makes that construction
// thread-safe.
ManagerState& State() {
    static ManagerState state;
    return state;
}

} // namespace

LogManager::LogManager(std::shared_ptr<MainThreadDispatcher> dispatcher)
    : _dispatcher(std::move(dispatcher)) {}

LogManager& LogManager::Instance() {
    return *SharedInstance();
}

std::shared_ptr<LogManager> LogManager::SharedInstance() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.instance) {
        // A new instance captures the creating thread again; callers still waiting on the previous
        // main thread are released.
        if (state.dispatcher)
            state.dispatcher->Shutdown();
        // The thread making this call becomes the owner, so the first use decides where handlers
        // run.
        state.dispatcher = std::make_shared<MainThreadDispatcher>();
        state.instance = std::make_shared<LogManager>(state.dispatcher);
    }
    return state.instance;
}

// The dispatcher stays in place, so deliveries already queued can still be pumped until the next
// SharedInstance call shuts it down.
void LogManager::DestroyInstance() {
    // Declared before the lock so that it is destroyed after the unlock; a handler destructor that
    // calls back into the manager would otherwise block on the same mutex.
    std::shared_ptr<LogManager> forgotten;
    auto& state = State();
    std::lock_guard lock(state.mutex);
    forgotten = std::move(state.instance);
}

void LogManager::Reset() {
    std::shared_ptr<LogManager> forgotten;
    std::shared_ptr<MainThreadDispatcher> dispatcher;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        forgotten = std::move(state.instance);
        dispatcher = std::move(state.dispatcher);
    }
    if (dispatcher)
        dispatcher->Shutdown();
}

int LogManager::PumpMainThread() {
    std::shared_ptr<MainThreadDispatcher> dispatcher;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Only the pointer is copied under the lock. Pumping runs handlers, which may call
        // Instance and need this mutex themselves.
        dispatcher = state.dispatcher;
    }
    return dispatcher ? dispatcher->Pump() : 0;
}

std::size_t LogManager::PendingDeliveries() {
    std::shared_ptr<MainThreadDispatcher> dispatcher;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        dispatcher = state.dispatcher;
    }
    return dispatcher ? dispatcher->Pending() : 0;
}

void LogManager::RegisterLogHandler(const std::shared_ptr<ILogHandler>& handler) {
    if (!handler || std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end())
        return;
    // Init comes before the listing, so a handler whose Init throws is not added.
    handler->Init();
    _handlers.push_back(handler);
}

void LogManager::UnregisterLogHandler(const std::shared_ptr<ILogHandler>& handler) {
    auto it = std::find(_handlers.begin(), _handlers.end(), handler);
    if (it == _handlers.end())
        return;
    // This copy keeps the handler alive and gives a stable value to erase by, even if Uninit
    // invalidates the iterator.
    auto keep = *it;
    keep->Uninit();
    // Uninit may have changed the list.
    std::erase(_handlers, keep);
}

void LogManager::UnregisterAll() {
    // The front is read afresh on each pass because Uninit may change the list. If Uninit throws,
    // that handler is still listed.
    while (!_handlers.empty()) {
        auto first = _handlers.front();
        first->Uninit();
        std::erase(_handlers, first);
    }
}

void LogManager::Log(std::string_view tag, LogLevel level, std::string_view message) {
    // Requires a manager owned by a shared_ptr; otherwise this throws std::bad_weak_ptr. The share
    // also keeps the manager alive until the delivery ends.
    auto self = shared_from_this();
    if (_dispatcher->IsOwnerThread()) {
        Deliver(tag, level, message);
        return;
    }
    _dispatcher->Send([self, tag = std::string(tag), level, message = std::string(message)] {
        self->Deliver(tag, level, message);
    });
}

void LogManager::Deliver(std::string_view tag, LogLevel level, std::string_view message) {
    // A handler may register or unregister handlers while it logs.
    const auto handlers = _handlers;
    // Walks the copy, so a handler added during this message first sees the next one, and one
    // removed during it may still receive this one.
    for (const auto& handler : handlers)
        handler->Log(tag, level, message);
}

} // namespace framework
