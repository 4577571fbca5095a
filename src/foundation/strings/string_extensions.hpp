// Text functions over UTF-8 strings. Lengths and indexes count code points, and no result splits a
// multi-byte sequence. An absent text is a null pointer.
#pragma once

#include <string>
#include <string_view>

namespace foundation {

/// How `Replace` matches. Culture modes compare as the ordinal ones: the game's texts need no
/// culture-specific collation.
enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

namespace StringExtensions {

/// True when absent or of length 0 (a text of spaces is not empty).
inline bool IsNullOrEmpty(const std::string* s) {
    return s == nullptr || s->empty();
}
inline bool IsNullOrEmpty(std::string_view s) {
    return s.empty();
}

/// The first `maxLength` code points, or the text itself when it is not longer. A negative
/// `maxLength` on a non-empty text is an `ArgumentOutOfRangeException`.
std::string Take(std::string_view s, int maxLength);

/// At most `maxLength` code points; a cut text ends in "..." unless `maxLength` is 3 or less.
std::string ClampWithEllipsis(std::string_view s, int maxLength);

/// Every non-overlapping occurrence of `oldValue`, left to right, replaced by `newValue`; the text
/// itself for an empty `oldValue`. Ignore-case modes fold Latin, Greek and Cyrillic letters.
std::string Replace(std::string_view str, std::string_view oldValue, std::string_view newValue,
                    StringComparison comparison);

/// A copy of `input` with the code point at `index` set to `newChar`; an index outside the text is an
/// `IndexOutOfRangeException`.
std::string ReplaceAt(std::string_view input, int index, char32_t newChar);

} // namespace StringExtensions
} // namespace foundation
