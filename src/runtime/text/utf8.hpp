// UTF-8 text helpers. Every count and index here is in code points; nothing splits a multi-byte
// sequence. Malformed bytes count as one code point each (U+FFFD when decoded), so no input is refused.
// Case folding is simple, one code point to one: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime::Utf8 {

/// The code point that starts at byte `at`, and the byte length of its sequence (at least 1).
struct Decoded {
    char32_t codePoint;
    std::size_t length;
};
Decoded DecodeAt(std::string_view text, std::size_t at);

/// Appends the UTF-8 form of `codePoint` (U+FFFD for surrogates and values past U+10FFFF).
void Append(std::string& out, char32_t codePoint);
std::string Encode(char32_t codePoint);

/// Number of code points. O(n).
std::size_t Length(std::string_view text);

/// Byte offset of the code point at index `codePoints`; the byte length when the text is shorter.
std::size_t ByteOffset(std::string_view text, std::size_t codePoints);

/// The first `codePoints` code points (the whole text when it is shorter).
std::string_view Take(std::string_view text, std::size_t codePoints);

/// Lower-case partner of a code point, or the code point itself.
char32_t FoldCase(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Equal after folding the case of every code point.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Byte offset of the first occurrence of `needle` at or after byte `from`, compared after folding case,
/// and the byte length of the matched text; npos when absent. An empty needle matches at `from`.
struct Match {
    std::size_t offset;
    std::size_t length;
};
Match FindIgnoreCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);

/// True for the white-space code points (ASCII blanks, no-break spaces, the Unicode space separators).
bool IsWhiteSpace(char32_t codePoint);

/// Without leading and trailing white space.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

/// True when the text is empty or white space only.
bool IsWhiteSpace(std::string_view text);

} // namespace runtime::Utf8
