// The five levels of a framework log line, numbered as the engine numbers them, and the framework's
// fixed tags.
#pragma once

#include <string_view>

namespace framework {

enum class LogLevel { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The level's name as a log line shows it ("Warning").
std::string_view ToString(LogLevel level);

namespace LogTags {
/// The tag of messages that come from the engine's own log.
inline constexpr std::string_view Engine = "Engine";
} // namespace LogTags

} // namespace framework
