/*
 * Converts bytes to text and back by regrouping bits: three bytes of eight bits become four
 * characters of six. Encoding indexes the character set directly, while decoding goes through the
 * reverse table that Create fills at construction. Both directions work in whole groups and use a
 * pad count to correct the last one, so that the output length matches the input.
 */
#include "foundation/encoding/base_encoder.hpp"

#include "runtime/errors.hpp"

namespace foundation {

// The table is built before the size test in the body runs, so a set with a character code above
// 122 fails with IndexOutOfRangeException whatever its size.
BaseEncoder::BaseEncoder(std::string_view characterSet, bool paddingEnabled)
    : _map(Create(characterSet))
    , _characterSet(characterSet)
    , _paddingEnabled(paddingEnabled) {
    // Values are six bits wide, so every one of them needs a character.
    if (characterSet.size() != 64)
        throw runtime::ArgumentException("The character set must hold exactly 64 characters, not " +
                                             std::to_string(characterSet.size()),
                                         "characterSet");
}

std::array<std::uint8_t, 123> BaseEncoder::Create(std::string_view characterSet) {
    std::array<std::uint8_t, 123> map{};
    for (std::size_t i = 0; i < characterSet.size(); ++i) {
        const auto code = static_cast<unsigned char>(characterSet[i]);
        if (code >= map.size())
            throw runtime::IndexOutOfRangeException();
        // Absent characters keep the 0 they start with, which is also the value of the first
        // character; decoding cannot tell the two apart.
        map[code] = static_cast<std::uint8_t>(i);
    }
    return map;
}

std::string BaseEncoder::ToBase(std::span<const std::uint8_t> data) const {
    const std::size_t n = data.size();
    if (n == 0)
        return {};
    const std::size_t groups = (n - 1) / 3 + 1;
    // Counts the bytes missing from the last group: 4 bytes make 2 groups with 2 missing.
    const std::size_t pad = n % 3 == 0 ? 0 : 3 - n % 3;
    const auto& set = _characterSet;

    std::string text;
    text.reserve(4 * groups);
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t i = 3 * g;
        const unsigned b0 = data[i];
        const unsigned b1 = i + 1 < n ? data[i + 1] : 0u;
        const unsigned b2 = i + 2 < n ? data[i + 2] : 0u;
        const bool last = g + 1 == groups;
        text += set[b0 >> 2];
        text += set[((b0 & 3u) << 4) | (b1 >> 4)];
        text += last && pad == 2 ? PaddingChar : set[((b1 & 15u) << 2) | (b2 >> 6)];
        text += last && pad >= 1 ? PaddingChar : set[b2 & 63u];
    }
    // The last group is written with its "=" in either mode and cut here when padding is off: 4
    // bytes give 8 characters, then 6.
    if (!_paddingEnabled)
        text.resize(text.size() - pad);
    return text;
}

namespace {

// Skips `count` code points of UTF-8 text; the byte position behind them, or the end.
std::size_t SkipCodePoints(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    while (count > 0 && pos < text.size()) {
        ++pos;
        // Bytes of the form 10xxxxxx continue the current code point and must not be counted as a
        // new one.
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0u) == 0x80u)
            ++pos;
        --count;
    }
    return pos;
}

} // namespace

std::vector<std::uint8_t> BaseEncoder::FromBase(std::string_view data, int offset) const {
    if (offset < 0)
        throw runtime::ArgumentOutOfRangeException("offset");
    const std::string_view text = data.substr(SkipCodePoints(data, static_cast<std::size_t>(offset)));
    // Every remaining character is looked up in the table, so any code past it fails the whole call.
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) >= _map.size())
            throw runtime::IndexOutOfRangeException();

    const std::size_t n = text.size();
    if (n == 0)
        return {};
    // Here pad is the number of bytes the last group does not yield: 6 characters without "=" make
    // 2 groups and pad 2, so 4 bytes come out. A single character carries too few bits for a byte
    // and gives none.
    const std::size_t groups = (n + 3) / 4;
    std::size_t pad;
    if (n >= 3)
        pad = text[n - 2] == PaddingChar ? 2 : text[n - 1] == PaddingChar ? 1 : 4 * groups - n;
    else if (n == 2)
        pad = text[1] == PaddingChar ? 1 : 2;
    else
        pad = 3;

    std::vector<std::uint8_t> bytes(3 * groups - pad);
    auto value = [&](std::size_t i) -> unsigned {
        // Positions past the end read as 0, which completes an unpadded last group.
        return i < n ? _map[static_cast<unsigned char>(text[i])] : 0u;
    };
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t i = 4 * g;
        const unsigned a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
        const std::uint8_t out[3] = {static_cast<std::uint8_t>((a << 2) | (b >> 4)),
                                     static_cast<std::uint8_t>((b << 4) | (c >> 2)),
                                     static_cast<std::uint8_t>((c << 6) | d)};
        const std::size_t count = g + 1 == groups ? 3 - pad : 3;
        for (std::size_t k = 0; k < count; ++k)
            bytes[3 * g + k] = out[k];
    }
    return bytes;
}

} // namespace foundation
