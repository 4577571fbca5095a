// One row of a text spreadsheet, its cells found by column name. A cell is absent (`std::nullopt`)
// when the row has no cell there, and the empty text when the cell is empty. Column names are never
// absent here; the empty name stands for "no name" and is in no header.
#pragma once

#include "runtime/errors.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

using RawCell = std::optional<std::string>;
using RawRecord = std::vector<RawCell>;

/// The failure of reading a table or a cell.
class RowValueException : public runtime::Exception {
public:
    RowValueException()
        : runtime::Exception("Error in a table row") {}
    explicit RowValueException(std::string message)
        : runtime::Exception(std::move(message)) {}
};

class IRawTableRow {
public:
    virtual ~IRawTableRow() = default;

    /// Where the row comes from, for messages.
    virtual std::string Location() const = 0;
    /// The column names the row answers to, in order.
    virtual std::vector<std::string> Headers() const = 0;
    virtual bool HasColumnInHeader(std::string_view columnName) const = 0;
    /// The row has no content.
    virtual bool IsEmpty() const = 0;
    /// That cell has no content (absent or white space only).
    virtual bool IsEmpty(std::string_view columnName) const = 0;
    /// The cell's text; none when the column is unknown or the cell missing or empty.
    virtual RawCell RawValue(std::string_view columnName) const = 0;
    /// Whether the column is known; `value` becomes the cell's text (possibly empty) or none.
    virtual bool RawValue(std::string_view columnName, RawCell& value) const = 0;

    /// "Error at location:\n" + Location() + "\n\n'" + message + "'", for the caller to throw.
    RowValueException MakeError(std::string_view message) const;
};

} // namespace foundation
