/*
 * Builds a column header and a list of data rows from text records, and serves cells by column
 * name. The other constructors funnel into the one that takes located rows: plain strings become
 * cells, records get their location text, then record 0 is turned into the header and the rest are
 * stored. A lookup goes from name to column index through the header, and from there into the
 * row's values. Header and row data are held by shared pointers, so a RawTableRow can outlive its
 * table, while Enumerator and Iterator point at the table and need it alive.
 */
#include "foundation/tables/raw_table.hpp"

#include "foundation/tables/raw_table_row_extensions.hpp"
#include "runtime/text/utf8.hpp"

#include <algorithm>

namespace foundation {

namespace {

bool IsBlank(const RawCell& cell) {
    return !cell || runtime::Utf8::Trim(*cell).empty();
}

// Sorts a copy, so the header keeps its own order. Append can then compare two headers whatever
// order their columns were added in.
std::vector<std::pair<std::string, int>> ByIndex(const RawTableHeader& header) {
    auto columns = header.Columns();
    std::stable_sort(columns.begin(), columns.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return columns;
}

std::string ListColumns(const std::vector<std::pair<std::string, int>>& columns) {
    std::string out;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += ",";
        out += "[" + columns[i].first + ", " + std::to_string(columns[i].second) + "]";
    }
    return out;
}

// Locations are fixed here, before blank rows can be dropped, so they name the record's place in
// the input.
std::vector<std::shared_ptr<const RawTable::RowData>> Located(const std::vector<RawRecord>& records) {
    std::vector<std::shared_ptr<const RawTable::RowData>> rows;
    rows.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        rows.push_back(std::make_shared<const RawTable::RowData>(
            RawTable::RowData{RawTableRowExtensions::FormatLocation("", static_cast<int>(i)), records[i]}));
    return rows;
}

std::vector<RawRecord> WithCells(const std::vector<std::vector<std::string>>& records) {
    std::vector<RawRecord> out;
    out.reserve(records.size());
    // An empty string becomes a present cell with empty text, not an absent one.
    for (const auto& record : records)
        out.emplace_back(record.begin(), record.end());
    return out;
}

} // namespace

// ---- RawTableHeader ------------------------------------------------------------------------------

std::string RawTableHeader::Key(std::string_view name) const {
    return _ignoreCase ? runtime::Utf8::ToLower(name) : std::string(name);
}

bool RawTableHeader::Add(std::string name, int index) {
    // The map decides first: a refused name leaves both the map and the ordered list unchanged.
    if (!_byKey.emplace(Key(name), index).second)
        return false;
    _columns.emplace_back(std::move(name), index);
    return true;
}

int RawTableHeader::Find(std::string_view name) const {
    auto it = _byKey.find(Key(name));
    return it == _byKey.end() ? -1 : it->second;
}

// ---- RawTableRow ---------------------------------------------------------------------------------

std::vector<std::string> RawTableRow::Headers() const {
    std::vector<std::string> names;
    for (const auto& column : _header->Columns())
        names.push_back(column.first);
    return names;
}

bool RawTableRow::HasColumnInHeader(std::string_view columnName) const {
    return !columnName.empty() && _header->Find(columnName) >= 0;
}

bool RawTableRow::IsEmpty() const {
    return std::all_of(_data->values.begin(), _data->values.end(), IsBlank);
}

bool RawTableRow::IsEmpty(std::string_view columnName) const {
    return IsBlank(RawValue(columnName));
}

bool RawTableRow::RawValue(std::string_view columnName, RawCell& value) const {
    // Cleared before the early returns, so a false result leaves no old value behind.
    value.reset();
    if (columnName.empty())
        return false;
    int index = _header->Find(columnName);
    if (index < 0)
        return false;
    // A row may be shorter than the header; the column is still known, so the result is true with
    // no value.
    if (static_cast<std::size_t>(index) < _data->values.size())
        value = _data->values[static_cast<std::size_t>(index)];
    return true;
}

RawCell RawTableRow::RawValue(std::string_view columnName) const {
    RawCell value;
    RawValue(columnName, value);
    // Callers of this form, such as the getters with defaults, treat an empty cell as missing.
    if (value && value->empty())
        value.reset();
    return value;
}

// ---- RawTable ------------------------------------------------------------------------------------

RawTable::RawTable(std::string name, const std::vector<RawRecord>& allValues, Options options)
    : RawTable(std::move(name), Located(allValues), options) {}

RawTable::RawTable(const std::vector<RawRecord>& allValues, Options options)
    : RawTable(std::string(), allValues, options) {}

RawTable::RawTable(std::string name, const std::vector<std::vector<std::string>>& allValues, Options options)
    : RawTable(std::move(name), WithCells(allValues), options) {}

RawTable::RawTable(std::string name, std::vector<std::shared_ptr<const RowData>> rows, Options options)
    : _name(std::move(name))
    , _header(std::make_shared<RawTableHeader>()) {
    if (rows.empty())
        throw runtime::ArgumentOutOfRangeException("rows", "A table needs its header row");
    const auto& head = rows[0]->values;
    for (std::size_t j = 0; j < head.size(); ++j) {
        // Blank header cells name no column, yet j still counts them so that indexes match cell
        // positions: "Id", "", "Name" gives Id 0 and Name 2, and a ColumnCount() of 2.
        if (!head[j])
            continue;
        std::string column(runtime::Utf8::Trim(*head[j]));
        if (column.empty())
            continue;
        // Find folds case here, so "id" after "Id" is a repeat too.
        if (_header->Find(column) >= 0)
            throw runtime::Exception("Another column with name '" + column + "' already exists (table '" +
                                     _name + "')");
        _header->Add(column, static_cast<int>(j));
    }
    const bool removeEmpty =
        (static_cast<std::uint32_t>(options) & static_cast<std::uint32_t>(Options::RemoveEmptyRows)) != 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (removeEmpty && std::all_of(rows[i]->values.begin(), rows[i]->values.end(), IsBlank))
            continue;
        // Dropping rows shifts indexes but not locations: if record 2 is blank and removed, record
        // 3 has row index 1 and still the location "[row=3]".
        _rows.push_back(std::move(rows[i]));
    }
}

