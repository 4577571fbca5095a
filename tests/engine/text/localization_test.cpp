/*
 * Checks text lookup by term: JSON is added per language, one language is current, and each lookup
 * reads that language and fills numbered placeholders. Covered are nested terms, plural forms, the
 * change event, and what callers get for missing terms or broken files. A lookup that fails
 * returns usable text and logs a warning, while a bad file or an unknown language throws.
 */
#include "engine/text/localization.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::string_view English = R"({
  "Window/WinMission/Title": "Well done!",
  "Shop/Price": "{0} coins for {1}",
  "Timer": { "m": "min", "s": "sec" }
})";
// This language leaves out "Timer/s" on purpose, for the missing-term test, and writes "Timer/m"
// as a flat key where English nests it; both spellings must give the same term.
constexpr std::string_view Russian = R"({
  "Window/WinMission/Title": "Отлично!",
  "Shop/Price": "{0} монет за {1}",
  "Timer/m": "мин"
})";

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // English goes in first and so becomes the current language without a call to set it; the
        // tests rely on this order.
        texts.AddLanguage("English", English, "en.json");
        texts.AddLanguage("Russian", Russian, "ru.json");
    }
    Localization texts;
};

TEST_F(LocalizationTest, LooksUpTermsWithArgumentsInTheCurrentLanguage) {
    EXPECT_EQ(texts.CurrentLanguage(), "English");
    EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"English", "Russian"}));
    EXPECT_EQ(texts.Get("Window/WinMission/Title"), "Well done!");
    EXPECT_EQ(texts.Get("Timer/s"), "sec") << "nested objects join their names with /";
    EXPECT_EQ(texts.Get("Shop/Price", 25, "roses"), "25 coins for roses");

    texts.SetCurrentLanguage("Russian");
    EXPECT_EQ(texts.Get("Timer/m"), "мин");
    EXPECT_EQ(texts.Get("Shop/Price", 1500, "розы"), "1500 монет за розы");
}

TEST_F(LocalizationTest, SwitchingLanguageRaisesTheEventOnce) {
    std::vector<std::string> seen;
    auto connection = texts.LanguageChanged.Subscribe([&](const std::string& language) {
        // The handler looks a text up itself, so the new language must already be in force when
        // the event is raised.
        seen.push_back(language + ":" + texts.Get("Window/WinMission/Title"));
    });
    texts.SetCurrentLanguage("Russian");
    // Setting the language that is already current must stay silent, so three calls leave two
    // entries.
    texts.SetCurrentLanguage("Russian");
    texts.SetCurrentLanguage("English");
    EXPECT_EQ(seen, (std::vector<std::string>{"Russian:Отлично!", "English:Well done!"}));
    EXPECT_THROW(texts.SetCurrentLanguage("German"), runtime::ArgumentException);
    // The rejected language must leave the current one untouched.
    EXPECT_EQ(texts.CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, MissingTermReturnsItselfAndWarnsOncePerLanguage) {
    runtime::LogCapture log;
    texts.SetCurrentLanguage("Russian");
    EXPECT_FALSE(texts.HasTerm("Timer/s"));
    EXPECT_EQ(texts.Get("Timer/s"), "Timer/s");
    EXPECT_EQ(texts.Get("Timer/s"), "Timer/s");
    // Arguments are filled in even when the term itself stands in for the text.
    EXPECT_EQ(texts.Get("No/Such/{0}", 3), "No/Such/3");
    std::size_t warnings = 0;
    for (const auto& record : log.Records())
        warnings += record.level == runtime::LogLevel::Warning;
    // Three failed lookups give two warnings, because the repeated "Timer/s" is reported only
    // once.
    EXPECT_EQ(warnings, 2u);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "'Timer/s' in Russian"));
}

// Counted texts take the plural form of the language; a language without forms for a term falls back to
// "other", then to the term itself.
TEST(Localization, CountedTextsTakeTheLanguagesPluralForm) {
    Localization texts;
    texts.AddLanguage("English", R"({"Serve": {"one": "Serve {0} customer", "other": "Serve {0} customers"},
                                     "Plain": "{0} roses"})");
    texts.AddLanguage("Russian", R"({"Serve": {"one": "Обслужите {0} покупателя",
                                               "few": "Обслужите {0} покупателей",
                                               "many": "Обслужите {0} покупателей",
                                               "other": "Обслужите {0} покупателя"},
                                     "Only": {"other": "{0} шт."}})");
    struct Case {
        const char* language;
        double count;
        std::string_view form;
    };
    // Russian goes by the last digits: 21 and 101 end in 1 and take "one", but 11 and 111 end in
    // 11 and take "many". Likewise 24 is "few" while 12 and 14 are "many". A fraction such as 2.5
    // takes "other".
    const Case cases[] = {
        {"English", 1, "one"},  {"English", 0, "other"}, {"English", 2, "other"},  {"English", 1.5, "other"},
        {"Russian", 1, "one"},  {"Russian", 21, "one"},  {"Russian", 101, "one"},  {"Russian", 11, "many"},
        {"Russian", 2, "few"},  {"Russian", 24, "few"},  {"Russian", 12, "many"},  {"Russian", 14, "many"},
        {"Russian", 0, "many"}, {"Russian", 5, "many"},  {"Russian", 111, "many"}, {"Russian", 2.5, "other"},
    };
    for (const Case& c : cases) {
        texts.SetCurrentLanguage(c.language);
        EXPECT_EQ(texts.PluralForm(c.count), c.form) << c.language << " " << c.count;
    }
    texts.SetCurrentLanguage("English");
    // The first number picks the plural form and the second fills {0}; the count is not inserted
    // by itself.
    EXPECT_EQ(texts.GetCounted("Serve", 1, 1), "Serve 1 customer");
    EXPECT_EQ(texts.GetCounted("Serve", 3, 3), "Serve 3 customers");
    EXPECT_EQ(texts.GetCounted("Plain", 1, 1), "1 roses") << "a text without forms is used for every count";
    texts.SetCurrentLanguage("Russian");
    EXPECT_EQ(texts.GetCounted("Serve", 21, 21), "Обслужите 21 покупателя");
    EXPECT_EQ(texts.GetCounted("Serve", 5, 5), "Обслужите 5 покупателей");
    // Russian 3 asks for "few", which this term lacks.
    EXPECT_EQ(texts.GetCounted("Only", 3, 3), "3 шт.") << "a missing form falls back to other";
}

TEST(Localization, BadFilesNameTheFileAndTerm) {
    Localization texts;
    // Returns the error text, or "no error" when the load succeeds, so a wrongly accepted file
    // fails the searches below instead of passing unnoticed.
    const auto message = [&](std::string_view json) {
        try {
            texts.AddLanguage("English", json, "texts/en.json");
        } catch (const runtime::JsonException& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message(R"({"A/B": 5})").find("texts/en.json: the term 'A/B' is a Integer"), std::string::npos);
    // The path in the message is joined from the nested names, just as a lookup would write it.
    EXPECT_NE(message(R"({"A": {"B": [1]}})").find("'A/B'"), std::string::npos);
    EXPECT_NE(message(R"({"A": "x",)").find("texts/en.json"), std::string::npos);
    // Valid JSON is not enough: the top level must be an object, so an array is refused too.
    EXPECT_NE(message(R"(["x"])").find("texts/en.json"), std::string::npos);
    // None of the failed loads may leave a language behind, not even an empty one.
    EXPECT_TRUE(texts.Languages().empty());
    EXPECT_THROW(texts.LoadLanguageFile("English", "/nonexistent/en.json"), runtime::ArgumentException);
}

} // namespace
} // namespace engine
