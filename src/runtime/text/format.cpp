/*
 * Fills "{index,alignment:format}" items in a text and renders each argument by its format.
 * `FormatWith` scans the text and calls `FormatArg::Render`, which answers simple kinds directly
 * and turns numbers into `DecimalDigits`. `RenderNumber` then chooses between a standard format (a
 * letter with an optional precision) and a custom pattern, which is split into sections, parsed
 * into tokens and written token by token. Malformed input ends in a `FormatException`.
 */
#include "runtime/text/format.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/decimal_digits.hpp"
#include "runtime/text/number_text.hpp"
#include "runtime/text/utf8.hpp"

#include <charconv>
#include <vector>

namespace runtime {
namespace {

[[noreturn]] void BadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A standard format is one letter and at most two digits.
struct Standard {
    char letter;
    std::optional<int> precision;
};

// Empty means "not a standard format", and the caller then reads the text as a custom pattern. An
// unknown single letter such as "Q" still counts as standard, so for a finite number it fails in
// `RenderStandard` and is not printed as a literal.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || format.size() > 3)
        return std::nullopt;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        return std::nullopt;
    for (std::size_t i = 1; i < format.size(); ++i)
        if (!IsDigit(format[i]))
            return std::nullopt;
    // Clearing this bit makes an ASCII letter upper case. The original case is lost, so hex output
    // reads it from the format again.
    Standard s{static_cast<char>(c & ~0x20), std::nullopt};
    if (format.size() > 1)
        s.precision = std::stoi(std::string(format.substr(1)));
    return s;
}

// ---- custom numeric formats ----

struct Token {
    enum Kind { Digit, Point, Literal } kind;
    std::string text; // literal text
};

// One parsed section of a custom pattern. The counts describe the whole section, because padding
// and rounding must be settled before the first token is written.
struct Section {
    std::vector<Token> tokens;
    int intPlaceholders = 0;
    int fracPlaceholders = 0;
    // Every integer place from this one rightwards is filled with a zero if need be; -1 means no
    // '0' was seen.
    int firstIntZero = -1; // index among integer placeholders
    // Decimals up to and including this place are kept even when zero; those after it are dropped
    // when they are trailing zeros.
    int lastFracZero = -1;
    bool grouping = false;
    bool percent = false;
};

// Cuts at each ';' that is neither quoted nor escaped. There is always at least one section,
// possibly empty, and the views point into `format`.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\\') {
            // Steps over the escaped character, so "\;" does not end a section.
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

Section ParseSection(std::string_view format) {
    Section s;
    bool afterPoint = false;
    // Joins neighbouring literal text into one token.
    auto literal = [&](std::string_view text) {
        if (!s.tokens.empty() && s.tokens.back().kind == Token::Literal)
            s.tokens.back().text += text;
        else
            s.tokens.push_back({Token::Literal, std::string(text)});
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        switch (c) {
        case '0':
        case '#':
            if (afterPoint) {
                if (c == '0')
                    s.lastFracZero = s.fracPlaceholders;
                ++s.fracPlaceholders;
            } else {
                if (c == '0' && s.firstIntZero < 0)
                    s.firstIntZero = s.intPlaceholders;
                ++s.intPlaceholders;
            }
            s.tokens.push_back({Token::Digit, {}});
            break;
        case '.':
            if (!afterPoint) {
                afterPoint = true;
                s.tokens.push_back({Token::Point, {}});
            }
            break;
        case ',':
            // A group separator only counts between integer placeholders.
            if (!afterPoint && s.intPlaceholders > 0 && i + 1 < format.size() &&
                (format[i + 1] == '0' || format[i + 1] == '#'))
                s.grouping = true;
            break;
        case '%':
            s.percent = true;
            literal("%");
            break;
        case '\\':
            if (i + 1 < format.size())
                literal(format.substr(++i, 1));
            break;
        case '\'':
        case '"': {
            std::size_t end = format.find(c, i + 1);
            // Everything up to the matching quote is literal, backslashes included, as in
            // `SplitSections`.
            if (end == std::string_view::npos)
                BadFormat();
            literal(format.substr(i + 1, end - i - 1));
            i = end;
            break;
        }
        default:
            literal(format.substr(i, 1));
        }
    }
    return s;
}

std::string RenderCustom(DecimalDigits value, std::string_view format) {
    auto sections = SplitSections(format);
    bool negative = value.ShowsMinus();
    std::string_view chosen = sections[0];
    bool autoMinus = true;
    // An empty negative section falls back to the first one, which keeps the automatic minus.
    if (sections.size() >= 2 && negative && !sections[1].empty()) {
        chosen = sections[1];
        // The negative section supplies its own sign: -5 with "0;(0)" gives "(5)".
        autoMinus = false;
    } else if (sections.size() >= 3 && value.IsZero() && !sections[2].empty()) {
        chosen = sections[2];
    }
    Section s = ParseSection(chosen);
    // Scaled before rounding, so 0.256 with "0%" gives "26%".
    if (s.percent)
        value.Scale(2);
    value.RoundToDecimals(s.fracPlaceholders);

    std::string whole = value.IntegerDigits();
    // Counts the places from the first '0' to the point: "#00" has three placeholders with the
    // first zero at index 1, so at least two digits are written and 5 becomes "05".
    int minInt = s.firstIntZero < 0 ? 0 : s.intPlaceholders - s.firstIntZero;
    if (static_cast<int>(whole.size()) < minInt)
        whole.insert(0, static_cast<std::size_t>(minInt) - whole.size(), '0');
    std::string fraction = value.FractionDigits(s.fracPlaceholders);
    std::size_t minFrac = static_cast<std::size_t>(s.lastFracZero + 1);
    // Drops zeros that only '#' places asked for: 1.5 with "0.0##" starts as "500" and ends as
    // "5".
    while (fraction.size() > minFrac && fraction.back() == '0')
        fraction.pop_back();

    std::string out;
    // Asked again after rounding, so -0.001 with "0.00" prints no minus.
    if (autoMinus && value.ShowsMinus())
        out += '-';
    const int wholeLength = static_cast<int>(whole.size());
    // `fromRight` is the digit's distance from the units place, so a comma follows the digits at
    // distance 3, 6 and so on.
    auto emitDigit = [&](int fromRight) {
        out += whole[static_cast<std::size_t>(wholeLength - 1 - fromRight)];
        if (s.grouping && fromRight > 0 && fromRight % 3 == 0)
            out += ',';
    };
    int intSeen = 0;
    int fracSeen = 0;
    bool afterPoint = false;
    for (const auto& token : s.tokens) {
        if (token.kind == Token::Literal) {
            out += token.text;
        } else if (token.kind == Token::Point) {
            afterPoint = true;
            // With no integer placeholder the whole part is written at the point: 12.5 with ".00"
            // gives "12.50", while 0.5 gives ".50".
            if (s.intPlaceholders == 0)
                for (int p = wholeLength - 1; p >= 0; --p)
                    emitDigit(p);
            // The point goes when no decimals are left: 3 with "0.##" gives "3".
            if (!fraction.empty())
                out += '.';
        } else if (!afterPoint) {
            int position = s.intPlaceholders - 1 - intSeen; // digit position from the right
            // The first placeholder also takes the digits that have no place of their own: 1234
            // with "0-00" writes 1 here, then 2, and ends as "12-34".
            if (intSeen == 0)
                for (int p = wholeLength - 1; p > position; --p)
                    emitDigit(p);
            // A place to the left of the padded number writes nothing.
            if (position < wholeLength)
                emitDigit(position);
            ++intSeen;
        } else {
            if (fracSeen < static_cast<int>(fraction.size()))
                out += fraction[static_cast<std::size_t>(fracSeen)];
            ++fracSeen;
        }
    }
    return out;
}

// ---- standard numeric formats ----

std::string Hex(std::uint64_t bits, int bytes, bool upper, int precision) {
    // A negative value arrives sign-extended to 64 bits, so a four-byte -1 is cut to FFFFFFFF.
    // Eight bytes skip the mask, since shifting by 64 is undefined.
    if (bytes < 8)
        bits &= (std::uint64_t{1} << (bytes * 8)) - 1;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string out(buffer, result.ptr);
    if (upper)
        for (auto& c : out)
            if (c >= 'a' && c <= 'f')
                c = static_cast<char>(c - 32);
    if (static_cast<int>(out.size()) < precision)
        out.insert(0, static_cast<std::size_t>(precision) - out.size(), '0');
    return out;
}

std::string RenderStandard(DecimalDigits value, const Standard& s, bool integral, int defaultPrecision) {
    // Comes before the letter is looked at, so NaN and the infinities print as words under any
    // standard format.
    if (!value.IsFinite())
        return value.ToGeneral(15);
    switch (s.letter) {
    case 'D': {
        if (!integral)
            BadFormat();
        std::string digits = value.IntegerDigits();
        if (digits.empty())
            digits = "0";
        int width = s.precision.value_or(0);
        // The width counts digits only and the minus is added afterwards: -42 with "D5" gives
        // "-00042".
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        return (value.ShowsMinus() ? "-" : "") + digits;
    }
    case 'N':
    case 'F': {
        int decimals = s.precision.value_or(2);
        value.RoundToDecimals(decimals);
        return value.ToFixed(decimals, s.letter == 'N');
    }
    case 'P': {
        int decimals = s.precision.value_or(2);
        // The percentage is what gets rounded: 0.12345 becomes 12.345 and then "12.35 %".
        value.Scale(2);
        value.RoundToDecimals(decimals);
        return value.ToFixed(decimals, true) + " %";
    }
    case 'E': {
        int decimals = s.precision.value_or(6);
        // The digit before the point is significant too, so "E2" keeps three: 12345.678 gives
        // "1.23E+004".
        value.RoundToSignificant(decimals + 1);
        return value.ToScientific(decimals, 'E', 3, true);
    }
    case 'G':
    case 'R': {
        // A precision after 'R' is ignored; 0 stands for "keep all digits".
        int precision = s.letter == 'G' ? s.precision.value_or(0) : 0;
        if (integral && precision == 0)
            return value.ToFixed(0, false);
        if (precision > 0)
            value.RoundToSignificant(precision);
        // The precision also sets where scientific text begins: 1234 with "G3" rounds to 1230,
        // whose power 3 reaches the limit, and gives "1.23E+03".
        return value.ToGeneral(precision > 0 ? precision : defaultPrecision);
    }
    default:
        BadFormat();
    }
}

std::string RenderNumber(const DecimalDigits& value, std::string_view format, bool integral,
                         int defaultPrecision) {
    if (format.empty())
        return integral ? value.ToFixed(0, false) : value.ToGeneral(defaultPrecision);
    if (auto standard = ParseStandard(format))
        return RenderStandard(value, *standard, integral, defaultPrecision);
    // `RenderCustom` works on digits alone and would lay these values out as zero.
    if (!value.IsFinite())
        return value.ToGeneral(defaultPrecision);
    return RenderCustom(value, format);
}

} // namespace

