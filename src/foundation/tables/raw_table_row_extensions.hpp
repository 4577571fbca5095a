// Typed reading of cells of any `IRawTableRow`. A default, where a getter takes one, is used when the
// cell is absent or empty (for `GetBool` only when the column is unknown; for dates also when the text
// does not parse); otherwise text that does not convert is an error whatever the default. Every error
// is a `RowValueException` made by the row's `MakeError`, so it names the row's location; a missing
// value without default is "'<column>' column not found or empty!'". Numbers ignore the process locale.
#pragma once

#include "foundation/ranges/range.hpp"
#include "foundation/tables/joined_row.hpp"
#include "foundation/tables/key_value_table.hpp"
#include "foundation/tables/raw_table.hpp"
#include "runtime/numeric/big_integer.hpp"
#include "runtime/time/date_time.hpp"
#include "runtime/types/type_registry.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::RawTableRowExtensions {

using RowPtr = std::shared_ptr<const IRawTableRow>;

KeyValueTable ToKeyValue(const std::vector<RowPtr>& rows, std::string_view keyColumn,
                         std::string_view valueColumn);
KeyValueTable ToKeyValue(const RawTable& table, std::string_view keyColumn, std::string_view valueColumn);
JoinedRow Join(std::vector<RowPtr> rows);
/// `extraRows` in order, then `row`, then `otherRow`.
JoinedRow Join(RowPtr row, RowPtr otherRow, std::vector<RowPtr> extraRows = {});

/// "<context>[row=<rowIndex>]".
std::string FormatLocation(std::string_view context, int rowIndex);
/// A row of the map's cells: columns in the map's (name) order, names matched with exact case.
RawTableRow MakeRow(const std::map<std::string, std::string>& keys2Values, std::string_view contextName,
                    int rowIndex);

/// `RawValue(c)`, or `defaultVal` when that is none.
std::string GetString(const IRawTableRow& row, std::string_view c, std::string_view defaultVal);
std::string GetString(const IRawTableRow& row, std::string_view c);
/// The text (optional: "" when missing) split at `separator`, empty parts dropped.
std::vector<std::string> GetStringArray(const IRawTableRow& row, std::string_view c, bool optional,
                                        char separator);
/// true, 1, yes, y, +, x are true; the empty text, false, 0, no, n, - are false (trimmed, any case).
/// A known column's empty cell is false whatever the default.
bool GetBool(const IRawTableRow& row, std::string_view c, std::optional<bool> defaultVal = std::nullopt);
std::int32_t GetInt(const IRawTableRow& row, std::string_view c,
                    std::optional<std::int32_t> defaultVal = std::nullopt);
/// Commas read as decimal points.
float GetFloat(const IRawTableRow& row, std::string_view c, std::optional<float> defaultVal = std::nullopt);
double GetDouble(const IRawTableRow& row, std::string_view c,
                 std::optional<double> defaultVal = std::nullopt);
runtime::BigInteger GetBigInteger(const IRawTableRow& row, std::string_view c,
                                  std::optional<runtime::BigInteger> defaultVal = std::nullopt);
/// The bits of the member named by the text, case ignored.
std::uint64_t GetEnum(const IRawTableRow& row, std::string_view c, const runtime::TypeInfo& enumType,
                      std::optional<std::uint64_t> defaultVal = std::nullopt);
/// The trimmed text read exactly in `format` and labelled UTC.
runtime::DateTime GetDateTimeUTC(const IRawTableRow& row, std::string_view c, std::string_view format,
                                 std::optional<runtime::DateTime> defaultVal = std::nullopt);
/// "a-b" (ordered) or "a"; the minus always separates, so a negative bound cannot be written and a
/// leading minus is an error.
Range GetRange(const IRawTableRow& row, std::string_view c);
RangeF GetRangeF(const IRawTableRow& row, std::string_view c);
/// Both columns read without default, ordered.
Range GetRange(const IRawTableRow& row, std::string_view columnWithMin, std::string_view columnWithMax);
RangeF GetRangeF(const IRawTableRow& row, std::string_view columnWithMin, std::string_view columnWithMax);

/// Reads the cell into `storage`, a live value of `valueType`: text, 32-bit integer, float, double,
/// bool, big integer, `Range`, `RangeF` or any enum, through the getter without default. Any other
/// type is the error "Type '<full name>' is not supported!".
void GetValue(const IRawTableRow& row, std::string_view c, const runtime::TypeInfo& valueType, void* storage);

template <typename E>
    requires std::is_enum_v<E>
E GetEnum(const IRawTableRow& row, std::string_view c, std::optional<E> defaultVal = std::nullopt) {
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::optional<std::uint64_t> bits;
    if (defaultVal)
        bits = static_cast<U>(*defaultVal);
    return static_cast<E>(static_cast<U>(GetEnum(row, c, runtime::TypeRegistry::Current().Get<E>(), bits)));
}

/// `GetValue` with T's registered type (the current registry).
template <typename T>
T GetValue(const IRawTableRow& row, std::string_view c) {
    T value{};
    GetValue(row, c, runtime::TypeRegistry::Current().Get<T>(), &value);
    return value;
}

} // namespace foundation::RawTableRowExtensions
