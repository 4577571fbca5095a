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
constexpr std::string_view Russian = R"({
  "Window/WinMission/Title": "Отлично!",
  "Shop/Price": "{0} монет за {1}",
  "Timer/m": "мин"
})";

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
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
        seen.push_back(language + ":" + texts.Get("Window/WinMission/Title"));
    });
    texts.SetCurrentLanguage("Russian");
    texts.SetCurrentLanguage("Russian");
    texts.SetCurrentLanguage("English");
    EXPECT_EQ(seen, (std::vector<std::string>{"Russian:Отлично!", "English:Well done!"}));
    EXPECT_THROW(texts.SetCurrentLanguage("German"), runtime::ArgumentException);
    EXPECT_EQ(texts.CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, MissingTermReturnsItselfAndWarnsOncePerLanguage) {
    runtime::LogCapture log;
    texts.SetCurrentLanguage("Russian");
    EXPECT_FALSE(texts.HasTerm("Timer/s"));
    EXPECT_EQ(texts.Get("Timer/s"), "Timer/s");
    EXPECT_EQ(texts.Get("Timer/s"), "Timer/s");
    EXPECT_EQ(texts.Get("No/Such/{0}", 3), "No/Such/3");
    std::size_t warnings = 0;
    for (const auto& record : log.Records())
        warnings += record.level == runtime::LogLevel::Warning;
    EXPECT_EQ(warnings, 2u);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "'Timer/s' in Russian"));
}

TEST(Localization, BadFilesNameTheFileAndTerm) {
    Localization texts;
    const auto message = [&](std::string_view json) {
        try {
            texts.AddLanguage("English", json, "texts/en.json");
        } catch (const runtime::JsonException& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message(R"({"A/B": 5})").find("texts/en.json: the term 'A/B' is a Integer"), std::string::npos);
    EXPECT_NE(message(R"({"A": {"B": [1]}})").find("'A/B'"), std::string::npos);
    EXPECT_NE(message(R"({"A": "x",)").find("texts/en.json"), std::string::npos);
    EXPECT_NE(message(R"(["x"])").find("texts/en.json"), std::string::npos);
    EXPECT_TRUE(texts.Languages().empty());
    EXPECT_THROW(texts.LoadLanguageFile("English", "/nonexistent/en.json"), runtime::ArgumentException);
}

} // namespace
} // namespace engine