bool RawTable::HasColumnInHeader(std::string_view columnName) const {
    return !columnName.empty() && _header->Find(columnName) >= 0;
}

std::string RawTable::GetHeaderByIndex(int index) const {
    for (const auto& [name, j] : _header->Columns())
        if (j == index)
            return name;
    return {};
}

RawTableRow RawTable::GetRow(int rowIndex) const {
    if (rowIndex < 0 || rowIndex >= RowCount())
        throw RowValueException("Row index '" + std::to_string(rowIndex) + "' must be in range [0.." +
                                std::to_string(RowCount() - 1) + "]");
    return RawTableRow(rowIndex, _header, _rows[static_cast<std::size_t>(rowIndex)]);
}

int RawTable::GetRowIndex(const IRawTableRow* row) {
    // The cast also yields null for a null row, which ends in the same exception. The index says
    // nothing about which table the row came from.
    if (auto* tableRow = dynamic_cast<const RawTableRow*>(row))
        return tableRow->Index();
    throw RowValueException("Row is not a RawTableRow!");
}

void RawTable::Append(const RawTable& other) {
    auto mine = ByIndex(*_header);
    auto theirs = ByIndex(*other._header);
    if (mine != theirs)
        throw runtime::Exception("Cannot append table '" + other._name + "' to table '" + _name +
                                 "': different headers:\n" + _name + ": " + ListColumns(mine) + "\n" +
                                 other._name + ": " + ListColumns(theirs));
    // Copies pointers, not cells. The added rows are numbered after the present ones but keep the
    // location text from their own table.
    _rows.insert(_rows.end(), other._rows.begin(), other._rows.end());
}

bool RawTable::Enumerator::MoveNext() {
    // Stops at RowCount(), so further calls go on returning false; with two rows the position runs
    // -1, 0, 1, 2.
    if (_position < _table->RowCount())
        ++_position;
    return _position < _table->RowCount();
}

RawTableRow RawTable::Enumerator::Current() const {
    if (_position < 0 || _position >= _table->RowCount())
        throw runtime::IndexOutOfRangeException("position=" + std::to_string(_position) + " mut be in [0.." +
                                                std::to_string(_table->RowCount() - 1) + "]");
    return _table->GetRow(_position);
}

} // namespace foundation
