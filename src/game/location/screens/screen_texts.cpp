/*
 * Resolves localization terms when the table pointer may be null, and lends callers that need a
 * table a shared empty one.
 */
#include "game/location/screens/screen_texts.hpp"

#include "engine/text/localization.hpp"

namespace game::ScreenTexts {

std::string Text(const engine::Localization* texts, std::string_view term) {
    return texts && texts->HasTerm(term) ? texts->Get(term) : std::string(term);
}

const engine::Localization& Of(const engine::Localization* texts) {
    // Function-local static, so the returned reference stays valid after the call.
    static const engine::Localization empty;
    return texts ? *texts : empty;
}

} // namespace game::ScreenTexts
