/*
 * Decodes, encodes, measures, case-maps, searches and trims UTF-8 text. Nearly everything steps
 * through a text with DecodeAt, which moves at least one byte and never past the end, so the loops
 * finish on malformed input too. Case work rests on FoldCase and ToUpper for single code points;
 * MapText applies them to whole texts and MatchAt compares through FoldCase. No state is kept
 * between calls.
 */
#include "runtime/text/utf8.hpp"

namespace runtime::Utf8 {
namespace {

// Well-formed U+FFFD takes three bytes, so this value with a length of 1 marks a malformed byte;
// MapText relies on that.
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Case pairs that alternate upper, lower inside [first, last]; `upperEven` tells which parity is upper.
bool InPairRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Returns 0 outside the range, which cannot be mistaken for a partner because the ranges in kPairs
// start at 0x0100. With upperEven true, 0x0100 gives 0x0101 and 0x0101 gives itself.
char32_t LowerOfPair(char32_t c, char32_t first, char32_t last, bool upperEven) {
    if (!InPairRange(c, first, last))
        return 0;
    bool even = (c % 2) == 0;
    return even == upperEven ? c + 1 : c;
}

char32_t UpperOfPair(char32_t c, char32_t first, char32_t last, bool upperEven) {
    if (!InPairRange(c, first, last))
        return 0;
    bool even = (c % 2) == 0;
    return even == upperEven ? c : c - 1;
}

struct PairRange {
    char32_t first;
    char32_t last;
    bool upperEven;
};

// The gaps are deliberate limits of the parity rule: 0x0130, 0x0178 and 0x04C0 have partners that
// are not their neighbours, so FoldCase handles them before it reaches this table.
constexpr PairRange kPairs[] = {
    {0x0100, 0x012F, true}, {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true}, {0x0179, 0x017E, false}, {0x0460, 0x0481, true},
    {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},
};

} // namespace

// Requires `at` to be less than the text size, since the first byte is read unchecked.
Decoded DecodeAt(std::string_view text, std::size_t at) {
    auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80)
        return {b0, 1};
    std::size_t need;
    char32_t cp;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        cp = b0 & 0x1F;
        // The smallest code point that needs this many bytes; a lower result is an overlong form,
        // such as C0 80 for zero, and is refused below.
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    // The sequence needs `need + 1` bytes, so with 2 bytes left and `need` 2 it is cut short.
    // Subtracting keeps the test free of overflow.
    if (text.size() - at <= need)
        return {kReplacement, 1};
    for (std::size_t i = 1; i <= need; ++i) {
        auto b = static_cast<unsigned char>(text[at + i]);
        // The length stays 1 even after some good continuation bytes, so decoding resumes at the
        // next byte and a valid character behind a broken sequence is not swallowed.
        if (!IsContinuation(b))
            return {kReplacement, 1};
        // Six payload bits join per byte: C3 A9 starts with 0x03 and becomes 0x03 << 6 | 0x29 =
        // 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {kReplacement, 1};
    return {cp, need + 1};
}

void Append(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For example, 0x20AC is split into 0x2, 0x02 and 0x2C and written as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Encode(char32_t codePoint) {
    std::string out;
    Append(out, codePoint);
    return out;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += DecodeAt(text, at).length)
        ++count;
    return count;
}

std::size_t ByteOffset(std::string_view text, std::size_t codePoints) {
    std::size_t at = 0;
    // Stops at the end of the text, so the offset never exceeds the size and Take can pass it to
    // substr without an exception.
    for (std::size_t i = 0; i < codePoints && at < text.size(); ++i)
        at += DecodeAt(text, at).length;
    return at;
}

std::string_view Take(std::string_view text, std::size_t codePoints) {
    return text.substr(0, ByteOffset(text, codePoints));
}

char32_t FoldCase(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    // 0xD7 is the multiplication sign, which sits among the letters but has no case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    // Folds two bytes to one, so matched texts can differ in byte length; ToUpper does not reverse
    // it, as 'i' gives 'I'.
    if (c == 0x0130)
        return 'i';
    if (c == 0x0178)
        return 0xFF;
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2)
        return c + 32;
    // Final sigma folds to the ordinary one, so both match the capital 0x03A3. ToLower uses this
    // mapping too and therefore never writes 0x03C2.
    if (c == 0x03C2)
        return 0x03C3;
    if (c == 0x0386)
        return 0x03AC;
    if (c >= 0x0388 && c <= 0x038A)
        return c + 37;
    if (c == 0x038C)
        return 0x03CC;
    if (c == 0x038E || c == 0x038F)
        return c + 63;
    if (c >= 0x0410 && c <= 0x042F)
        return c + 32;
    if (c >= 0x0400 && c <= 0x040F)
        return c + 80;
    if (c == 0x04C0)
        return 0x04CF;
    for (const auto& r : kPairs)
        if (char32_t lower = LowerOfPair(c, r.first, r.last, r.upperEven))
            return lower;
    return c;
}

