/*
 * Checks the key and value text format and the two-layer preferences built on it. Properties
 * parses text into ordered keys, resolves placeholders when a value is read and writes the raw
 * form back. Preferences reads a framework file and a user file together, with the user's value
 * winning, while Set changes the framework store alone.
 */
#include "ecs/properties.hpp"

#include <gtest/gtest.h>

using namespace ecs;

namespace {

TEST(PropertiesTest, ParsingCommentsContinuationsEscapesAndPlaceholders) {
    // Mixes \r\n, \n and a lone \r as line ends. The key a occurs twice but is listed once, at its
    // first place.
    Properties p("# comment\r\n"
                 "   # indented comment\n"
                 "\n"
                 "a = 1\r"
                 "b=${a}2\n"
                 "c = ${missing}x\n"
                 "list = one, \\\n"
                 "       two\n"
                 "esc = x\\ty\\nz\n"
                 "a = 1 \n");
    struct Case {
        std::string key, expected;
    };
    std::vector<Case> cases = {
        {"a", "1"}, {"b", "12"}, {"c", "${missing}x"}, {"list", "one, two"}, {"esc", "x\ty\nz"}, {"none", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.Get(c.key), c.expected) << c.key;
    EXPECT_EQ(p.keys(), (std::vector<std::string>{"a", "b", "c", "list", "esc"}));
    // Written from the stored form: placeholders stay unresolved and escapes are put back.
    EXPECT_EQ(p.ToMinifiedString(), "a = 1\nb = ${a}2\nc = ${missing}x\nlist = one, two\nesc = x\\ty\\nz\n");
}

TEST(PropertiesTest, ListsAreWrittenOneElementPerLineAndReadBack) {
    Properties p;
    // Spaces around the key and the value are trimmed.
    p.Set(" key ", " alpha, beta ");
    p.Set("x", "1");
    std::string text = p.ToString();
    // Further elements are indented to the width of "key = ", here six spaces, so that they line
    // up.
    EXPECT_EQ(text, "key = alpha, \\\n      beta\n\nx = 1\n");
    EXPECT_EQ(Properties(text).Get("key"), "alpha, beta");
}

TEST(PropertiesTest, LineWithoutEqualsIsRefused) {
    try {
        Properties p("a = 1\nbroken line\n");
        FAIL();
    } catch (const InvalidKeyPropertiesException& e) {
        // Without an equals sign, the whole line is reported as the key.
        EXPECT_EQ(e.key(), "broken line");
        EXPECT_STREQ(e.what(), "Invalid key: broken line");
    }
}

TEST(PreferencesTest, UserWinsOnReadAndWritesGoToTheFrameworkStore) {
    foundation::MemoryFileSystem files;
    std::string fw = "a = 1\nb = 2\n", user = "b = 3\nc = 4\n";
    files.WriteAllBytes("f.properties",
                        std::span(reinterpret_cast<const std::uint8_t*>(fw.data()), fw.size()));
    files.WriteAllBytes("u.properties",
                        std::span(reinterpret_cast<const std::uint8_t*>(user.data()), user.size()));
    // Framework path first, user path second; swapping them would reverse which value wins.
    Preferences prefs("f.properties", "u.properties", files);
    EXPECT_EQ(prefs.Get("b"), "3");
    EXPECT_EQ(prefs.keys(), (std::vector<std::string>{"a", "b", "c"}));
    prefs.Set("a", "1"); // same as the merged read: nothing
    EXPECT_EQ(prefs.properties().ToMinifiedString(), "a = 1\nb = 2\n");
    prefs.Set("c", "4"); // the framework store lacks it: written although the merged read agrees
    EXPECT_EQ(prefs.properties().Get("c"), "4");
    prefs.Set("b", "5"); // differs from the merged read: written, but the user's value still wins
    EXPECT_EQ(prefs.properties().Get("b"), "5");
    EXPECT_EQ(prefs.Get("b"), "3");
    EXPECT_FALSE(prefs.userProperties().HasKey("a"));
    // Taken after the setup writes, so the check covers Save alone, which writes both files.
    int writes = files.WriteCount();
    prefs.Save();
    EXPECT_EQ(files.WriteCount(), writes + 2);
    prefs.Reset();
    prefs.Refresh();
    // The value was saved above, so it is still there after Reset and Refresh.
    EXPECT_EQ(prefs.properties().Get("c"), "4");
    // Absent files give empty stores instead of an error.
    Preferences missing("none.properties", "none2.properties", files);
    EXPECT_EQ(missing.keys().size(), 0u);
    EXPECT_FALSE(missing.propertiesExist());
}

} // namespace
