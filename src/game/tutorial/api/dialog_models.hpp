// The configuration tables of the tutorial's character dialogs: each dialog is a list of lines, each
// line said by one character on the left or the right with an expression; characters name their
// portrait template and the term of their name.
#pragma once

#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_entity_id.hpp"
#include "app/tableimport/import_class_fwd.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class DialogCharacterSide : std::int32_t { Left = 0, Right = 1 };

enum class DialogCharacterAnimation : std::int32_t {
    Neutral = 1,
    Happy = 2,
    Shock = 3,
    Sad = 4,
    Rage = 5,
    Embarrassment = 6,
    Inspiration = 7,
    Arrogance = 8,
    Fatigue = 9,
    Resolute = 10,
    Cry = 11,
    Work = 12,
};

/// The expression of that name, ignoring case; an empty or blank text is `Neutral`, an unknown one an
/// `InvalidOperationException` "Unknown enum (DialogCharacterAnimation) value: '<text>'".
DialogCharacterAnimation ParseDialogCharacterAnimation(std::string_view text);
/// The expression's name ("Happy").
std::string_view DialogCharacterAnimationName(DialogCharacterAnimation animation);

struct DialogCharacterModel final : app::IDbEntity {
    static app::ImportClass<DialogCharacterModel> DescribeImport();
    DialogCharacterModel() = default;
    DialogCharacterModel(std::string characterId, std::string nameTerm, std::string viewName);
    app::DbEntityId Id() const override { return _id; }

    app::DbEntityId _id;
    /// The term of the name on the name panel.
    std::string NameTerm;
    /// The address of the character's portrait template.
    std::string ViewName;
};

struct DialogEntryModel {
    static app::ImportClass<DialogEntryModel> DescribeImport();
    DialogEntryModel() = default;
    /// The import form: the expression text is trimmed and parsed as `ParseDialogCharacterAnimation`.
    DialogEntryModel(std::string characterId, DialogCharacterSide side, std::string textTerm, bool showSingle,
                     std::string_view charAnimation);

    app::DbEntityId _characterId;
    /// Linked when the database is built; null for an empty id.
    DialogCharacterModel* Character = nullptr;
    DialogCharacterAnimation Animation = DialogCharacterAnimation::Neutral;
    DialogCharacterSide Side = DialogCharacterSide::Left;
    std::string TextTerm;
    /// The line is played with the other side empty.
    bool ShowSingle = false;
};

struct DialogModel final : app::IDbEntity {
    static app::ImportClass<DialogModel> DescribeImport();
    DialogModel() = default;
    explicit DialogModel(std::string dialogId)
        : _id(std::move(dialogId)) {}
    app::DbEntityId Id() const override { return _id; }

    app::DbEntityId _id;
    std::vector<DialogEntryModel> Items;
};

} // namespace game
