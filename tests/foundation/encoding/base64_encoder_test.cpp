/*
 * Checks a Base64 encoder whose instances differ in their last two characters and in whether they
 * pad with "=". Fixed vectors and bit patterns pin down the output, and random bytes are sent
 * through all the instances listed in that test and back. Decoding is lenient: characters with low
 * codes that do not belong to the set count as 0, and characters beyond the lookup table throw.
 * The last test covers the character set and the table built from it.
 */
#include "foundation/encoding/base64_encoder.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace foundation {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64Encoder, StandardVectorsWithAndWithoutPadding) {
    struct Case {
        const char* plain;
        const char* padded;
        const char* unpadded;
    };
    // One to six bytes go through all three remainders of a division by 3. One leftover byte gives
    // two characters and "==", two give three characters and "=".
    const Case cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg"},
        {"fo", "Zm8=", "Zm8"},
        {"foo", "Zm9v", "Zm9v"},
        {"foob", "Zm9vYg==", "Zm9vYg"},
        {"fooba", "Zm9vYmE=", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        const auto bytes = Bytes(c.plain);
        EXPECT_EQ(Base64Encoder::ToBase64String(bytes), c.padded);
        EXPECT_EQ(Base64Encoder::DefaultNoPadding().ToBase(bytes), c.unpadded);
        // Either form decodes with either instance.
        EXPECT_EQ(Base64Encoder::FromBase64String(c.padded), bytes);
        EXPECT_EQ(Base64Encoder::FromBase64String(c.unpadded), bytes);
        EXPECT_EQ(Base64Encoder::DefaultNoPadding().FromBase(c.padded, 0), bytes);
    }
}

TEST(Base64Encoder, VariantsUseTheirOwnLastTwoCharacters) {
    // In groups of six bits these bytes read 62, 63, 62, 63, so the output consists of just the
    // two characters that differ between the variants.
    const std::vector<std::uint8_t> bytes{0xFB, 0xFF, 0xBF};
    EXPECT_EQ(Base64Encoder::Default().ToBase(bytes), "+/+/");
    EXPECT_EQ(Base64Encoder::UrlEncoding().ToBase(bytes), "-_-_");
    EXPECT_EQ(Base64Encoder::XmlEncoding().ToBase(bytes), "_:_:");
    EXPECT_EQ(Base64Encoder::RegExEncoding().ToBase(bytes), "!-!-");
    EXPECT_EQ(Base64Encoder::FileEncoding().ToBase(bytes), "+-+-");
    // One byte leaves two bits for the second character, filled up with zeros: 0xFB splits into 62
    // and 48, which are "-" and "w". This variant adds no padding.
    EXPECT_EQ(Base64Encoder::UrlEncoding().ToBase(std::vector<std::uint8_t>{0xFB}), "-w");
    EXPECT_EQ(Base64Encoder::UrlEncoding().PlusChar(), '-');
    EXPECT_FALSE(Base64Encoder::UrlEncoding().PaddingEnabled());
    EXPECT_TRUE(Base64Encoder::Default().PaddingEnabled());
}

TEST(Base64Encoder, RandomBytesRoundTripThroughEveryInstance) {
    const Base64Encoder* encoders[] = {&Base64Encoder::Default(),       &Base64Encoder::DefaultNoPadding(),
                                       &Base64Encoder::UrlEncoding(),   &Base64Encoder::XmlEncoding(),
                                       &Base64Encoder::RegExEncoding(), &Base64Encoder::FileEncoding()};
    std::mt19937 random(7);
    // Sizes 0 to 69 cover every remainder modulo 3 many times, both with and without padding.
    for (int size = 0; size < 70; ++size) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        for (const Base64Encoder* encoder : encoders)
            EXPECT_EQ(encoder->FromBase(encoder->ToBase(bytes), 0), bytes) << size;
    }
}

