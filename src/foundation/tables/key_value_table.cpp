/*
 * Turns a list of rows into one row whose columns are the keys. Both constructors end in Init,
 * which keeps the usable rows in _keys and maps the folded key to a position there; lookups go
 * through GetRowByKey and then read _valueColumn from the row found. _valueColumn must be set
 * before Init runs, since Init checks it and puts it in the location text.
 */
#include "foundation/tables/key_value_table.hpp"

#include "foundation/tables/raw_table.hpp"
#include "foundation/tables/raw_table_row_extensions.hpp"
#include "runtime/text/utf8.hpp"

namespace foundation {

namespace {

[[noreturn]] void MissingColumn(std::string_view column) {
    throw RowValueException("Required column in header is not found: " + std::string(column));
}

void RequireColumns(bool hasKey, bool hasValue, std::string_view keyColumn, std::string_view valueColumn) {
    if (!hasKey)
        MissingColumn(keyColumn);
    if (!hasValue)
        MissingColumn(valueColumn);
}

// The row wrappers are new but share header and cells with the table, so they stay usable after
// the table is gone.
std::vector<KeyValueTable::RowPtr> RowsOf(const RawTable& table) {
    std::vector<KeyValueTable::RowPtr> rows;
    rows.reserve(static_cast<std::size_t>(table.RowCount()));
    for (auto row : table)
        rows.push_back(std::make_shared<const RawTableRow>(std::move(row)));
    return rows;
}

} // namespace

KeyValueTable::KeyValueTable(const RawTable& table, std::string_view keyColumn, std::string_view valueColumn)
    : _valueColumn(valueColumn) {
    // Init looks at the header through the first row, so a table with no data rows would get past
    // it; the check here covers that case.
    RequireColumns(table.HasColumnInHeader(keyColumn), table.HasColumnInHeader(valueColumn), keyColumn,
                   valueColumn);
    Init(RowsOf(table), keyColumn);
}

KeyValueTable::KeyValueTable(const std::vector<RowPtr>& rows, std::string_view keyColumn,
                             std::string_view valueColumn)
    : _valueColumn(valueColumn) {
    Init(rows, keyColumn);
}

void KeyValueTable::Init(const std::vector<RowPtr>& rows, std::string_view keyColumn) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        if (i == 0)
            RequireColumns(row.HasColumnInHeader(keyColumn), row.HasColumnInHeader(_valueColumn), keyColumn,
                           _valueColumn);
        std::string key = RawTableRowExtensions::GetString(row, keyColumn, "");
        if (key.empty() || key.starts_with("~"))
            continue;
        // _keys.size() is the position this key is about to take, so the map entry has to come
        // before the append; the third key kept gets 2.
        if (!_byKey.emplace(runtime::Utf8::ToLower(key), _keys.size()).second)
            throw row.MakeError("Duplicate key found in column '" + std::string(keyColumn) + "'");
        _keys.emplace_back(std::move(key), rows[i]);
    }
    // With columns "Name" and "Val" and a first row at "[row=1]" the location is "[row=1]
    // (key-value pairs Name=Val)".
    std::string pairs = "(key-value pairs " + std::string(keyColumn) + "=" + _valueColumn + ")";
    _location = rows.empty() ? pairs : rows[0]->Location() + " " + pairs;
}

std::vector<std::string> KeyValueTable::Headers() const {
    std::vector<std::string> keys;
    for (const auto& entry : _keys)
        keys.push_back(entry.first);
    return keys;
}

const IRawTableRow* KeyValueTable::GetRowByKey(std::string_view key) const {
    if (key.empty())
        return nullptr;
    auto it = _byKey.find(runtime::Utf8::ToLower(key));
    return it == _byKey.end() ? nullptr : _keys[it->second].second.get();
}

bool KeyValueTable::HasColumnInHeader(std::string_view key) const {
    return GetRowByKey(key) != nullptr;
}

bool KeyValueTable::IsEmpty(std::string_view key) const {
    auto* row = GetRowByKey(key);
    return !row || row->IsEmpty(_valueColumn);
}

bool KeyValueTable::RawValue(std::string_view key, RawCell& value) const {
    auto* row = GetRowByKey(key);
    if (!row) {
        value.reset();
        return false;
    }
    return row->RawValue(_valueColumn, value);
}

RawCell KeyValueTable::RawValue(std::string_view key) const {
    RawCell value;
    RawValue(key, value);
    // The two-argument form keeps an empty cell apart from a missing one; this form reports both
    // as none.
    if (value && value->empty())
        value.reset();
    return value;
}

} // namespace foundation
