// A read-only storage location over profiles held in memory, added by name: a profile to start from
// without touching the disk (a fixed profile for a test run, one pasted from a support mail). Names
// compare ignoring case. Writing is refused with an `InvalidOperationException`.
#pragma once

#include "app/persistence/storage_location.hpp"

#include <map>

namespace app {

class MemoryStorageLocation final : public IStorageLocation {
public:
    /// `buildVersionCode` is the running build's code, given with every read.
    explicit MemoryStorageLocation(std::int32_t buildVersionCode);

    /// Stores `bytes` as written by build `version`. A name added before is an `ArgumentException`.
    void AddFile(const std::string& name, std::vector<std::uint8_t> bytes, std::int32_t version);

    std::string_view Name() const override { return "MemoryStorageLocation"; }
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }
    /// The stored profile, else the empty result. Logs as the file location does.
    StorageReadResult Read(const std::string& fileName) override;
    /// Always throws: "MemoryStorageService: Cannot write to read-only storage!".
    bool Write(const std::string& fileName, std::span<const std::uint8_t> bytes) override;
    void DeleteAllVersions(const std::string& fileName) override;
    /// The name alone when it is stored, else nothing.
    std::vector<std::string> GetAllVersions(const std::string& fileName) override;
    /// Nothing is ever written here, so there is nothing to protect.
    void SetAsideUnreadable(const std::string&) override {}
    void KeepCopy(const std::string&) override {}

private:
    std::int32_t _buildVersion;
    std::map<std::string, StorageReadResult> _files; ///< by the name in lower case
};

} // namespace app
