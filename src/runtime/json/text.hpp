// JSON text to and from `Value`. Parsing is strict (one value, no comments, valid UTF-8), keeps member
// order and integer exactness, and fails with a `JsonException` naming the line and column for
// malformed or truncated text and for nesting deeper than `MaxDepth`. Writing is locale-free, escapes
// what JSON requires and writes floats with the shortest digits that read back to the same number
// (always with a "." or an exponent, so they read back as floats).
#pragma once

#include "runtime/json/value.hpp"

#include <string>
#include <string_view>

namespace runtime::json {

/// Arrays and objects nested deeper than this are refused, when parsing and when writing.
inline constexpr int MaxDepth = 512;

enum class Formatting : std::uint8_t { None, Indented };

Value Parse(std::string_view text);

/// Compact, or indented by two spaces with one member or element per line. A non-finite float or a
/// tree deeper than `MaxDepth` is a `JsonException`. Invalid UTF-8 in strings is written as U+FFFD.
std::string Write(const Value& value, Formatting formatting = Formatting::None);

} // namespace runtime::json
