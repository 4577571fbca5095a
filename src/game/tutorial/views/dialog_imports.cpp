// How spreadsheet rows build the tutorial's dialogs, their lines and their characters.
#include "app/tableimport/data_import.hpp"
#include "game/tutorial/api/dialog_models.hpp"

namespace game {

using app::ImportClass;
using app::ImportParam;

ImportClass<DialogCharacterModel> DialogCharacterModel::DescribeImport() {
    ImportClass<DialogCharacterModel> c("DialogCharacterModel");
    c.Constructor<std::string, std::string, std::string>(
        {ImportParam("characterId"), ImportParam("nameTerm"), ImportParam("viewName")}, true);
    return c;
}

ImportClass<DialogEntryModel> DialogEntryModel::DescribeImport() {
    ImportClass<DialogEntryModel> c("DialogEntryModel");
    // The expression is read as text: an empty cell is the neutral face, an unknown name fails the row.
    c.Constructor<std::string, DialogCharacterSide, std::string, bool, std::string>(
        {ImportParam("characterId"), ImportParam("side"), ImportParam("textTerm"),
         ImportParam("showSingle").Default(false), ImportParam("charAnimation").Default(std::string())},
        true);
    return c;
}

ImportClass<DialogModel> DialogModel::DescribeImport() {
    ImportClass<DialogModel> c("DialogModel");
    c.Constructor<std::string>({ImportParam("dialogId")}, true);
    return c;
}

} // namespace game
