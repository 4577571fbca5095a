// Base64-style text encoding of bytes over a configurable set of 64 characters.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// Turns bytes into text and back, six bits per character. Immutable after construction; one instance
/// may be shared by any number of threads.
class BaseEncoder {
public:
    static constexpr char PaddingChar = '=';

    /// `characterSet` holds the 64 output characters in value order; each must have a code below 123
    /// (else `IndexOutOfRangeException`). A set of any other size is refused with `ArgumentException`.
    /// A character listed twice decodes to its later position.
    BaseEncoder(std::string_view characterSet, bool paddingEnabled);
    virtual ~BaseEncoder() = default;

    /// Encodes in groups of three bytes; the last group is completed with "=" when padding is enabled.
    /// Empty data gives the empty text. Linear time.
    std::string ToBase(std::span<const std::uint8_t> data) const;

    /// Decodes the text from character `offset` on, with or without padding. Characters that are not in
    /// the set ("=" and white space included) decode as value 0; nothing is skipped and the length is not
    /// checked. A character code above 122 (any non-ASCII character too) fails with
    /// `IndexOutOfRangeException`; a negative offset with `ArgumentOutOfRangeException`. An offset at or
    /// past the end gives no bytes. Linear time.
    std::vector<std::uint8_t> FromBase(std::string_view data, int offset) const;

    const std::array<std::uint8_t, 123>& Map() const { return _map; }
    const std::string& CharacterSet() const { return _characterSet; }
    bool PaddingEnabled() const { return _paddingEnabled; }

    /// The decoding table of a set: for each code 0..122 the position of that character, 0 when absent.
    static std::array<std::uint8_t, 123> Create(std::string_view characterSet);

private:
    std::array<std::uint8_t, 123> _map;
    std::string _characterSet;
    bool _paddingEnabled;
};

} // namespace foundation
