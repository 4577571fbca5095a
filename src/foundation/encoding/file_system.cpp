/*
 * Reads and writes whole files, either on disk through standard streams or in a map keyed by path.
 * Both turn a failed read into runtime::Exception, so callers need not know which one they hold.
 */
#include "foundation/encoding/file_system.hpp"

#include "runtime/errors.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace foundation {

DiskFileSystem& DiskFileSystem::Instance() {
    static DiskFileSystem instance;
    return instance;
}

std::vector<std::uint8_t> DiskFileSystem::ReadAllBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw runtime::Exception("Could not open file '" + path + "' for reading");
    // The size comes from seeking to the end; tellg gives -1 on failure, which the test below
    // catches before it is used as a length.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0)
        throw runtime::Exception("Could not read file '" + path + "'");
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
        throw runtime::Exception("Could not read file '" + path + "'");
    return bytes;
}

void DiskFileSystem::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw runtime::Exception("Could not open file '" + path + "' for writing");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out errors that buffered data would otherwise show only when
    // the stream is destroyed, where they would be lost.
    out.flush();
    if (!out)
        throw runtime::Exception("Could not write file '" + path + "'");
}

bool DiskFileSystem::Exists(const std::string& path) const {
    // With the error code, a failed lookup gives false instead of throwing; a directory gives
    // false too.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::vector<std::uint8_t> MemoryFileSystem::ReadAllBytes(const std::string& path) const {
    const auto it = _files.find(path);
    if (it == _files.end())
        throw runtime::Exception("Could not find file '" + path + "'");
    return it->second;
}

void MemoryFileSystem::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    // Counts every call, even one that writes the same bytes again.
    ++_writes;
    _files[path].assign(bytes.begin(), bytes.end());
}

bool MemoryFileSystem::Exists(const std::string& path) const {
    return _files.contains(path);
}

} // namespace foundation
