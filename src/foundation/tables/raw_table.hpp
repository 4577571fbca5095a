// A spreadsheet read as text: record 0 names the columns (compared without regard to case), every
// further record is a data row. Rows share the table's header and their cells; handing out a row
// copies two pointers.
#pragma once

#include "foundation/tables/raw_table_row.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation {

/// Column names mapped to column indexes, in the order they were added.
class RawTableHeader {
public:
    explicit RawTableHeader(bool ignoreCase = true)
        : _ignoreCase(ignoreCase) {}

    /// False when the name is already there (under this header's comparison).
    bool Add(std::string name, int index);
    /// The column index of `name`, or -1.
    int Find(std::string_view name) const;
    /// (name, index) in the order added.
    const std::vector<std::pair<std::string, int>>& Columns() const { return _columns; }

private:
    std::string Key(std::string_view name) const;

    bool _ignoreCase;
    std::vector<std::pair<std::string, int>> _columns;
    std::map<std::string, int, std::less<>> _byKey; // lookup only
};

class RawTableRow final : public IRawTableRow {
public:
    struct Data {
        std::string location;
        RawRecord values; ///< may be shorter than the header
    };

    RawTableRow(int index, std::shared_ptr<const RawTableHeader> header, std::shared_ptr<const Data> data)
        : _index(index)
        , _header(std::move(header))
        , _data(std::move(data)) {}

    /// Position among the table's data rows.
    int Index() const { return _index; }

    std::string Location() const override { return _data->location; }
    std::vector<std::string> Headers() const override;
    bool HasColumnInHeader(std::string_view columnName) const override;
    /// No cells, or every cell absent or white space.
    bool IsEmpty() const override;
    bool IsEmpty(std::string_view columnName) const override;
    RawCell RawValue(std::string_view columnName) const override;
    bool RawValue(std::string_view columnName, RawCell& value) const override;

private:
    int _index;
    std::shared_ptr<const RawTableHeader> _header;
    std::shared_ptr<const Data> _data;
};

class RawTable {
public:
    using RowData = RawTableRow::Data;
    enum class Options : std::uint32_t { None = 0, RemoveEmptyRows = 1, Default = 0 };

    /// Record i (the header is 0) gets the location "[row=i]". A repeated column name is a
    /// `runtime::Exception`; no records at all an `ArgumentOutOfRangeException`.
    RawTable(std::string name, const std::vector<RawRecord>& allValues, Options options = Options::Default);
    explicit RawTable(const std::vector<RawRecord>& allValues, Options options = Options::Default);
    /// Records without absent cells, as the CSV parser gives them.
    RawTable(std::string name, const std::vector<std::vector<std::string>>& allValues,
             Options options = Options::Default);
    /// Row 0 is the header; the rest are shared, not copied.
    RawTable(std::string name, std::vector<std::shared_ptr<const RowData>> rows, Options options);

    const std::string& Name() const { return _name; }
    int ColumnCount() const { return static_cast<int>(_header->Columns().size()); }
    int RowCount() const { return static_cast<int>(_rows.size()); }

    bool HasColumnInHeader(std::string_view columnName) const;
    /// The column name at that column index; "" when none.
    std::string GetHeaderByIndex(int index) const;
    /// A new row object; an index outside the rows is a `RowValueException`.
    RawTableRow GetRow(int rowIndex) const;
    /// The `Index` of a row of a table; any other row is a `RowValueException`.
    static int GetRowIndex(const IRawTableRow* row);

    /// Adds `other`'s rows when both headers list the same (name, index) pairs, case included; else a
    /// `runtime::Exception` that lists both.
    void Append(const RawTable& other);

    /// Steps over the rows: `Current()` before the first `MoveNext()` or past the end is an
    /// `IndexOutOfRangeException`.
    class Enumerator {
    public:
        explicit Enumerator(const RawTable& table)
            : _table(&table) {}
        bool MoveNext();
        RawTableRow Current() const;
        void Reset() { _position = -1; }

    private:
        const RawTable* _table;
        int _position = -1;
    };
    Enumerator GetEnumerator() const { return Enumerator(*this); }

    class Iterator {
    public:
        Iterator(const RawTable* table, int position)
            : _table(table)
            , _position(position) {}
        RawTableRow operator*() const { return _table->GetRow(_position); }
        Iterator& operator++() {
            ++_position;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const RawTable* _table;
        int _position;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, RowCount()); }

private:
    std::string _name;
    std::shared_ptr<RawTableHeader> _header;
    std::vector<std::shared_ptr<const RowData>> _rows;
};

} // namespace foundation