std::string FormatArg::Render(std::string_view format) const {
    switch (_kind) {
    case Kind::Empty:
        return {};
    case Kind::Bool:
        return _int ? "True" : "False";
    case Kind::Text:
        return std::string(_text);
    case Kind::Custom:
        return _render(_object, format);
    case Kind::Int:
    case Kind::UInt: {
        // Hex needs the stored bits, which `DecimalDigits` does not hold, so it is handled here.
        // For floats and doubles 'X' reaches `RenderStandard` and, when the value is finite, is
        // refused.
        if (auto s = ParseStandard(format); s && s->letter == 'X') {
            auto bits = _kind == Kind::Int ? static_cast<std::uint64_t>(_int) : _uint;
            return Hex(bits, _bytes, format[0] == 'X', s->precision.value_or(0));
        }
        auto digits = _kind == Kind::Int ? DecimalDigits::FromInt(_int) : DecimalDigits::FromUInt(_uint);
        return RenderNumber(digits, format, true, 15);
    }
    case Kind::Float:
        // The last argument does not round; it is the power of ten at which unformatted text turns
        // scientific. The float 12345678 has power 7 and gives "1.2345678E+07".
        return RenderNumber(DecimalDigits::FromFloat(_float), format, false, 7);
    case Kind::Double:
        return RenderNumber(DecimalDigits::FromDouble(_double), format, false, 15);
    }
    return {};
}

