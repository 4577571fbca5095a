/*
 * Loads whole files into strings and saves strings as files; the writer calls the reader to find
 * out whether the target already holds the bytes.
 */
#include "lib/files.hpp"

#include "runtime/errors.hpp"

#include <fstream>
#include <sstream>

namespace tools {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw runtime::InvalidOperationException("Cannot read '" + path.string() + "'.");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    // The sizes are compared first, so the old content is loaded only when they agree. For a
    // missing target `file_size` reports the largest possible value, which matches no content.
    if (std::filesystem::file_size(path, ignored) == bytes.size() && ReadFile(path) == bytes) {
        return;
    }
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    auto temporary = path;
    temporary += ".tmp";
    {
        // The stream lives in its own scope so that it is closed before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw runtime::InvalidOperationException("Cannot write '" + temporary.string() + "'.");
        }
    }
    std::filesystem::rename(temporary, path);
}

} // namespace tools
