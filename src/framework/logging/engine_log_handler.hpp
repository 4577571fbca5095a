// Bridges the engine's log and the framework's log both ways without echoing: a line of the engine's
// log enters the log manager under the tag `LogTags::Engine`, and a framework message is written to
// the engine's log as "[tag] message" unless it is the copy of the engine line that just came in.
// Error and Exception are written as errors, Warning as a warning, Log as a plain line; Assert is not
// written. Unsubscribes when uninitialised or destroyed.
#pragma once

#include "framework/logging/log_handler.hpp"

#include <memory>
#include <string>

namespace framework {

class IEngineLog;

class EngineLogHandler final : public ILogHandler {
public:
    /// `engineLog` defaults to `RuntimeEngineLog()` and must outlive the handler.
    explicit EngineLogHandler(IEngineLog* engineLog = nullptr);
    ~EngineLogHandler() override;
    EngineLogHandler(const EngineLogHandler&) = delete;
    EngineLogHandler& operator=(const EngineLogHandler&) = delete;

    void Init() override;
    void Uninit() override;
    void Log(std::string_view tag, LogLevel level, std::string_view message) override;

    bool Initialized() const { return _initialized; }

private:
    void Subscribe();
    void OnEngineMessage(const std::string& text, const std::string& stackTrace, LogLevel level);

    IEngineLog& _engineLog;
    std::shared_ptr<void> _subscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _initialized = false;
    std::string _lastEngineMessage;
};

} // namespace framework