TEST(Base64Encoder, ShortAndOffsetTextDecodesToFewerBytes) {
    const auto& e = Base64Encoder::Default();
    // One character carries six bits, too few for a byte. Two characters give one byte and three
    // give two; the bits left over are dropped.
    EXPECT_TRUE(e.FromBase("Z", 0).empty());
    EXPECT_EQ(e.FromBase("Zg", 0), Bytes("f"));
    EXPECT_EQ(e.FromBase("Zm8", 0), Bytes("fo"));
    EXPECT_EQ(e.FromBase("xxZm9v", 2), Bytes("foo"));
    // An offset at or past the end leaves nothing to decode and is not an error, whereas a
    // negative one is.
    EXPECT_TRUE(e.FromBase("Zm9v", 4).empty());
    EXPECT_TRUE(e.FromBase("Zm9v", 40).empty());
    EXPECT_TRUE(e.FromBase("", 0).empty());
    // The offset counts characters, not bytes.
    EXPECT_EQ(e.FromBase("\xC3\xA9Zm9v", 1), Bytes("foo"));
    EXPECT_THROW(e.FromBase("Zm9v", -1), runtime::ArgumentOutOfRangeException);
}

TEST(Base64Encoder, ForeignCharactersDecodeAsZeroAndHighCodesFail) {
    const auto& e = Base64Encoder::Default();
    // A blank and "=" inside the text are not skipped: both count as the value 0, like "A".
    EXPECT_EQ(e.FromBase("Zm 9", 0), e.FromBase("ZmA9", 0));
    EXPECT_EQ(e.FromBase("Z=9v", 0), e.FromBase("ZA9v", 0));
    // The newline counts as a character of value 0: five characters are 30 bits, and 30 / 8 rounds
    // down to 3 bytes.
    EXPECT_EQ(e.FromBase("Zm9v\n", 0).size(), 3u); // five characters count as 3 bytes
    // "{" has code 123, one past the last code the table holds.
    EXPECT_THROW(e.FromBase("Zm9{", 0), runtime::IndexOutOfRangeException);
    EXPECT_THROW(e.FromBase("Zm9\xC3\xA9", 0), runtime::IndexOutOfRangeException);
    EXPECT_NO_THROW(e.FromBase("Zm9z", 0)); // "z" is 122, the last code in the table
}

TEST(Base64Encoder, HostileTextNeverReadsOutsideTheText) {
    std::mt19937 random(11);
    const auto& e = Base64Encoder::Default();
    // A text has 0 to 11 characters and the offset is 0 to 3, so the offset may lie behind the
    // end.
    for (int k = 0; k < 3000; ++k) {
        std::string text(random() % 12, ' ');
        for (auto& ch : text)
            ch = "AZaz09+/= \n\x7f"[random() % 12];
        const int offset = static_cast<int>(random() % 4);
        // Code 127 is beyond the table and must throw wherever it stands from the offset on. Ahead
        // of the offset it is skipped and does no harm, so the search starts there.
        const bool high =
            offset < static_cast<int>(text.size()) && text.find('\x7f', offset) != std::string::npos;
        if (high) {
            EXPECT_THROW(e.FromBase(text, offset), runtime::IndexOutOfRangeException);
        } else {
            // Random text has no known result, so just an upper bound is checked: four characters
            // give at most three bytes.
            EXPECT_LE(e.FromBase(text, offset).size(), text.size());
        }
    }
}

TEST(BaseEncoder, CharacterSetMustHave64LowCodes) {
    std::string set(Base64Encoder::CharacterSetBase);
    // The base set holds 62 characters, two short of the 64 required. The cases below add the
    // missing two.
    EXPECT_THROW(BaseEncoder(set, false), runtime::ArgumentException);
    EXPECT_THROW(BaseEncoder(set + "+{", false), runtime::IndexOutOfRangeException);
    // A duplicate decodes to its later position.
    const BaseEncoder duplicate(set + "+A", true);
    // "A" stands at positions 0 and 63, and the later entry overwrites the earlier one in the
    // table.
    EXPECT_EQ(duplicate.Map()['A'], 63);
    EXPECT_EQ(duplicate.Map()['+'], 62);
    // A character outside the set reads as 0, the same value as the first character of the set, so
    // the table alone cannot tell them apart.
    EXPECT_EQ(duplicate.Map()['#'], 0);
    // Create builds the table alone and accepts a set of two characters; the length is checked by
    // the constructor.
    EXPECT_EQ(BaseEncoder::Create("ab")['b'], 1);
}

} // namespace
} // namespace foundation
