/*
 * Checks string helpers that count in code points, not bytes, so Cyrillic and emoji samples appear
 * beside ASCII ones. It also fixes the edge cases for empty text, negative counts and indexes past
 * the end. Strings are UTF-8, where a character may take one to four bytes.
 */
#include "foundation/strings/string_extensions.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>

namespace foundation::StringExtensions {
namespace {

TEST(StringExtensions, EmptinessIsNotBlankness) {
    const std::string* absent = nullptr;
    const std::string space = " ";
    EXPECT_TRUE(IsNullOrEmpty(absent));
    EXPECT_TRUE(IsNullOrEmpty(""));
    EXPECT_FALSE(IsNullOrEmpty(&space));
    EXPECT_FALSE(IsNullOrEmpty(space));
}

TEST(StringExtensions, TakeCountsCodePoints) {
    // Four letters occupy eight bytes, so counting bytes would return only half the word.
    EXPECT_EQ(Take("Ёжик", 4), "Ёжик");
    EXPECT_EQ(Take("Ёжик", 2), "Ёж");
    EXPECT_EQ(Take("a😀b", 2), "a😀");
    // Empty text is returned before the count matters, so -1 throws only for text that has
    // content.
    EXPECT_EQ(Take("", -1), "");
    EXPECT_THROW(Take("abc", -1), runtime::ArgumentOutOfRangeException);
}

TEST(StringExtensions, ClampWithEllipsis) {
    struct Case {
        const char* text;
        int max;
        const char* result;
    };
    // The dots count towards the limit: 8 keeps five characters plus three dots. At 3 or less
    // there is no room for text beside them, so the text is simply cut.
    const Case cases[] = {
        {"abcdefghij", 8, "abcde..."},
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghij", 20, "abcdefghij"},
        {"abcdefghij", 3, "abc"},
        {"abcdefghij", 0, ""},
        {"", 5, ""},
        {"Приветствие", 7, "Прив..."},
        {"ab", 3, "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClampWithEllipsis(c.text, c.max), c.result) << c.text << " " << c.max;
}

TEST(StringExtensions, ReplaceByMode) {
    // An empty search text matches nothing and leaves the input unchanged.
    EXPECT_EQ(Replace("abc", "", "x", StringComparison::Ordinal), "abc");
    EXPECT_EQ(Replace("", "a", "x", StringComparison::Ordinal), "");
    EXPECT_EQ(Replace("a-b-c", "-", "", StringComparison::CurrentCulture), "abc");
    EXPECT_EQ(Replace("Aa aA", "a", "x", StringComparison::Ordinal), "Ax xA");
    EXPECT_EQ(Replace("Aa aA", "a", "x", StringComparison::OrdinalIgnoreCase), "xx xx");
    // Matches never overlap and the search resumes behind each one.
    EXPECT_EQ(Replace("aaaa", "AA", "b", StringComparison::InvariantCultureIgnoreCase), "bb");
    // Ignoring case must work beyond ASCII, here for Cyrillic letters.
    EXPECT_EQ(Replace("Мир и МИР", "мир", "свет", StringComparison::CurrentCultureIgnoreCase), "свет и свет");
}

TEST(StringExtensions, ReplaceAtAWholeCodePoint) {
    EXPECT_EQ(ReplaceAt("кот", 1, U'и'), "кит");
    // Four bytes are replaced by one, and in the next case one by two, so the string cannot be
    // patched in place byte for byte.
    EXPECT_EQ(ReplaceAt("a😀c", 1, U'b'), "abc");
    EXPECT_EQ(ReplaceAt("abc", 2, U'ё'), "abё");
    // An index equal to the length is already out of range; the call does not append.
    EXPECT_THROW(ReplaceAt("abc", 3, U'x'), runtime::IndexOutOfRangeException);
    EXPECT_THROW(ReplaceAt("abc", -1, U'x'), runtime::IndexOutOfRangeException);
}

} // namespace
} // namespace foundation::StringExtensions
