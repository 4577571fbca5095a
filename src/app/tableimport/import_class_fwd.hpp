// Lets a configuration model declare its spreadsheet-row import description
// (`static app::ImportClass<T> DescribeImport();`) without including the import itself.
#pragma once

namespace app {
template <typename T>
class ImportClass;
} // namespace app
