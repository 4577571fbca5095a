// Several rows seen as one: each column name is answered by the row that has it. Names must be unique
// across the rows, without regard to case.
#pragma once

#include "foundation/tables/raw_table_row.hpp"

#include <map>
#include <memory>

namespace foundation {

class JoinedRow final : public IRawTableRow {
public:
    using RowPtr = std::shared_ptr<const IRawTableRow>;

    /// No rows (or a null one) is an `ArgumentNullException` for "rows"; a name in two rows is a
    /// `RowValueException` "Cannot join rows: duplicate header name='<name>' found".
    explicit JoinedRow(std::vector<RowPtr> rows);

    /// The first row's location.
    std::string Location() const override { return _rows.front()->Location(); }
    std::vector<std::string> Headers() const override;
    /// The row that has the column; null when none.
    const IRawTableRow* GetRow(std::string_view columnName) const;
    bool HasColumnInHeader(std::string_view columnName) const override;
    /// Every joined row is empty.
    bool IsEmpty() const override;
    bool IsEmpty(std::string_view columnName) const override;
    RawCell RawValue(std::string_view columnName) const override;
    bool RawValue(std::string_view columnName, RawCell& value) const override;

private:
    std::vector<RowPtr> _rows;
    std::vector<std::pair<std::string, const IRawTableRow*>> _columns;   // in the order added
    std::map<std::string, const IRawTableRow*, std::less<>> _header2Row; // folded name; lookup only
};

} // namespace foundation
