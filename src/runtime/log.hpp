// The process log: three levels, a minimum-level filter and any number of sinks. Lines carry their
// component in brackets at the front ("[Modules] ..."), written by the caller.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

std::string_view ToString(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string text;
};

using LogSink = std::function<void(const LogRecord&)>;

namespace Log {

/// Writes a line to every sink, when the level passes the filter. Never throws: a sink that fails is
/// skipped for this line.
void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

/// The error line for a caught failure: `context` followed by the failure's message and its inner
/// causes. An expected cancellation (an `OperationCanceledException` or a kind derived from it: a video
/// closed early, a purchase not made, a screen closed while something waited for it) is no fault and
/// writes nothing. Every handler that may catch a cancellation logs through this; only a failure that
/// must name whatever stopped it (a module that did not start, say) writes its own error line. True
/// when a line was written.
bool Failure(std::string_view context, const std::exception_ptr& error = std::current_exception());

/// Lines below this level are dropped. The game keeps warnings and errors; tests may lower it.
void SetMinimumLevel(LogLevel level);
LogLevel MinimumLevel();

/// Adds a sink; it stays until the returned handle is destroyed.
[[nodiscard]] std::shared_ptr<void> AddSink(LogSink sink);

/// Writes each line to standard error (installed by default; removed with `SetConsoleEnabled(false)`).
void SetConsoleEnabled(bool enabled);

} // namespace Log

/// Collects every line written while it lives, whatever the filter says; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return _records; }
    /// True when some line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { _records.clear(); }

private:
    std::vector<LogRecord> _records;
    std::shared_ptr<void> _sink;
    bool _console;
    LogLevel _level;
};

} // namespace runtime
