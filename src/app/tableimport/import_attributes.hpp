// How a configuration model describes its import from a spreadsheet row, and the import's settings.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace foundation {
class IRawTableRow;
}

namespace app {

/// Reads a parameter from `Name` instead of the parameter's own name.
struct ColumnNameAttribute {
    std::string Name;
};

/// An array parameter from one cell (no start index: the whole list in `ColumnName`), or from numbered
/// columns (`ColumnName` holds "{0}", replaced by `StartIndex` + i for i below `MaxCount`).
struct ImportArrayAttribute {
    ImportArrayAttribute(std::string columnName, int minCount = 0)
        : ColumnName(std::move(columnName))
        , MinCount(minCount) {}
    ImportArrayAttribute(std::string columnName, int startIndex, int minCount, int maxCount)
        : ColumnName(std::move(columnName))
        , MinCount(minCount)
        , StartIndex(startIndex)
        , MaxCount(maxCount) {}

    std::string ColumnName;
    int MinCount = 0;
    std::optional<int> StartIndex;
    std::optional<int> MaxCount;
};

/// The values about to be passed to a constructor, by parameter name, in parameter order.
using ImportValues = std::vector<std::pair<std::string, std::any>>;

/// Checks the collected values before construction; throws `reporter.MakeError(...)` to refuse them.
class IImportValidator {
public:
    virtual ~IImportValidator() = default;
    virtual void ValidateValue(const ImportValues& values, const foundation::IRawTableRow& reporter) = 0;
};

/// Ready values by parameter name (case ignored), and columns read in place of others (case ignored).
class ImportOptions {
public:
    /// An existing key is an `ArgumentException`. Returns the same options.
    ImportOptions& AddParam(std::string key, std::any value);
    ImportOptions& AddRemapParam(std::string key, std::string value);

    const std::any* FindParam(std::string_view name) const;
    const std::string* FindRemap(std::string_view column) const;

private:
    std::vector<std::pair<std::string, std::any>> _extraParams;
    std::vector<std::pair<std::string, std::string>> _remapParams;
};

/// The settings of the import tool (the spreadsheet service). The password is a setting like the
/// others: it has no built-in value and is never written to the log. Nothing in the game reads these.
struct DataImportSettings {
    std::string Sheets_WebServiceURL;
    std::string Sheets_SpreadsheetKey;
    std::string Sheets_SpreadsheetName;
    std::string Credentials;
    std::string Sheets_Password;
};

} // namespace app
