// Read access to the content folder. Paths are relative, with "/" between folders; an absolute path or
// one that climbs out with ".." is an `ArgumentException`. The engine reads content only through this,
// so tests can hand it an in-memory folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class IFileAccess {
public:
    virtual ~IFileAccess() = default;
    /// The whole file; `KeyNotFoundException` naming the path when there is none.
    virtual std::string ReadAll(std::string_view path) const = 0;
    virtual bool Exists(std::string_view path) const = 0;
};

/// Checks a content path and returns it unchanged; `ArgumentException` when it is empty, absolute or
/// leaves its root.
std::string_view CheckContentPath(std::string_view path);

/// Files under a folder on disk.
class FolderFileAccess final : public IFileAccess {
public:
    explicit FolderFileAccess(std::filesystem::path root);
    std::string ReadAll(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

/// Files held in memory, for tests.
class MemoryFileAccess final : public IFileAccess {
public:
    /// Adds or replaces a file.
    void Add(std::string path, std::string bytes);
    std::string ReadAll(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    /// How many times files were read, for tests of caching.
    int ReadCount() const { return _reads; }

private:
    std::map<std::string, std::string, std::less<>> _files;
    mutable int _reads = 0;
};

} // namespace engine
