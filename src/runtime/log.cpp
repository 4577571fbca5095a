/*
 * Filters log lines and hands them to standard error and to the registered sinks. All calls share
 * one `LogState`; it holds sinks weakly, so dropping the handle from `AddSink` is what removes
 * one. `LogCapture` borrows the same state, changing it while it lives and putting it back at the
 * end.
 */
#include "runtime/log.hpp"

#include "runtime/errors.hpp"

#include <cstdio>

namespace runtime {

// The names must stay null-terminated literals, because `Write` passes `data()` to a "%s" format.
std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    }
    return "?";
}

namespace {

struct SinkEntry {
    LogSink sink;
};

struct LogState {
    LogLevel minimum = LogLevel::Warning;
    bool console = true;
    // Weak entries: a sink lives as long as the handle its owner holds.
    std::vector<std::weak_ptr<SinkEntry>> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
    auto& state = State();
    if (level < state.minimum)
        return;
    LogRecord record{level, std::string(text)};
    if (state.console)
        std::fprintf(stderr, "[%s] %s\n", ToString(level).data(), record.text.c_str());
    // Snapshot: a sink may add or remove sinks while it runs.
    auto sinks = state.sinks;
    // A sink added during this loop first sees the next line; one whose handle is gone by its turn
    // is skipped. `lock` keeps the running sink alive even if it drops its own handle.
    for (auto& weak : sinks) {
        if (auto entry = weak.lock()) {
            try {
                entry->sink(record);
            } catch (...) {
            }
        }
    }
    std::erase_if(state.sinks, [](const auto& weak) { return weak.expired(); });
}

bool Failure(std::string_view context, const std::exception_ptr& error) {
    if (IsCancellation(error))
        return false;
    // No separator is added, so `context` must bring its own, such as a trailing ": ".
    std::string line(context);
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const Exception& e) {
        line += e.Describe();
    } catch (const std::exception& e) {
        line += e.what();
    } catch (...) {
        line += "unknown error";
    }
    Write(LogLevel::Error, line);
    return true;
}

void SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel MinimumLevel() {
    return State().minimum;
}

std::shared_ptr<void> AddSink(LogSink sink) {
    auto entry = std::make_shared<SinkEntry>(SinkEntry{std::move(sink)});
    State().sinks.push_back(entry);
    return entry;
}

void SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}

} // namespace Log

LogCapture::LogCapture()
    : _console(State().console)
    , _level(State().minimum) {
    State().console = false;
    State().minimum = LogLevel::Info;
    _sink = Log::AddSink([this](const LogRecord& r) { _records.push_back(r); });
}

// Captures that overlap must end in reverse order, since each restores the settings it found:
// ending the outer one first would leave the console off and the level at Info.
LogCapture::~LogCapture() {
    _sink.reset();
    State().console = _console;
    State().minimum = _level;
}

// The level must match exactly, so an Error line does not satisfy a search for Warning. An empty
// text matches any line of the level.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (auto& r : _records)
        if (r.level == level && r.text.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace runtime
