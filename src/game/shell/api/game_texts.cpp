/*
 * Adds both translations to the localization, then makes one current. The order matters, because
 * the stored name is checked against the languages already added. StoreLanguage writes the same
 * key that Load reads, which carries the choice over to a later start.
 */
#include "game/shell/api/game_texts.hpp"

#include "engine/assets/asset_system.hpp"
#include "engine/device/preferences.hpp"
#include "engine/text/localization.hpp"

namespace game {

namespace {

void AddLanguage(engine::Localization& texts, engine::AssetSystem& assets, std::string_view language,
                 std::string_view address) {
    auto loaded = assets.Load<engine::TextAsset>(address);
    texts.AddLanguage(std::string(language), loaded.asset->text, address);
    // Released only after the text has been handed over, as `loaded.asset` is read through this
    // load.
    assets.Release(loaded.handle);
}

std::string SystemChoice(const std::vector<std::string>& systemLanguages) {
    // The first exact match decides: "de", "ru", "en" gives Russian. Other codes are passed over.
    for (const auto& code : systemLanguages) {
        if (code == "ru")
            return std::string(GameTexts::Russian);
        if (code == "en")
            return std::string(GameTexts::English);
    }
    return std::string(GameTexts::English);
}

} // namespace

void GameTexts::Load(engine::Localization& texts, engine::AssetSystem& assets,
                     const engine::IPreferences& preferences,
                     const std::vector<std::string>& systemLanguages) {
    AddLanguage(texts, assets, English, "texts/en");
    AddLanguage(texts, assets, Russian, "texts/ru");
    std::string language = preferences.GetString(LanguageKey);
    if (!texts.HasLanguage(language))
        language = SystemChoice(systemLanguages);
    texts.SetCurrentLanguage(language);
}

void GameTexts::StoreLanguage(const engine::Localization& texts, engine::IPreferences& preferences) {
    preferences.SetString(LanguageKey, texts.CurrentLanguage());
}

} // namespace game
