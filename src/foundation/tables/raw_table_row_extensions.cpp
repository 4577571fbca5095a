/*
 * Reads typed values out of a row's text cells and turns failures into exceptions that carry the
 * row's location. The getters fetch the text through RawValue, choose between default and error
 * when there is none, then parse; GetValue picks a getter by runtime type. The helpers at the top
 * hold the shared number and range logic and the error texts. The remaining functions build rows:
 * joined, key/value, or made from a map of names to texts.
 */
#include "foundation/tables/raw_table_row_extensions.hpp"

#include "foundation/collections/enumerable_extensions.hpp"
#include "foundation/enums/enums.hpp"
#include "runtime/text/number_text.hpp"
#include "runtime/text/utf8.hpp"

#include <algorithm>

namespace foundation::RawTableRowExtensions {

namespace {

[[noreturn]] void NotFound(const IRawTableRow& row, std::string_view c) {
    throw row.MakeError("'" + std::string(c) + "' column not found or empty!'");
}

[[noreturn]] void CannotConvert(const IRawTableRow& row, std::string_view c, std::string_view text,
                                std::string_view to) {
    throw row.MakeError("Cannot convert column '" + std::string(c) + "' (" + std::string(text) + ") to " +
                        std::string(to) + "!");
}

// Lets "1,5" be read as 1.5. A comma is not a thousands separator here: "1,234" becomes "1.234".
// The text is taken by value, so error messages still show the cell as written.
std::string CommasAsPoints(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The shared shape of the number getters: parse a present cell, else the default or the not-found
// error.
template <typename T, typename Parse>
T GetNumber(const IRawTableRow& row, std::string_view c, const std::optional<T>& defaultVal, Parse parse,
            std::string_view to) {
    // None here means the column is unknown or the cell absent or empty. A cell of spaces counts
    // as present and goes to the parser.
    auto text = row.RawValue(c);
    if (!text) {
        if (defaultVal)
            return *defaultVal;
        NotFound(row, c);
    }
    auto value = parse(*text);
    // Text that does not parse is an error even when a default was given; the default stands in
    // for missing content.
    if (!value)
        CannotConvert(row, c, *text, to);
    return *value;
}

// One number or two separated by "-". A leading minus would silently be dropped by the split, so it is
// refused as the malformed text it is.
template <typename R, typename Split>
R GetRangeOf(const IRawTableRow& row, std::string_view c, Split split, std::string_view kind) {
    std::string text = GetString(row, c, "");
    // The empty list has the split's own result type and fits neither size test, so a leading
    // minus ends in the error below.
    auto numbers = runtime::Utf8::Trim(text).starts_with("-") ? decltype(split(text)){} : split(text);
    if (numbers.size() == 1)
        return R(numbers[0]);
    if (numbers.size() == 2)
        return R(numbers[0], numbers[1]);
    throw row.MakeError("Must be '" + std::string(kind) + "-" + std::string(kind) + "' or '" +
                        std::string(kind) + "' in '" + std::string(c) + "'");
}

} // namespace

KeyValueTable ToKeyValue(const std::vector<RowPtr>& rows, std::string_view keyColumn,
                         std::string_view valueColumn) {
    return KeyValueTable(rows, keyColumn, valueColumn);
}

KeyValueTable ToKeyValue(const RawTable& table, std::string_view keyColumn, std::string_view valueColumn) {
    return KeyValueTable(table, keyColumn, valueColumn);
}

JoinedRow Join(std::vector<RowPtr> rows) {
    return JoinedRow(std::move(rows));
}

JoinedRow Join(RowPtr row, RowPtr otherRow, std::vector<RowPtr> extraRows) {
    // The extra rows go first, which sets the order of Headers() and makes the first extra row the
    // source of Location(); without extras that is `row`.
    extraRows.push_back(std::move(row));
    extraRows.push_back(std::move(otherRow));
    return JoinedRow(std::move(extraRows));
}

std::string FormatLocation(std::string_view context, int rowIndex) {
    return std::string(context) + "[row=" + std::to_string(rowIndex) + "]";
}

RawTableRow MakeRow(const std::map<std::string, std::string>& keys2Values, std::string_view contextName,
                    int rowIndex) {
    // A case-sensitive header keeps "a" and "A" apart, as the map does; a folding one would refuse
    // the second name and leave its text out of reach.
    auto header = std::make_shared<RawTableHeader>(false);
    auto data = std::make_shared<RawTableRow::Data>();
    data->location = FormatLocation(contextName, rowIndex);
    for (const auto& [name, text] : keys2Values) {
        // The index is taken before the text is appended, so it is the place the text will get.
        header->Add(name, static_cast<int>(data->values.size()));
        data->values.emplace_back(text);
    }
    return RawTableRow(rowIndex, std::move(header), std::move(data));
}

std::string GetString(const IRawTableRow& row, std::string_view c, std::string_view defaultVal) {
    auto text = row.RawValue(c);
    // An empty cell gets the default as well, since this RawValue form reports it as none.
    return text ? *text : std::string(defaultVal);
}

std::string GetString(const IRawTableRow& row, std::string_view c) {
    auto text = row.RawValue(c);
    if (!text)
        NotFound(row, c);
    return *text;
}

std::vector<std::string> GetStringArray(const IRawTableRow& row, std::string_view c, bool optional,
                                        char separator) {
    std::string text = optional ? GetString(row, c, "") : GetString(row, c);
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound includes text.size(), and the step past the separator ends the loop. With ',' the
    // text "a,,b" gives pieces at 0 and 3; the empty piece at 2 is dropped, and start becomes 5,
    // past the length 4.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool GetBool(const IRawTableRow& row, std::string_view c, std::optional<bool> defaultVal) {
    RawCell value;
    // The two-argument form separates an unknown column from an empty cell: the default applies to
    // the unknown column, while an empty cell matches "" below and is false.
    if (!row.RawValue(c, value)) {
        if (defaultVal)
            return *defaultVal;
        NotFound(row, c);
    }
    std::string text = value ? runtime::Utf8::ToLower(runtime::Utf8::Trim(*value)) : std::string();
    for (const char* yes : {"true", "1", "yes", "y", "+", "x"})
        if (text == yes)
            return true;
    for (const char* no : {"", "false", "0", "no", "n", "-"})
        if (text == no)
            return false;
    CannotConvert(row, c, value.value_or(""), "bool");
}

std::int32_t GetInt(const IRawTableRow& row, std::string_view c, std::optional<std::int32_t> defaultVal) {
    return GetNumber(
        row, c, defaultVal, [](const std::string& t) { return runtime::NumberText::ParseInt32(t); }, "int32");
}

float GetFloat(const IRawTableRow& row, std::string_view c, std::optional<float> defaultVal) {
    return GetNumber(
        row, c, defaultVal,
        [](const std::string& t) { return runtime::NumberText::ParseFloat(CommasAsPoints(t)); }, "float");
}

double GetDouble(const IRawTableRow& row, std::string_view c, std::optional<double> defaultVal) {
    return GetNumber(
        row, c, defaultVal,
        [](const std::string& t) { return runtime::NumberText::ParseDouble(CommasAsPoints(t)); }, "double");
}

runtime::BigInteger GetBigInteger(const IRawTableRow& row, std::string_view c,
                                  std::optional<runtime::BigInteger> defaultVal) {
    return GetNumber(
        row, c, defaultVal,
        [](const std::string& t) { return runtime::BigInteger::TryParse(CommasAsPoints(t)); }, "BigInteger");
}

std::uint64_t GetEnum(const IRawTableRow& row, std::string_view c, const runtime::TypeInfo& enumType,
                      std::optional<std::uint64_t> defaultVal) {
    auto text = row.RawValue(c);
    if (!text) {
        if (defaultVal)
            return *defaultVal;
        NotFound(row, c);
    }
    try {
        // Conversion errors are rethrown with the column, the cell text and the row's location
        // added; a default does not cover them.
        return Enums::ToEnum(enumType, *text, true, true);
    } catch (const std::exception& e) {
        throw row.MakeError("Cannot convert column '" + std::string(c) + "' (" + *text + "): " + e.what());
    }
}

runtime::DateTime GetDateTimeUTC(const IRawTableRow& row, std::string_view c, std::string_view format,
                                 std::optional<runtime::DateTime> defaultVal) {
    auto text = row.RawValue(c);
    if (!text) {
        if (defaultVal)
            return *defaultVal;
        NotFound(row, c);
    }
    auto trimmed = runtime::Utf8::Trim(*text);
    // A cell of spaces gets past RawValue, so it is treated here like a missing one, apart from
    // the error text when there is no default.
    if (trimmed.empty()) {
        if (defaultVal)
            return *defaultVal;
        CannotConvert(row, c, *text, "DateTime");
    }
    if (auto date = runtime::DateTime::TryParseExact(trimmed, format))
        return runtime::DateTime::SpecifyKind(*date, runtime::DateTimeKind::Utc);
    // Unlike in the number getters, the default also covers text that does not match the format.
    if (defaultVal)
        return *defaultVal;
    CannotConvert(row, c, *text, "DateTime (" + std::string(format) + ")");
}

Range GetRange(const IRawTableRow& row, std::string_view c) {
    return GetRangeOf<Range>(
        row, c, [](const std::string& t) { return EnumerableExtensions::SplitIntArray(t, '-'); }, "int");
}

RangeF GetRangeF(const IRawTableRow& row, std::string_view c) {
    return GetRangeOf<RangeF>(
        row, c, [](const std::string& t) { return EnumerableExtensions::SplitFloatArray(t, '-'); }, "float");
}

Range GetRange(const IRawTableRow& row, std::string_view columnWithMin, std::string_view columnWithMax) {
    // Takes the bounds from two cells without splitting on "-", so the refusal of a leading minus
    // does not apply. Both cells must have content, as no default is passed.
    return Range(GetInt(row, columnWithMin), GetInt(row, columnWithMax));
}

RangeF GetRangeF(const IRawTableRow& row, std::string_view columnWithMin, std::string_view columnWithMax) {
    return RangeF(GetFloat(row, columnWithMin), GetFloat(row, columnWithMax));
}

void GetValue(const IRawTableRow& row, std::string_view c, const runtime::TypeInfo& valueType,
              void* storage) {
    // The type is matched against exact C++ types and `storage` is cast accordingly, so it must
    // point to a live object of the type that valueType describes. No default is passed on, so an
    // empty text or number cell is an error, while an empty bool cell reads as false.
    const auto id = valueType.Id();
    if (id == typeid(std::string))
        *static_cast<std::string*>(storage) = GetString(row, c);
    else if (id == typeid(std::int32_t))
        *static_cast<std::int32_t*>(storage) = GetInt(row, c);
    else if (id == typeid(float))
        *static_cast<float*>(storage) = GetFloat(row, c);
    else if (id == typeid(double))
        *static_cast<double*>(storage) = GetDouble(row, c);
    else if (id == typeid(bool))
        *static_cast<bool*>(storage) = GetBool(row, c);
    else if (id == typeid(runtime::BigInteger))
        *static_cast<runtime::BigInteger*>(storage) = GetBigInteger(row, c);
    else if (id == typeid(Range))
        *static_cast<Range*>(storage) = GetRange(row, c);
    else if (id == typeid(RangeF))
        *static_cast<RangeF*>(storage) = GetRangeF(row, c);
    else if (auto* e = valueType.AsEnum())
        e->fromInt(storage, static_cast<std::int64_t>(GetEnum(row, c, valueType)));
    else
        throw row.MakeError("Type '" + std::string(valueType.FullName()) + "' is not supported!");
}

} // namespace foundation::RawTableRowExtensions
