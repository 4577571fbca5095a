/*
 * Reads content files by relative path, either from a folder on disk or from strings held in
 * memory. Both kinds pass each path through CheckContentPath first, so a malformed path throws
 * even from Exists.
 */
#include "engine/assets/file_access.hpp"

#include "runtime/errors.hpp"

#include <fstream>
#include <sstream>

namespace engine {

std::string_view CheckContentPath(std::string_view path) {
    // Joining an absolute path to a folder would discard the folder, so a leading slash and drive
    // letters are refused.
    if (path.empty() || path.front() == '/' || path.front() == '\\' ||
        path.find(':') != std::string_view::npos) {
        throw runtime::ArgumentException("'" + std::string(path) + "' is not a relative content path.",
                                         "path");
    }
    std::size_t start = 0;
    // Compares whole segments: "a/../b" is refused at its second segment, while "a..b" passes. The
    // last segment has no slash after it, so its end is clamped to the path's size.
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            throw runtime::ArgumentException("'" + std::string(path) + "' leaves the content folder.",
                                             "path");
        }
        start = end + 1;
    }
    return path;
}

FolderFileAccess::FolderFileAccess(std::filesystem::path root)
    : _root(std::move(root)) {}

std::string FolderFileAccess::ReadAll(std::string_view path) const {
    std::ifstream in(_root / CheckContentPath(path), std::ios::binary);
    if (!in) {
        throw runtime::KeyNotFoundException("No content file '" + std::string(path) + "'.");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool FolderFileAccess::Exists(std::string_view path) const {
    std::error_code ignored;
    // With the error code overload, a file system error gives false instead of an exception.
    return std::filesystem::is_regular_file(_root / CheckContentPath(path), ignored);
}

void MemoryFileAccess::Add(std::string path, std::string bytes) {
    CheckContentPath(path);
    _files.insert_or_assign(std::move(path), std::move(bytes));
}

std::string MemoryFileAccess::ReadAll(std::string_view path) const {
    const auto found = _files.find(CheckContentPath(path));
    if (found == _files.end()) {
        throw runtime::KeyNotFoundException("No content file '" + std::string(path) + "'.");
    }
    // Only successful reads are counted.
    ++_reads;
    return found->second;
}

bool MemoryFileAccess::Exists(std::string_view path) const {
    return _files.contains(CheckContentPath(path));
}

} // namespace engine
