/*
 * Builds a row's exception around its virtual Location() and returns it without throwing.
 */
#include "foundation/tables/raw_table_row.hpp"

namespace foundation {

RowValueException IRawTableRow::MakeError(std::string_view message) const {
    return RowValueException("Error at location:\n" + Location() + "\n\n'" + std::string(message) + "'");
}

} // namespace foundation
