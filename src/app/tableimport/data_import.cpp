/*
 * Turns a spreadsheet row into a model object by following an untyped description of its
 * constructors. Load picks a constructor, has ValueOf collect one std::any per parameter in
 * parameter order, shows them to the validator if there is one, and passes them to the type-erased
 * invoke. The splitting and parsing functions serve the array readers that the header's templates
 * build. Nothing is kept between calls, and a failure inside Load leaves through Rethrow as the
 * row's error.
 */
#include "app/tableimport/data_import.hpp"

#include "foundation/enums/enums.hpp"
#include "runtime/log.hpp"
#include "runtime/text/number_text.hpp"
#include "runtime/text/utf8.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace app::detail {

// Call it only from a catch block: the bare throw reopens the exception being handled, and with
// none active it ends the program.
void Rethrow(const foundation::IRawTableRow& row) {
    std::string message;
    try {
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Unknown failure";
    }
    runtime::Log::Error(message);
    throw row.MakeError(message);
}

std::vector<std::any> SplitCell(const foundation::IRawTableRow& row, const ImportArrayAttribute& attribute,
                                const std::function<std::any(const std::string&)>& convert,
                                const std::string& typeName) {
    const std::string& column = attribute.ColumnName;
    if (row.IsEmpty(column)) {
        if (attribute.MinCount >= 1)
            throw row.MakeError(column + " column must be non empty!");
        return {};
    }
    std::string text = row.RawValue(column).value_or("");
    std::vector<std::string> pieces;
    std::string piece;
    for (char ch : text) {
        if (ch == ',' || ch == '\n' || ch == ';') {
            // Empty pieces are dropped, so "1,,2;" gives "1" and "2". A piece made of spaces is
            // not empty here, so it counts towards MinCount and reaches the converter.
            if (!piece.empty())
                pieces.push_back(std::move(piece));
            piece.clear();
        } else {
            piece += ch;
        }
    }
    if (!piece.empty())
        pieces.push_back(std::move(piece));
    if (static_cast<int>(pieces.size()) < attribute.MinCount)
        throw row.MakeError(column + " at least " + std::to_string(attribute.MinCount) +
                            " values required, but found only " + std::to_string(pieces.size()) + "!");
    std::vector<std::any> values;
    values.reserve(pieces.size());
    for (const auto& p : pieces) {
        // Tested per piece, so an unsupported element type fails only when there is something to
        // convert.
        if (!convert)
            throw row.MakeError(column + " unsupported type " + typeName + "[]!");
        values.push_back(convert(std::string(runtime::Utf8::Trim(p))));
    }
    return values;
}

std::int32_t ParseIntElement(const std::string& text) {
    auto value = runtime::NumberText::ParseInt32(text);
    if (!value)
        throw runtime::FormatException("The input string '" + text + "' was not in a correct format.");
    return *value;
}

double ParseDoubleElement(const std::string& text) {
    std::string pointed = text;
    // A decimal comma is accepted: "1,5" is parsed as "1.5", while the error quotes the text as it
    // came.
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    auto value = runtime::NumberText::ParseDouble(pointed);
    if (!value)
        throw runtime::FormatException("The input string '" + text + "' was not in a correct format.");
    return *value;
}

std::uint64_t ParseEnumElement(const std::string& text, std::type_index type) {
    const auto* info = runtime::TypeRegistry::Current().Find(type);
    if (!info)
        throw runtime::TypeLoadException("The enumeration is not registered");
    return foundation::Enums::ToEnum(*info, text, true, false);
}

// The array reader asks for this name before it is known whether a message needs it, so a missing
// registry or entry gives a placeholder instead of an error.
std::string TypeNameOf(std::type_index type) {
    const auto* info =
        runtime::TypeRegistry::HasCurrent() ? runtime::TypeRegistry::Current().Find(type) : nullptr;
    return info ? std::string(info->Name()) : std::string("(unregistered)");
}

