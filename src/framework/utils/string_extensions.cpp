/*
 * Tests and trims optional UTF-8 text, leaving Unicode lengths, case and white space to the
 * runtime. Absent text stays absent through the trims and the camel-case split, whereas the tests
 * treat it as blank. The trims measure in code points, convert that count to a byte offset for the
 * cut, and return the whole text when the affix does not match.
 */
#include "framework/utils/string_extensions.hpp"

#include "runtime/text/utf8.hpp"

namespace framework::StringExtensions {

namespace {

bool IgnoresCase(StringComparison comparison) {
    return comparison == StringComparison::CurrentCultureIgnoreCase ||
           comparison == StringComparison::InvariantCultureIgnoreCase ||
           comparison == StringComparison::OrdinalIgnoreCase;
}

// All three case-ignoring modes share one comparison and all the others compare bytes, so the
// culture part of a mode has no effect.
bool SameText(std::string_view a, std::string_view b, StringComparison comparison) {
    return IgnoresCase(comparison) ? runtime::Utf8::EqualsIgnoreCase(a, b) : a == b;
}

} // namespace

bool IsBlank(const std::optional<std::string_view>& str) {
    return !str || runtime::Utf8::IsWhiteSpace(*str);
}

bool IsNotBlank(const std::optional<std::string_view>& str) {
    return !IsBlank(str);
}

bool IsNotEmpty(const std::optional<std::string_view>& str) {
    return str && !str->empty();
}

std::optional<std::string> TrimStart(const std::optional<std::string_view>& str, std::string_view prefix,
                                     StringComparison comparison) {
    if (!str)
        return std::nullopt;
    // Upper and lower forms of a letter can differ in byte length, so the prefix's byte size
    // cannot be used to cut the text.
    const auto length = runtime::Utf8::Length(prefix);
    const auto cut = runtime::Utf8::ByteOffset(*str, length);
    if (str->empty() || runtime::Utf8::Length(*str) < length ||
        !SameText(str->substr(0, cut), prefix, comparison))
        return std::string(*str);
    return std::string(str->substr(cut));
}

std::optional<std::string> TrimEnd(const std::optional<std::string_view>& str, std::string_view suffix,
                                   StringComparison comparison) {
    if (!str)
        return std::nullopt;
    const auto length = runtime::Utf8::Length(suffix);
    const auto total = runtime::Utf8::Length(*str);
    // Tested before the subtraction below, which needs a total no smaller than the suffix length.
    // For "report.TXT" and ".txt" the cut falls at 10 - 4 = 6, leaving "report" when case is
    // ignored.
    if (str->empty() || total < length)
        return std::string(*str);
    const auto cut = runtime::Utf8::ByteOffset(*str, total - length);
    if (!SameText(str->substr(cut), suffix, comparison))
        return std::string(*str);
    return std::string(str->substr(0, cut));
}

bool ContainsIgnoreCase(std::string_view a, std::string_view b) {
    return runtime::Utf8::FindIgnoreCase(a, b).offset != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return runtime::Utf8::EqualsIgnoreCase(a, b);
}

std::optional<std::string> SplitCamelCase(const std::optional<std::string_view>& s) {
    if (!s || s->empty())
        return s ? std::optional<std::string>(std::string(*s)) : std::nullopt;
    const auto first = runtime::Utf8::DecodeAt(*s, 0);
    std::string upper;
    runtime::Utf8::Append(upper, runtime::Utf8::ToUpper(first.codePoint));
    upper += s->substr(first.length);

    std::string spaced;
    spaced.reserve(upper.size() + upper.size() / 4);
    char previous = '\0';
    for (char c : upper) {
        // Bytes of multi-byte characters lie outside both ranges, so a space never splits one.
        // Runs of capitals stay together: "parseXMLFile" gives "Parse XMLFile".
        if (c >= 'A' && c <= 'Z' && previous >= 'a' && previous <= 'z')
            spaced += ' ';
        spaced += c;
        previous = c;
    }
    return std::string(runtime::Utf8::Trim(spaced));
}

} // namespace framework::StringExtensions
