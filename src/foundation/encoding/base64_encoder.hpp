// Base64 encoders built from the 62 letters and digits plus two chosen characters, and the common ones.
#pragma once

#include "foundation/encoding/base_encoder.hpp"

namespace foundation {

class Base64Encoder : public BaseEncoder {
public:
    static constexpr std::string_view CharacterSetBase =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    /// The set is `CharacterSetBase`, then `plusChar` (value 62) and `slashChar` (value 63).
    Base64Encoder(char plusChar, char slashChar, bool paddingEnabled);

    char PlusChar() const { return _plusChar; }
    char SlashChar() const { return _slashChar; }

    /// Shared instances, built on first use: standard alphabet with and without "=" padding, then
    /// unpadded variants for URLs ("-", "_"), XML names ("_", ":"), regular expressions ("!", "-") and
    /// file names ("+", "-").
    static const Base64Encoder& Default();
    static const Base64Encoder& DefaultNoPadding();
    static const Base64Encoder& UrlEncoding();
    static const Base64Encoder& XmlEncoding();
    static const Base64Encoder& RegExEncoding();
    static const Base64Encoder& FileEncoding();

    /// `Default().ToBase(data)` and `Default().FromBase(data, 0)`.
    static std::string ToBase64String(std::span<const std::uint8_t> data);
    static std::vector<std::uint8_t> FromBase64String(std::string_view data);

private:
    char _plusChar;
    char _slashChar;
};

} // namespace foundation
