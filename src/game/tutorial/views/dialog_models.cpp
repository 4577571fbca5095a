/*
 * Converts between dialog expressions and their text names, and builds dialog characters and lines
 * from imported values. One name table serves both directions, and each line parses its expression
 * text while it is being constructed.
 */
#include "game/tutorial/api/dialog_models.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/utf8.hpp"

#include <array>
#include <utility>

namespace game {

namespace {

// The size is fixed at 12. A new expression needs a row and a larger size; without a row its name
// fails to parse and its value is reported as "Neutral".
constexpr std::array<std::pair<DialogCharacterAnimation, std::string_view>, 12> Names{{
    {DialogCharacterAnimation::Neutral, "Neutral"},
    {DialogCharacterAnimation::Happy, "Happy"},
    {DialogCharacterAnimation::Shock, "Shock"},
    {DialogCharacterAnimation::Sad, "Sad"},
    {DialogCharacterAnimation::Rage, "Rage"},
    {DialogCharacterAnimation::Embarrassment, "Embarrassment"},
    {DialogCharacterAnimation::Inspiration, "Inspiration"},
    {DialogCharacterAnimation::Arrogance, "Arrogance"},
    {DialogCharacterAnimation::Fatigue, "Fatigue"},
    {DialogCharacterAnimation::Resolute, "Resolute"},
    {DialogCharacterAnimation::Cry, "Cry"},
    {DialogCharacterAnimation::Work, "Work"},
}};

} // namespace

DialogCharacterAnimation ParseDialogCharacterAnimation(std::string_view text) {
    // Trimming and ignoring case make " happy " parse as `Happy`. Text of only spaces becomes
    // empty and gives `Neutral`.
    const std::string_view trimmed = runtime::Utf8::Trim(text);
    if (trimmed.empty())
        return DialogCharacterAnimation::Neutral;
    for (const auto& [value, name] : Names)
        if (runtime::Utf8::EqualsIgnoreCase(name, trimmed))
            return value;
    throw runtime::InvalidOperationException("Unknown enum (DialogCharacterAnimation) value: '" +
                                             std::string(trimmed) + "'");
}

std::string_view DialogCharacterAnimationName(DialogCharacterAnimation animation) {
    for (const auto& [value, name] : Names)
        if (value == animation)
            return name;
    // A value with no row falls back here instead of throwing, unlike parsing.
    return "Neutral";
}

DialogCharacterModel::DialogCharacterModel(std::string characterId, std::string nameTerm,
                                           std::string viewName)
    : _id(std::move(characterId))
    , NameTerm(std::move(nameTerm))
    , ViewName(std::move(viewName)) {}

// An unknown expression name throws during member initialization, so no half-built line remains.
DialogEntryModel::DialogEntryModel(std::string characterId, DialogCharacterSide side, std::string textTerm,
                                   bool showSingle, std::string_view charAnimation)
    : _characterId(std::move(characterId))
    , Animation(ParseDialogCharacterAnimation(charAnimation))
    , Side(side)
    , TextTerm(std::move(textTerm))
    , ShowSingle(showSingle) {}

} // namespace game
