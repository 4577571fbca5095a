/*
 * Checks the text helpers for blank tests, trimming a prefix or suffix, comparisons that ignore
 * case, and splitting camel case. Input may be absent, and the trimming and splitting helpers then
 * return an absent result rather than an empty string. Non-ASCII samples make sure that case
 * folding is not limited to English letters.
 */
#include "framework/utils/string_extensions.hpp"

#include <gtest/gtest.h>

namespace framework {
namespace {

using foundation::StringComparison;

TEST(FrameworkStringExtensionsTest, BlankAndEmpty) {
    struct Case {
        std::optional<std::string_view> text;
        bool blank;
        bool notEmpty;
    };
    // Blank and empty differ for text made only of white space: it is blank, yet not empty. Absent
    // text counts as both.
    const Case cases[] = {
        {std::nullopt, true, false}, {"", true, false},
        {"   ", true, true},         {"\u00a0\t", true, true}, // no-break space counts as white space
        {" a ", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::IsBlank(c.text), c.blank) << c.text.value_or("<none>");
        EXPECT_EQ(StringExtensions::IsNotBlank(c.text), !c.blank);
        EXPECT_EQ(StringExtensions::IsNotEmpty(c.text), c.notEmpty);
    }
}

TEST(FrameworkStringExtensionsTest, TrimPrefixAndSuffixUnderTheComparison) {
    EXPECT_EQ(StringExtensions::TrimStart("prefix_name", "prefix_", StringComparison::Ordinal), "name");
    // Text without the prefix comes back unchanged.
    EXPECT_EQ(StringExtensions::TrimStart("name", "prefix_", StringComparison::Ordinal), "name");
    EXPECT_EQ(StringExtensions::TrimStart("PREFIX_name", "prefix_", StringComparison::Ordinal),
              "PREFIX_name");
    EXPECT_EQ(StringExtensions::TrimStart("PREFIX_name", "prefix_", StringComparison::OrdinalIgnoreCase),
              "name");
    EXPECT_EQ(StringExtensions::TrimStart(std::nullopt, "x", StringComparison::Ordinal), std::nullopt);
    EXPECT_EQ(StringExtensions::TrimEnd("Привет.txt", ".TXT", StringComparison::OrdinalIgnoreCase), "Привет");
    // The letters differ in case and take two bytes each in UTF-8, so the cut must remove a whole
    // character.
    EXPECT_EQ(StringExtensions::TrimEnd("ёж", "Ж", StringComparison::InvariantCultureIgnoreCase), "ё");
    // A suffix longer than the text cannot match and must not cause a read before its start.
    EXPECT_EQ(StringExtensions::TrimEnd("a", "longer", StringComparison::Ordinal), "a");
}

TEST(FrameworkStringExtensionsTest, CaseInsensitiveTestsFoldUnicode) {
    EXPECT_TRUE(StringExtensions::ContainsIgnoreCase("Большой Дом", "дом"));
    // The words differ only in their first letter, so a near match is not enough.
    EXPECT_FALSE(StringExtensions::ContainsIgnoreCase("house", "mouse"));
    EXPECT_TRUE(StringExtensions::EqualsIgnoreCase("ÄRGER", "ärger"));
}

TEST(FrameworkStringExtensionsTest, SplitCamelCase) {
    EXPECT_EQ(StringExtensions::SplitCamelCase("loadingScreenView"), "Loading Screen View");
    // A space goes in where a lowercase letter meets an uppercase one. This text has no such place
    // before "Server", so the run of capitals stays joined.
    EXPECT_EQ(StringExtensions::SplitCamelCase("HTTPServer"), "HTTPServer");
    // Only the very first character is raised, before trimming.
    EXPECT_EQ(StringExtensions::SplitCamelCase(" myValue "), "my Value");
    EXPECT_EQ(StringExtensions::SplitCamelCase(""), "");
    EXPECT_EQ(StringExtensions::SplitCamelCase(std::nullopt), std::nullopt);
}

} // namespace
} // namespace framework
