/*
 * Shortens and edits UTF-8 text, returning a new string each time. Callers give lengths and
 * indexes in the units that runtime::Utf8 counts, while searching and slicing work on byte
 * offsets, so the two must not be mixed.
 */
#include "foundation/strings/string_extensions.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/utf8.hpp"

namespace foundation::StringExtensions {

namespace Utf8 = runtime::Utf8;

std::string Take(std::string_view s, int maxLength) {
    // Tested before the length, so an empty string with a negative length returns empty and does
    // not throw.
    if (s.empty())
        return {};
    if (maxLength < 0)
        throw runtime::ArgumentOutOfRangeException("length", "Length cannot be less than zero.");
    return std::string(Utf8::Take(s, static_cast<std::size_t>(maxLength)));
}

std::string ClampWithEllipsis(std::string_view s, int maxLength) {
    if (maxLength < 1 || s.empty())
        return {};
    const std::size_t length = Utf8::Length(s);
    const std::size_t limit = std::min(length, static_cast<std::size_t>(maxLength));
    // With a limit of 3 or less the dots would leave no room for text, so it is cut plainly:
    // "abcdef" gives "abc" at 3 and "ab..." at 5.
    if (limit <= 3)
        return std::string(Utf8::Take(s, limit));
    if (length <= limit)
        return std::string(s);
    return std::string(Utf8::Take(s, limit - 3)) + "...";
}

std::string Replace(std::string_view str, std::string_view oldValue, std::string_view newValue,
                    StringComparison comparison) {
    if (str.empty())
        return {};
    // An empty pattern would match at the same offset again and again, and the loop below would
    // never end.
    if (oldValue.empty())
        return std::string(str);
    const bool ignoreCase = comparison == StringComparison::CurrentCultureIgnoreCase ||
                            comparison == StringComparison::InvariantCultureIgnoreCase ||
                            comparison == StringComparison::OrdinalIgnoreCase;
    std::string out;
    out.reserve(str.size());
    std::size_t last = 0;
    while (true) {
        Utf8::Match match{};
        if (ignoreCase) {
            match = Utf8::FindIgnoreCase(str, oldValue, last);
        } else {
            match.offset = str.find(oldValue, last);
            match.length = oldValue.size();
        }
        if (match.offset == std::string_view::npos)
            break;
        out.append(str.substr(last, match.offset - last));
        out.append(newValue);
        // Continues after the matched text, using the match's own length because case variants can
        // differ in bytes. Inserted text is not searched again: replacing "aa" by "b" in "aaa"
        // gives "ba".
        last = match.offset + match.length;
    }
    out.append(str.substr(last));
    return out;
}

std::string ReplaceAt(std::string_view input, int index, char32_t newChar) {
    if (index < 0)
        throw runtime::IndexOutOfRangeException();
    std::size_t at = Utf8::ByteOffset(input, static_cast<std::size_t>(index));
    // An empty input ends here for every index.
    if (at >= input.size())
        throw runtime::IndexOutOfRangeException();
    // The old and new characters may take different numbers of bytes, so the string is rebuilt
    // around the gap.
    std::size_t length = Utf8::DecodeAt(input, at).length;
    std::string out(input.substr(0, at));
    Utf8::Append(out, newChar);
    out.append(input.substr(at + length));
    return out;
}

} // namespace foundation::StringExtensions
