/*
 * Adapts the process log to the engine log interface: written lines go out through `runtime::Log`,
 * and a sink registered there turns every record it receives into a listener call. The adapter has
 * no fields of its own, so one static instance can serve all callers.
 */
#include "framework/logging/engine_log.hpp"

#include "runtime/log.hpp"

namespace framework {

namespace {

LogLevel FromRuntime(runtime::LogLevel level) {
    switch (level) {
    case runtime::LogLevel::Info:
        return LogLevel::Log;
    case runtime::LogLevel::Warning:
        return LogLevel::Warning;
    case runtime::LogLevel::Error:
        return LogLevel::Error;
    }
    // A value outside the three cases counts as a plain line.
    return LogLevel::Log;
}

class ProcessLog final : public IEngineLog {
public:
    std::shared_ptr<void> Subscribe(Listener listener) override {
        return runtime::Log::AddSink([listener = std::move(listener)](const runtime::LogRecord& record) {
            listener(record.text, std::string(), FromRuntime(record.level));
        });
    }
    void Write(std::string_view text) override { runtime::Log::Info(text); }
    void WriteWarning(std::string_view text) override { runtime::Log::Warning(text); }
    void WriteError(std::string_view text) override { runtime::Log::Error(text); }
};

} // namespace

IEngineLog& RuntimeEngineLog() {
    static ProcessLog log;
    return log;
}

} // namespace framework