std::string NumberedColumn(const std::string& pattern, int number) {
    std::string out = pattern;
    auto at = out.find("{0}");
    while (at != std::string::npos) {
        out.replace(at, 3, std::to_string(number));
        // The search resumes at the inserted number, which can't form a placeholder. "S{0}_{0}"
        // with 2 becomes "S2_2".
        at = out.find("{0}", at);
    }
    return out;
}

namespace {

// A lone constructor needs no mark; among several, the first marked one in description order wins.
const ImportConstructorInfo& Choose(const ImportClassInfo& type) {
    if (type.constructors.size() == 1)
        return type.constructors.front();
    if (type.constructors.empty())
        throw runtime::InvalidOperationException("Class " + type.name +
                                                 " must have at least one public constructor!");
    for (const auto& c : type.constructors)
        if (c.marked)
            return c;
    throw runtime::InvalidOperationException(
        "Class " + type.name + " must have one of constructors with [DataImportConstructor] attribute!");
}

std::any ValueOf(const foundation::IRawTableRow& row, const ImportClassInfo& type, const ImportParam& param,
                 const ParamReader& reader, const ImportOptions* options) {
    // Looked up by parameter name, not by column. The value must hold exactly the parameter's
    // type, since invoke unpacks it with any_cast.
    if (options)
        if (const std::any* extra = options->FindParam(param.Name))
            return *extra;
    if (reader.row)
        return reader.row(row);
    if (param.ImportArray) {
        const auto& attribute = *param.ImportArray;
        if (attribute.StartIndex && attribute.ColumnName.find("{0}") == std::string::npos)
            throw runtime::InvalidOperationException("Class " + type.name + ": constructor parameter '" +
                                                     param.Name +
                                                     "' with [ImportArray] must have column name with '{0}' "
                                                     "placeholder!");
        if (!reader.array)
            throw runtime::InvalidOperationException("Class " + type.name + ": constructor parameter '" +
                                                     param.Name +
                                                     "' with [ImportArray] must have array type!");
        // A failure here is logged twice: by this catch and by the one in Load.
        try {
            return reader.array(row, attribute, attribute.StartIndex.has_value());
        } catch (...) {
            Rethrow(row); // the array's own log-and-wrap step
        }
    }
    std::string column =
        param.ColumnName && !param.ColumnName->Name.empty() ? param.ColumnName->Name : param.Name;
    // The remap key is the column found above, not the parameter name: if "amount" is read from
    // "Cost", a remap of "Cost" to "Price" makes it read "Price". Array parameters have returned
    // by now, so remaps don't affect them.
    if (options)
        if (const std::string* mapped = options->FindRemap(column))
            column = *mapped;
    // The default keeps the type given to Default: for a float parameter, 1 instead of 1.0f would
    // fail the any_cast in invoke.
    if (param.DefaultValue && row.IsEmpty(column))
        return *param.DefaultValue;
    return reader.cell(row, column);
}

} // namespace

std::shared_ptr<void> Load(const foundation::IRawTableRow& row, const ImportClassInfo& type,
                           const ImportOptions* options) {
    try {
        const ImportConstructorInfo& ctor = Choose(type);
        std::vector<std::any> values;
        values.reserve(ctor.params.size());
        // ImportClass::Add keeps params and readers the same length, so one index serves both.
        for (std::size_t i = 0; i < ctor.params.size(); ++i)
            values.push_back(ValueOf(row, type, ctor.params[i], ctor.readers[i], options));
        if (ctor.validator) {
            auto validator = ctor.validator();
            if (!validator)
                throw runtime::InvalidOperationException("Class " + type.name + ": constructor '" +
                                                         type.name +
                                                         "' has [ImportValidator] - validator must have "
                                                         "IImportValidator type!");
            // The validator gets copies and has to run before invoke, which moves the values out.
            ImportValues named;
            named.reserve(values.size());
            for (std::size_t i = 0; i < values.size(); ++i)
                named.emplace_back(ctor.params[i].Name, values[i]);
            validator->ValidateValue(named, row);
        }
        return ctor.invoke(values);
    } catch (...) {
        Rethrow(row);
    }
}

} // namespace app::detail
