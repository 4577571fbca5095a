/*
 * Carries messages between two logs and cuts the loop in each direction by different means. An
 * engine line is remembered before it goes to the log manager, so `Log` can recognise and skip its
 * copy; for a framework message the subscription is dropped while the line is written, so the
 * handler does not hear itself.
 */
#include "framework/logging/engine_log_handler.hpp"

#include "framework/logging/engine_log.hpp"
#include "framework/logging/log_manager.hpp"

namespace framework {

EngineLogHandler::EngineLogHandler(IEngineLog* engineLog)
    : _engineLog(engineLog ? *engineLog : RuntimeEngineLog()) {}

EngineLogHandler::~EngineLogHandler() {
    *_alive = false;
    _subscription.reset();
}

void EngineLogHandler::Subscribe() {
    // The listener may outlive this handler inside a running raise; it checks the flag first.
    std::weak_ptr<bool> alive = _alive;
    _subscription = _engineLog.Subscribe(
        [this, alive](const std::string& text, const std::string& stackTrace, LogLevel level) {
            if (auto flag = alive.lock(); flag && *flag)
                OnEngineMessage(text, stackTrace, level);
        });
}

void EngineLogHandler::Init() {
    Subscribe();
    _initialized = true;
}

void EngineLogHandler::Uninit() {
    _subscription.reset();
    _initialized = false;
}

void EngineLogHandler::OnEngineMessage(const std::string& text, const std::string& stackTrace,
                                       LogLevel level) {
    std::string message = text + "\n" + stackTrace;
    // Must be set before the manager is called, since that call can lead back into `Log`. The
    // stored text includes the added newline: "disk full" with no trace is kept as "disk full\n".
    _lastEngineMessage = message;
    LogManager::SharedInstance()->Log(LogTags::Engine, level, message);
}

void EngineLogHandler::Log(std::string_view tag, LogLevel level, std::string_view message) {
    if (!_initialized)
        return;
    const bool fromEngine = message == _lastEngineMessage;
    // The mark serves for one message only, so the same text logged again later is written out.
    _lastEngineMessage.clear();
    if (fromEngine)
        return;
    _subscription.reset();
    const std::string line = "[" + std::string(tag) + "] " + std::string(message);
    try {
        switch (level) {
        case LogLevel::Error:
        case LogLevel::Exception:
            _engineLog.WriteError(line);
            break;
        case LogLevel::Warning:
            _engineLog.WriteWarning(line);
            break;
        case LogLevel::Log:
            _engineLog.Write(line);
            break;
        case LogLevel::Assert:
            break;
        }
    } catch (...) {
        // Without this a failed write would leave the handler deaf to the engine's log.
        Subscribe();
        throw;
    }
    Subscribe();
}

} // namespace framework
