// One remembered log message and the text of a log line.
#pragma once

#include "framework/logging/log_level.hpp"
#include "runtime/time/date_time.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

/// The length of UTF-8 text in 16-bit units: one per code point, two for a code point beyond U+FFFF.
/// Log sizes and file limits are counted in these units.
std::size_t Utf16Length(std::string_view text);

struct LogRecord {
    static constexpr std::int32_t CharSize = 2;
    static constexpr std::int32_t IntSize = 4;
    static constexpr std::int32_t LongSize = 8;

    /// `Size` is (length of message + length of tag) in 16-bit units times `CharSize`, plus 16 for the
    /// time and the level.
    LogRecord(runtime::DateTime time, std::string tag, LogLevel level, std::string message);

    /// "[time] [tag] [Level] message" and a line feed; the time as "MM/dd/yyyy HH:mm:ss".
    static std::string ToLogLine(runtime::DateTime time, std::string_view tag, LogLevel level,
                                 std::string_view message);
    std::string ToString() const { return ToLogLine(Time, Tag, Level, Message); }

    runtime::DateTime Time;
    std::string Tag;
    LogLevel Level;
    std::string Message;
    std::int32_t Size;
};

} // namespace framework