// Arguments may be used repeatedly, in any order or not at all. A lone brace, a malformed item or
// an index out of range throws, and the text built so far is dropped.
std::string FormatWith(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            BadFormat();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A format item.
        ++i;
        std::size_t start = i;
        while (i < n && IsDigit(format[i]))
            ++i;
        // Nine digits at most keep the conversion below from overflowing; a longer index is a
        // format error.
        if (i == start || i - start > 9)
            BadFormat();
        std::size_t index = std::stoul(std::string(format.substr(start, i - start)));
        while (i < n && format[i] == ' ')
            ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            bool left = i < n && format[i] == '-';
            if (left)
                ++i;
            std::size_t alignStart = i;
            while (i < n && IsDigit(format[i]))
                ++i;
            if (i == alignStart || i - alignStart > 6)
                BadFormat();
            alignment = std::stoi(std::string(format.substr(alignStart, i - alignStart)));
            if (left)
                alignment = -alignment;
            while (i < n && format[i] == ' ')
                ++i;
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            std::size_t formatStart = ++i;
            // The item format ends at the first '}', even inside quotes, and may not contain '{'.
            while (i < n && format[i] != '}') {
                if (format[i] == '{')
                    BadFormat();
                ++i;
            }
            itemFormat = format.substr(formatStart, i - formatStart);
        }
        if (i >= n || format[i] != '}')
            BadFormat();
        ++i;
        if (index >= args.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument list.");
        std::string text = args[index].Render(itemFormat);
        // The alignment's sign chooses the side and its size is a minimum width: 42 with "{0,5}"
        // gets three spaces in front, with "{0,-5}" three behind. Longer text is never cut.
        std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // Measured with `Utf8::Length`, not the byte count, so that multi-byte text is not padded
        // by its bytes.
        std::size_t length = Utf8::Length(text);
        if (length < width && alignment > 0)
            out.append(width - length, ' ');
        out += text;
        if (length < width && alignment < 0)
            out.append(width - length, ' ');
    }
    return out;
}

} // namespace runtime
