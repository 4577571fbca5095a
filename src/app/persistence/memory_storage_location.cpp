/*
 * Keeps profiles in a map keyed by the lower-case name, which each lookup has to fold the same
 * way. Reading hands out a copy, so a profile can be read again until it is deleted.
 */
#include "app/persistence/memory_storage_location.hpp"

#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/text/utf8.hpp"

namespace app {

MemoryStorageLocation::MemoryStorageLocation(std::int32_t buildVersionCode)
    : _buildVersion(buildVersionCode) {}

void MemoryStorageLocation::AddFile(const std::string& name, std::vector<std::uint8_t> bytes,
                                    std::int32_t version) {
    // `try_emplace` leaves an existing entry alone, so after adding "Save", adding "SAVE" throws
    // and the first profile stays as it was.
    auto [it, added] = _files.try_emplace(runtime::Utf8::ToLower(name));
    if (!added)
        throw runtime::ArgumentException("An item with the same key has already been added. Key: " + name);
    it->second = StorageReadResult{version, _buildVersion, std::move(bytes), name};
}

StorageReadResult MemoryStorageLocation::Read(const std::string& fileName) {
    runtime::Log::Info(fileName + " Try load data (" + fileName + ")");
    auto found = _files.find(runtime::Utf8::ToLower(fileName));
    if (found == _files.end()) {
        runtime::Log::Info("file not exists: " + fileName);
        // The empty result is no error: `PlayerProfileService::Read` moves on to its next
        // location.
        return {};
    }
    return found->second;
}

bool MemoryStorageLocation::Write(const std::string&, std::span<const std::uint8_t>) {
    // Callers are expected to ask `CanWrite` first, as `PlayerProfileService::Write` does.
    throw runtime::InvalidOperationException("MemoryStorageService: Cannot write to read-only storage!");
}

void MemoryStorageLocation::DeleteAllVersions(const std::string& fileName) {
    _files.erase(runtime::Utf8::ToLower(fileName));
}

std::vector<std::string> MemoryStorageLocation::GetAllVersions(const std::string& fileName) {
    if (_files.contains(runtime::Utf8::ToLower(fileName)))
        return {fileName};
    return {};
}

} // namespace app
