/*
 * Turns a message into a stored record with a size, and into the text of a log line. The size is
 * computed once at construction from the UTF-16 lengths of the stored texts.
 */
#include "framework/logging/log_record.hpp"

#include "runtime/text/format.hpp"
#include "runtime/text/utf8.hpp"

namespace framework {

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Error:
        return "Error";
    case LogLevel::Assert:
        return "Assert";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Log:
        return "Log";
    case LogLevel::Exception:
        return "Exception";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Log";
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // Advances by whole code points: "a" followed by a four-byte emoji gives 1 + 2 = 3 units.
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = runtime::Utf8::DecodeAt(text, at);
        units += decoded.codePoint > 0xFFFF ? 2 : 1;
        at += decoded.length;
    }
    return units;
}

// Size reads the members, not the moved-from parameters, and so must stay declared after Tag and
// Message. Tag "Engine" with message "Hi" gives (2 + 6) * 2 + 8 + 8 = 32.
LogRecord::LogRecord(runtime::DateTime time, std::string tag, LogLevel level, std::string message)
    : Time(time)
    , Tag(std::move(tag))
    , Level(level)
    , Message(std::move(message))
    , Size(static_cast<std::int32_t>(Utf16Length(Message) + Utf16Length(Tag)) * CharSize + IntSize * 2 +
           LongSize) {}

std::string LogRecord::ToLogLine(runtime::DateTime time, std::string_view tag, LogLevel level,
                                 std::string_view message) {
    return runtime::Format("[{0}] [{1}] [{2}] {3}\n", time.ToString(), tag, framework::ToString(level),
                           message);
}

} // namespace framework
