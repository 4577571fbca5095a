// The framework's logging front: every call hands (tag, level, message) to `LogManager::Instance()`.
// The `Format` forms fill "{0}", "{1}", ... from the values first. May be called from any thread; see
// `LogManager` for what that costs.
#pragma once

#include "framework/logging/log_level.hpp"
#include "runtime/text/format.hpp"

#include <string_view>

namespace framework::FrameworkLog {

void Log(std::string_view tag, LogLevel level, std::string_view message);

inline void LogInfo(std::string_view tag, std::string_view message) {
    Log(tag, LogLevel::Log, message);
}
inline void LogWarning(std::string_view tag, std::string_view message) {
    Log(tag, LogLevel::Warning, message);
}
inline void LogError(std::string_view tag, std::string_view message) {
    Log(tag, LogLevel::Error, message);
}
inline void LogException(std::string_view tag, std::string_view message) {
    Log(tag, LogLevel::Exception, message);
}

template <typename... Args>
void LogFormat(std::string_view tag, LogLevel level, std::string_view format, const Args&... values) {
    Log(tag, level, runtime::Format(format, values...));
}
template <typename... Args>
void LogInfoFormat(std::string_view tag, std::string_view format, const Args&... values) {
    LogFormat(tag, LogLevel::Log, format, values...);
}
template <typename... Args>
void LogWarningFormat(std::string_view tag, std::string_view format, const Args&... values) {
    LogFormat(tag, LogLevel::Warning, format, values...);
}
template <typename... Args>
void LogErrorFormat(std::string_view tag, std::string_view format, const Args&... values) {
    LogFormat(tag, LogLevel::Error, format, values...);
}
template <typename... Args>
void LogExceptionFormat(std::string_view tag, std::string_view format, const Args&... values) {
    LogFormat(tag, LogLevel::Exception, format, values...);
}

} // namespace framework::FrameworkLog
