// The game's translations: English and Russian from the content ("texts/en", "texts/ru"). The language
// the player chose is kept in the preferences; before any choice, Russian when the system prefers it
// (ahead of English), else English.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetSystem;
class IPreferences;
class Localization;
} // namespace engine

namespace game {

namespace GameTexts {
inline constexpr std::string_view English = "English";
inline constexpr std::string_view Russian = "Russian";
inline constexpr std::string_view LanguageKey = "Localization.Language";

/// Adds both languages to `texts` and makes the stored (or the system's) language current. Missing or
/// broken text files fail with the asset system's error naming the file.
void Load(engine::Localization& texts, engine::AssetSystem& assets, const engine::IPreferences& preferences,
          const std::vector<std::string>& systemLanguages);
/// Remembers the current language in the preferences (saved with them).
void StoreLanguage(const engine::Localization& texts, engine::IPreferences& preferences);
} // namespace GameTexts

} // namespace game
