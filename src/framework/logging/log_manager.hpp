// Hands every framework log message to the registered handlers, in registration order, on the main
// thread. The main thread is the one on which an instance was created; a call from another thread
// blocks until the main thread runs the delivery in `PumpMainThread` (once per frame), and an error of
// a handler reaches that caller too.
//
// Process-wide state: one instance, created on first use, and the main-thread dispatcher it captured.
// `DestroyInstance` forgets the instance without uninitialising its handlers; `Reset` also drops the
// dispatcher, releasing any blocked caller (for tests and shutdown).
#pragma once

#include "framework/logging/log_handler.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class MainThreadDispatcher;

class LogManager : public std::enable_shared_from_this<LogManager> {
public:
    static LogManager& Instance();
    /// The instance, held: safe against `DestroyInstance` on another thread while it is used.
    static std::shared_ptr<LogManager> SharedInstance();
    static void DestroyInstance();
    static void Reset();

    /// Runs the deliveries that other threads are waiting on; main thread only. Returns their number.
    static int PumpMainThread();
    /// How many deliveries from other threads wait for the main thread.
    static std::size_t PendingDeliveries();

    /// Appends the handler after its `Init()`; a handler already listed is ignored.
    void RegisterLogHandler(const std::shared_ptr<ILogHandler>& handler);
    /// Calls `Uninit()` and removes the handler; one not listed is ignored.
    void UnregisterLogHandler(const std::shared_ptr<ILogHandler>& handler);
    /// Uninitialises and removes the handlers from the first on.
    void UnregisterAll();

    /// The first registered handler that is a `THandler`; null when none.
    template <typename THandler>
    std::shared_ptr<THandler> GetHandler() const {
        for (const auto& handler : _handlers)
            if (auto typed = std::dynamic_pointer_cast<THandler>(handler))
                return typed;
        return nullptr;
    }

    std::size_t HandlerCount() const { return _handlers.size(); }

    /// Delivers to every handler; an error of one handler stops the delivery and reaches the caller.
    void Log(std::string_view tag, LogLevel level, std::string_view message);

    // Made by `Instance` only.
    explicit LogManager(std::shared_ptr<MainThreadDispatcher> dispatcher);

private:
    void Deliver(std::string_view tag, LogLevel level, std::string_view message);

    std::shared_ptr<MainThreadDispatcher> _dispatcher;
    std::vector<std::shared_ptr<ILogHandler>> _handlers;
};

} // namespace framework
