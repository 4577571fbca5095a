/*
 * Builds the texts of database build errors, putting the owner's name, and the member's if given,
 * in brackets before the message.
 */
#include "app/configdb/db_errors.hpp"

#include "runtime/types/type_info.hpp"

namespace app {

DbBuilderException DbBuilderException::For(const runtime::TypeInfo& owner, std::string_view text) {
    return DbBuilderException("[" + std::string(owner.Name()) + "] " + std::string(text));
}

DbBuilderException DbBuilderException::For(const runtime::TypeInfo& owner, std::string_view member,
                                           std::string_view text) {
    // Owner "A", member "b" and text "c" give "[A.b] c".
    return DbBuilderException("[" + std::string(owner.Name()) + "." + std::string(member) + "] " +
                              std::string(text));
}

} // namespace app
