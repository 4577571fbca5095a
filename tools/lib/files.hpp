// Whole-file reads and writes for the content tools. Failures throw `InvalidOperationException` naming
// the path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tools {

std::string ReadFile(const std::filesystem::path& path);
/// Writes through a temporary file beside the target and renames it, creating missing folders. A file
/// that already holds exactly these bytes is left alone, so what depends on it does not rebuild.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace tools
