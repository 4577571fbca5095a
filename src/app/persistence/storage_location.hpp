// Where the profile's bytes live. A storage location knows the folder and the file names (one per
// build version code); a persistent storage turns bytes into file contents (plain, or encrypted behind
// a 4-byte format version).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct StorageReadResult {
    std::int32_t LoadedVersion = 0;  ///< the build version code the data was stored under
    std::int32_t CurrentVersion = 0; ///< the running build's version code
    std::optional<std::vector<std::uint8_t>> Data;
    std::string Path; ///< the file that was read, when there was one

    bool IsEmpty() const { return !Data || Data->empty(); }
};

class IPersistentStorage {
public:
    virtual ~IPersistentStorage() = default;
    /// Replaces the file at `fullPath` with `bytes` so that an interruption leaves the old file or the
    /// new one. A failure throws and leaves the old file.
    virtual void Write(const std::string& fullPath, std::span<const std::uint8_t> bytes) = 0;
    /// The file's contents as the caller stored them; a failure throws.
    virtual std::vector<std::uint8_t> Read(const std::string& fullPath) = 0;
};

class IStorageLocation {
public:
    virtual ~IStorageLocation() = default;
    /// The class's name, for log lines.
    virtual std::string_view Name() const = 0;
    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    /// The stored profile, or the empty result when there is none or it cannot be read (a file that
    /// exists but cannot be read is set aside first). Never throws.
    virtual StorageReadResult Read(const std::string& fileName) = 0;
    /// Stores the bytes under the build's name. Failures are logged, not thrown; the old file stays.
    /// True when the bytes were stored. Only called when `CanWrite`; a location that cannot write
    /// refuses with an `InvalidOperationException`.
    virtual bool Write(const std::string& fileName, std::span<const std::uint8_t> bytes) = 0;
    virtual void DeleteAllVersions(const std::string& fileName) = 0;
    virtual std::vector<std::string> GetAllVersions(const std::string& fileName) = 0;
    /// A file that was read but could not be used: it is renamed to an unused name that no read or
    /// listing matches. When that fails, nothing is ever written over it in this run. Never throws.
    virtual void SetAsideUnreadable(const std::string& path) = 0;
    /// Keeps a copy of the file under an unused name before it is next replaced. Never throws.
    virtual void KeepCopy(const std::string& path) = 0;
};

} // namespace app
