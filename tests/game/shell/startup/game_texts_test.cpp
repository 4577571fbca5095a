/*
 * Checks how the interface language is chosen at load, and that a later change reaches the
 * preferences when it is stored. The fixture holds two small text files in memory, English and
 * Russian, and builds a new asset system over them on request. A table of cases runs the load with
 * different stored choices and system languages. The last part loads once more, switches the
 * language and stores it.
 */
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/device/preferences.hpp"
#include "engine/text/localization.hpp"
#include "game/shell/api/game_texts.hpp"

#include <gtest/gtest.h>

namespace {

struct Texts : ::testing::Test {
    Texts() {
        files.Add("en.json", R"({"Kit": {"Ok": "OK"}})");
        files.Add("ru.json", R"({"Kit": {"Ok": "Хорошо"}})");
    }
    engine::AssetSystem Assets() {
        return engine::AssetSystem(files, engine::AssetManifest::Parse(R"({"labels": [], "assets": [
            {"address": "texts/en", "type": "text", "file": "en.json", "labels": []},
            {"address": "texts/ru", "type": "text", "file": "ru.json", "labels": []}]})",
                                                                       "test"));
    }
    engine::MemoryFileAccess files;
    engine::MemoryPreferences preferences;
};

TEST_F(Texts, TheStoredChoiceWinsOverTheSystemLanguageAndAChangeIsStored) {
    struct Case {
        std::string stored;
        std::vector<std::string> system;
        std::string expected;
    };
    // In the second case "de" has no texts, so the next system language, "ru", decides and English
    // is not reached. "Klingon" is stored but unknown, so the choice falls through to the system
    // list. With nothing stored and no system language the result is English.
    for (const Case& c : std::vector<Case>{{"", {}, "English"},
                                           {"", {"de", "ru", "en"}, "Russian"},
                                           {"", {"en", "ru"}, "English"},
                                           {"English", {"ru"}, "English"},
                                           {"Klingon", {"ru"}, "Russian"}}) {
        engine::MemoryPreferences prefs;
        // An empty string in the table stands for a key that was not written at all, which is the
        // state on a first start.
        if (!c.stored.empty())
            prefs.SetString(game::GameTexts::LanguageKey, c.stored);
        auto assets = Assets();
        engine::Localization texts;
        game::GameTexts::Load(texts, assets, prefs, c.system);
        EXPECT_EQ(texts.CurrentLanguage(), c.expected) << c.stored;
        EXPECT_EQ(assets.LoadedCount(), 0u) << "the text files are not kept loaded";
    }
    auto assets = Assets();
    engine::Localization texts;
    game::GameTexts::Load(texts, assets, preferences, {});
    EXPECT_EQ(texts.Get("Kit/Ok"), "OK");
    // Switching works after the load even though no text file is still held by the asset system,
    // so both languages' texts must already be in the localization.
    texts.SetCurrentLanguage("Russian");
    game::GameTexts::StoreLanguage(texts, preferences);
    EXPECT_EQ(preferences.GetString(game::GameTexts::LanguageKey), "Russian");
    EXPECT_EQ(texts.Get("Kit/Ok"), "Хорошо");
}

} // namespace
