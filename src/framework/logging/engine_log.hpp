// The engine's log as the framework sees it: an event of (text, stack trace, level) for every line it
// shows, and three ways to write a line. `RuntimeEngineLog()` maps it onto the process log, whose
// levels Info, Warning and Error arrive as Log, Warning and Error with an empty stack trace; the
// process log's own filter decides which lines reach the event.
#pragma once

#include "framework/logging/log_level.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace framework {

class IEngineLog {
public:
    using Listener =
        std::function<void(const std::string& text, const std::string& stackTrace, LogLevel level)>;

    virtual ~IEngineLog() = default;
    /// The listener hears every line until the returned handle is destroyed.
    [[nodiscard]] virtual std::shared_ptr<void> Subscribe(Listener listener) = 0;
    virtual void Write(std::string_view text) = 0;
    virtual void WriteWarning(std::string_view text) = 0;
    virtual void WriteError(std::string_view text) = 0;
};

/// The process log seen as the engine's log; one shared instance.
IEngineLog& RuntimeEngineLog();

} // namespace framework
