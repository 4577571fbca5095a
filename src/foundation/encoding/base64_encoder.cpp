/*
 * Builds the encoder for each alphabet and leaves all coding to BaseEncoder. MakeSet joins the 62
 * common characters with the two chosen ones, and a character's position in that string is its
 * six-bit value. The shared encoders are function-local statics: each is constructed once, on its
 * first call, even when threads race for it.
 */
#include "foundation/encoding/base64_encoder.hpp"

namespace foundation {

namespace {
std::string MakeSet(char plusChar, char slashChar) {
    std::string set(Base64Encoder::CharacterSetBase);
    set += plusChar;
    set += slashChar;
    return set;
}
} // namespace

Base64Encoder::Base64Encoder(char plusChar, char slashChar, bool paddingEnabled)
    : BaseEncoder(MakeSet(plusChar, slashChar), paddingEnabled)
    , _plusChar(plusChar)
    , _slashChar(slashChar) {}

const Base64Encoder& Base64Encoder::Default() {
    static const Base64Encoder instance('+', '/', true);
    return instance;
}
const Base64Encoder& Base64Encoder::DefaultNoPadding() {
    static const Base64Encoder instance('+', '/', false);
    return instance;
}
const Base64Encoder& Base64Encoder::UrlEncoding() {
    static const Base64Encoder instance('-', '_', false);
    return instance;
}
const Base64Encoder& Base64Encoder::XmlEncoding() {
    static const Base64Encoder instance('_', ':', false);
    return instance;
}
const Base64Encoder& Base64Encoder::RegExEncoding() {
    static const Base64Encoder instance('!', '-', false);
    return instance;
}
const Base64Encoder& Base64Encoder::FileEncoding() {
    static const Base64Encoder instance('+', '-', false);
    return instance;
}

// Default() pads, so the length is a multiple of four: 4 bytes give 8 characters, the last two
// "=".
std::string Base64Encoder::ToBase64String(std::span<const std::uint8_t> data) {
    return Default().ToBase(data);
}

std::vector<std::uint8_t> Base64Encoder::FromBase64String(std::string_view data) {
    return Default().FromBase(data, 0);
}

} // namespace foundation