char32_t ToUpper(char32_t c) {
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    if (c == 0xFF)
        return 0x0178;
    if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2)
        return c - 32;
    if (c == 0x03C2)
        return 0x03A3;
    if (c == 0x03AC)
        return 0x0386;
    if (c >= 0x03AD && c <= 0x03AF)
        return c - 37;
    if (c == 0x03CC)
        return 0x038C;
    if (c == 0x03CD || c == 0x03CE)
        return c - 63;
    if (c >= 0x0430 && c <= 0x044F)
        return c - 32;
    if (c >= 0x0450 && c <= 0x045F)
        return c - 80;
    if (c == 0x04CF)
        return 0x04C0;
    for (const auto& r : kPairs)
        if (char32_t upper = UpperOfPair(c, r.first, r.last, r.upperEven))
            return upper;
    return c;
}

namespace {
template <typename Map>
std::string MapText(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        auto d = DecodeAt(text, at);
        // Encoding the replacement here would turn one bad byte into three and lose the original.
        if (d.length == 1 && d.codePoint == kReplacement)
            out += text[at]; // keep malformed bytes as they are
        else
            Append(out, map(d.codePoint));
        at += d.length;
    }
    return out;
}
} // namespace

std::string ToLower(std::string_view text) {
    return MapText(text, [](char32_t c) { return FoldCase(c); });
}

std::string ToUpper(std::string_view text) {
    return MapText(text, [](char32_t c) { return ToUpper(c); });
}

namespace {
// Length in bytes of haystack's text that matches needle from byte `at`, or npos.
std::size_t MatchAt(std::string_view haystack, std::size_t at, std::string_view needle) {
    // The two offsets advance separately because matching characters may differ in byte length:
    // 0x0130 takes two bytes and matches a one-byte "i". Callers therefore need the length on the
    // haystack side.
    std::size_t h = at;
    std::size_t n = 0;
    while (n < needle.size()) {
        if (h >= haystack.size())
            return std::string_view::npos;
        auto dh = DecodeAt(haystack, h);
        auto dn = DecodeAt(needle, n);
        if (FoldCase(dh.codePoint) != FoldCase(dn.codePoint))
            return std::string_view::npos;
        // Different malformed bytes decode to the same code point, so the raw bytes are compared
        // to keep 0x80 from matching 0xFF.
        if (dh.codePoint == kReplacement && haystack[h] != needle[n])
            return std::string_view::npos;
        h += dh.length;
        n += dn.length;
    }
    return h - at;
}
} // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // MatchAt uses up `b`, so a result equal to the size of `a` means both ended together; "abc"
    // against "ab" gives 2, not 3. Its npos equals no text size.
    return MatchAt(a, 0, b) == a.size();
}

Match FindIgnoreCase(std::string_view haystack, std::string_view needle, std::size_t from) {
    if (from > haystack.size())
        return {std::string_view::npos, 0};
    if (needle.empty())
        return {from, 0};
    // Steps by whole sequences, so a match starts on a character boundary as long as `from` does.
    for (std::size_t at = from; at < haystack.size(); at += DecodeAt(haystack, at).length) {
        std::size_t length = MatchAt(haystack, at, needle);
        if (length != std::string_view::npos)
            return {at, length};
    }
    return {std::string_view::npos, 0};
}

bool IsWhiteSpace(char32_t c) {
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

std::string_view TrimStart(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        auto d = DecodeAt(text, at);
        if (!IsWhiteSpace(d.codePoint))
            break;
        at += d.length;
    }
    return text.substr(at);
}

std::string_view TrimEnd(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t start = end - 1;
        // Walks back over continuation bytes to the lead byte, at most four bytes from `end`, the
        // longest sequence.
        while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start])) && end - start < 4)
            --start;
        auto d = DecodeAt(text, start);
        // The decoded character must end exactly at `end`. After a space followed by a stray 0x80,
        // the space decodes with length 1 and stops the loop, so the malformed byte is kept.
        if (start + d.length != end || !IsWhiteSpace(d.codePoint))
            break;
        end = start;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

bool IsWhiteSpace(std::string_view text) {
    return TrimStart(text).empty();
}

} // namespace runtime::Utf8
