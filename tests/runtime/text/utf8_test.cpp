/*
 * Checks the Utf8 helpers on mixed Latin, Greek, Cyrillic and emoji text. Lengths and Take count
 * code points, while offsets and match lengths are in bytes. Malformed input must neither stop the
 * decoding nor be altered by case mapping.
 */
#include "runtime/text/utf8.hpp"

#include <gtest/gtest.h>

namespace runtime {
namespace {

TEST(Utf8, CountsAndTakesWholeCodePoints) {
    const std::string text = "Привет, мир! é€😀";
    EXPECT_EQ(Utf8::Length(text), 16u);
    EXPECT_EQ(Utf8::Take(text, 6), "Привет");
    EXPECT_EQ(Utf8::Take(text, 16), text);
    EXPECT_EQ(Utf8::Take(text, 100), text);
    EXPECT_EQ(Utf8::Take("é€😀", 2), "é€");
    // é takes two bytes and € three, so the third character starts at byte 5.
    EXPECT_EQ(Utf8::ByteOffset("é€😀", 2), 5u);
}

TEST(Utf8, MalformedBytesCountOnceAndNeverReadPastTheEnd) {
    // A truncated three-byte sequence, a stray continuation byte, an overlong slash, a surrogate.
    const std::string bad[] = {"\xE2\x82", "\x80", "\xC0\xAF", "\xED\xA0\x80"};
    // Every byte of a bad sequence counts as one code point, so these equal the byte sizes.
    const std::size_t lengths[] = {2, 1, 2, 3};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Utf8::Length(bad[i]), lengths[i]) << i;
        EXPECT_EQ(Utf8::DecodeAt(bad[i], 0).codePoint, U'\uFFFD') << i;
    }
    // Case mapping leaves bad bytes as they were.
    EXPECT_EQ(Utf8::ToLower("A\xE2\x82"), "a\xE2\x82");
}

TEST(Utf8, EncodesEveryLength) {
    for (char32_t c : {U'A', U'é', U'€', U'😀'}) {
        auto text = Utf8::Encode(c);
        auto d = Utf8::DecodeAt(text, 0);
        EXPECT_EQ(d.codePoint, c);
        EXPECT_EQ(d.length, text.size());
    }
    // A surrogate is not a valid character and is encoded as U+FFFD instead.
    EXPECT_EQ(Utf8::Encode(0xD800), "\xEF\xBF\xBD");
}

TEST(Utf8, FoldsLatinGreekAndCyrillicCase) {
    EXPECT_EQ(Utf8::ToLower("ÀÉÎÕÜ ŸŁŽ ΑΣΩΆ ЁЖЯЄЇ Ґ"), "àéîõü ÿłž ασωά ёжяєї ґ");
    EXPECT_EQ(Utf8::ToUpper("àéîõü ÿłž ασωά ёжяєї ґ"), "ÀÉÎÕÜ ŸŁŽ ΑΣΩΆ ЁЖЯЄЇ Ґ");
    // × and ÷ lie 0x20 apart, as Latin letter pairs do, so a plain offset rule would turn one into
    // the other.
    EXPECT_EQ(Utf8::ToLower("×÷ß"), "×÷ß"); // no case
    EXPECT_TRUE(Utf8::EqualsIgnoreCase("ПРИВЕТ World", "привет WORLD"));
    EXPECT_FALSE(Utf8::EqualsIgnoreCase("привет", "приве"));
    EXPECT_FALSE(Utf8::EqualsIgnoreCase("abc", "abcd"));
}

TEST(Utf8, FindsIgnoringCase) {
    // Byte 1 lies inside the two-byte Ё, so the first word is passed over and the match starts at
    // byte 12.
    auto m = Utf8::FindIgnoreCase("Ёлка и ЁЛКА", "ёлка", 1);
    EXPECT_EQ(m.offset, std::string("Ёлка и ").size());
    EXPECT_EQ(m.length, std::string("ЁЛКА").size());
    EXPECT_EQ(Utf8::FindIgnoreCase("abc", "x").offset, std::string_view::npos);
    // An empty needle matches right at the start offset.
    EXPECT_EQ(Utf8::FindIgnoreCase("abc", "", 2).offset, 2u);
}

TEST(Utf8, TrimsAsciiAndUnicodeBlanks) {
    EXPECT_EQ(Utf8::Trim(" \t\u00A0 мир\u3000\n"), "мир");
    EXPECT_EQ(Utf8::Trim("   "), "");
    EXPECT_EQ(Utf8::TrimEnd("a\u2003"), "a");
    EXPECT_EQ(Utf8::TrimStart("  a "), "a ");
    EXPECT_TRUE(Utf8::IsWhiteSpace(std::string_view(" \u00A0")));
    EXPECT_FALSE(Utf8::IsWhiteSpace(std::string_view(" x")));
}

} // namespace
} // namespace runtime
