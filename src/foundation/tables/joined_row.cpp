/*
 * Presents several rows as one by mapping lower-cased column names to the row that owns them. The
 * constructor builds the map once; column queries find the owner through GetRow and pass the
 * question on to it. The map and the ordered column list hold raw pointers, which stay valid
 * because _rows shares ownership of the rows.
 */
#include "foundation/tables/joined_row.hpp"

#include "runtime/text/utf8.hpp"

#include <algorithm>

namespace foundation {

JoinedRow::JoinedRow(std::vector<RowPtr> rows)
    : _rows(std::move(rows)) {
    // Runs before the loop dereferences the rows, and guarantees that Location() has a first row
    // to ask.
    if (_rows.empty() || std::any_of(_rows.begin(), _rows.end(), [](const RowPtr& r) { return !r; }))
        throw runtime::ArgumentNullException("rows", "Rows must be non-empty collection!");
    for (const auto& row : _rows)
        for (auto& name : row->Headers()) {
            // Folding makes "Id" and "ID" collide, even inside one row whose own header tells them
            // apart.
            if (!_header2Row.emplace(runtime::Utf8::ToLower(name), row.get()).second)
                throw RowValueException("Cannot join rows: duplicate header name='" + name + "' found");
            _columns.emplace_back(std::move(name), row.get());
        }
}

std::vector<std::string> JoinedRow::Headers() const {
    std::vector<std::string> names;
    for (const auto& column : _columns)
        names.push_back(column.first);
    return names;
}

const IRawTableRow* JoinedRow::GetRow(std::string_view columnName) const {
    if (columnName.empty())
        return nullptr;
    auto it = _header2Row.find(runtime::Utf8::ToLower(columnName));
    return it == _header2Row.end() ? nullptr : it->second;
}

bool JoinedRow::HasColumnInHeader(std::string_view columnName) const {
    auto* row = GetRow(columnName);
    // The owner gets the name as the caller spelled it, so its own comparison has the last word.
    return row && row->HasColumnInHeader(columnName);
}

bool JoinedRow::IsEmpty() const {
    return std::all_of(_rows.begin(), _rows.end(), [](const RowPtr& r) { return r->IsEmpty(); });
}

bool JoinedRow::IsEmpty(std::string_view columnName) const {
    auto* row = GetRow(columnName);
    return !row || row->IsEmpty(columnName);
}

RawCell JoinedRow::RawValue(std::string_view columnName) const {
    auto* row = GetRow(columnName);
    return row ? row->RawValue(columnName) : RawCell();
}

bool JoinedRow::RawValue(std::string_view columnName, RawCell& value) const {
    auto* row = GetRow(columnName);
    if (!row) {
        value.reset();
        return false;
    }
    return row->RawValue(columnName, value);
}

} // namespace foundation
