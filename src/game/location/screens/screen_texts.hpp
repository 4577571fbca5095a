// Translations for the location's screens when the text services may be missing (tests, tools): a
// term without a table or translation shows as itself.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Localization;
}

namespace game::ScreenTexts {

/// The translation of `term`, or the term itself.
std::string Text(const engine::Localization* texts, std::string_view term);
/// `texts`, or an empty table.
const engine::Localization& Of(const engine::Localization* texts);

} // namespace game::ScreenTexts
