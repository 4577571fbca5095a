// Whole-file access for the code that reads and writes files, so that tests can run it in memory.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace foundation {

class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    /// The file's whole content; a missing or unreadable file throws `runtime::Exception`.
    virtual std::vector<std::uint8_t> ReadAllBytes(const std::string& path) const = 0;
    /// Creates or replaces the file with exactly these bytes; failure throws `runtime::Exception`.
    virtual void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
    virtual bool Exists(const std::string& path) const = 0;
};

/// The process's real file system. Stateless; `Instance()` may be shared.
class DiskFileSystem final : public IFileSystem {
public:
    static DiskFileSystem& Instance();

    std::vector<std::uint8_t> ReadAllBytes(const std::string& path) const override;
    void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) override;
    bool Exists(const std::string& path) const override;
};

/// Files kept in memory by path, for tests. Paths are compared as given, without normalising.
class MemoryFileSystem final : public IFileSystem {
public:
    std::vector<std::uint8_t> ReadAllBytes(const std::string& path) const override;
    void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) override;
    bool Exists(const std::string& path) const override;

    /// How many times `WriteAllBytes` has been called; lets a test prove that nothing was written.
    int WriteCount() const { return _writes; }

private:
    std::map<std::string, std::vector<std::uint8_t>> _files;
    int _writes = 0;
};

} // namespace foundation
