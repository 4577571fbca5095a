// A two-column key/value sheet seen as one row: the key column's cells are the column names (compared
// without regard to case, kept in the order met) and the value column gives their cells. Rows whose
// key is empty or begins with "~" are skipped.
#pragma once

#include "foundation/tables/raw_table_row.hpp"

#include <map>
#include <memory>

namespace foundation {

class RawTable;

class KeyValueTable final : public IRawTableRow {
public:
    using RowPtr = std::shared_ptr<const IRawTableRow>;

    /// A key or value column missing from the table's header (the key column is checked first) is a
    /// `RowValueException` "Required column in header is not found: <column>".
    KeyValueTable(const RawTable& table, std::string_view keyColumn, std::string_view valueColumn);
    /// The first row's header must have both columns, as above. A key met twice is the row's own
    /// error "Duplicate key found in column '<keyColumn>'".
    KeyValueTable(const std::vector<RowPtr>& rows, std::string_view keyColumn, std::string_view valueColumn);

    std::string Location() const override { return _location; }
    void SetLocation(std::string location) { _location = std::move(location); }
    std::vector<std::string> Headers() const override;
    bool HasColumnInHeader(std::string_view key) const override;
    /// The row holding the key; null for an empty or unknown key.
    const IRawTableRow* GetRowByKey(std::string_view key) const;
    /// No keys.
    bool IsEmpty() const override { return _keys.empty(); }
    bool IsEmpty(std::string_view key) const override;
    RawCell RawValue(std::string_view key) const override;
    bool RawValue(std::string_view key, RawCell& value) const override;

private:
    void Init(const std::vector<RowPtr>& rows, std::string_view keyColumn);

    std::string _valueColumn;
    std::string _location;
    std::vector<std::pair<std::string, RowPtr>> _keys;      // in the order added
    std::map<std::string, std::size_t, std::less<>> _byKey; // folded key -> position; lookup only
};

} // namespace foundation
