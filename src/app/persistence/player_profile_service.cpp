/*
 * Holds the player's profile in memory and moves it between the storage locations and `_rawData`.
 * Initializing tries the locations in list order, takes the first profile that can be read, and
 * falls back to a new document. Saving serializes the document for the writable locations in turn.
 * Deleting and resetting change `_rawData` without saving it, so a later `Write` is needed to
 * store the new state. The `_loaded...` members describe where the current document came from, and
 * must be set before a copy of its file can be kept.
 */
#include "app/persistence/player_profile_service.hpp"

#include "app/persistence/json_storage_format.hpp"
#include "app/persistence/storage_location.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace app {

namespace {

// Removes entries that read as null because their type is unknown. A list that is absent stays
// absent.
template <typename T>
void DropNulls(std::optional<std::vector<std::shared_ptr<T>>>& list) {
    if (list)
        std::erase_if(*list, [](const auto& p) { return !p; });
}

} // namespace

PlayerProfileService::PlayerProfileService(std::vector<std::shared_ptr<IStorageLocation>> locations,
                                           std::shared_ptr<const IStorageFormat> format,
                                           std::int32_t buildVersionCode)
    : _locations(std::move(locations))
    , _format(std::move(format))
    , _buildVersion(buildVersionCode) {
    // Tests the members, since the parameters have been moved from by now.
    if (_locations.empty())
        throw runtime::ArgumentException("Must be specified one or more IStorageLocation");
    if (!_format)
        throw runtime::ArgumentNullException("format");
}

// The reading is done before the task is returned; the task is already complete.
runtime::Task<> PlayerProfileService::InitializeAsync() {
    auto document = Read();
    _rawData = document ? std::move(document) : CreateNew();
    return runtime::Task<>::CompletedTask();
}

std::shared_ptr<IProfileData> PlayerProfileService::Read() {
    for (const auto& location : _locations) {
        if (!location->CanRead())
            continue;
        // Declared outside the `try` so that the handler can see the path. If the location's own
        // `Read` throws, the path is still empty and nothing is set aside.
        StorageReadResult result;
        try {
            result = location->Read(std::string(ProfileFileName));
            // A location without a profile is passed over without an error.
            if (result.IsEmpty())
                continue;
            std::vector<std::string> unknown;
            auto document = _format->Deserialize(*result.Data, &unknown);
            // A profile of a kind this build does not know (a newer build's) is kept aside whole.
            if (!document)
                throw runtime::Exception("the profile is of a type this build does not know (" +
                                         (unknown.empty() ? std::string("none") : unknown.front()) + ")");
            // Must follow `Deserialize`, which finds the unknown entries by matching the nulls
            // with the JSON by position.
            PreprocessData(document.get());
            _loadedVersion = result.LoadedVersion;
            _isLoadedFromSave = true;
            // Not owned; `_locations` keeps the location alive.
            _loadedFrom = location.get();
            _loadedPath = result.Path;
            if (!unknown.empty()) {
                // A renamed record, or one of a newer build: the next save has no place for it, so the
                // file as read stays beside the new one.
                std::string list;
                for (const auto& entry : unknown)
                    list += (list.empty() ? "" : ", ") + entry;
                runtime::Log::Warning(
                    "[PlayerProfileService] '" + result.Path + "' holds " + std::to_string(unknown.size()) +
                    (unknown.size() == 1 ? " entry" : " entries") + " of a type this build does not know (" +
                    list + "); the next save leaves them out");
                // Done at load time, while the file still has the entries; it needs `_loadedFrom`
                // and `_loadedPath` from above.
                KeepCopyOfLoadedFile();
            }
            return document;
        } catch (const std::exception& e) {
            // One bad location does not end the search: the loop goes on to the next, and null is
            // returned when none gives a document.
            runtime::Log::Error("Error reading from " + std::string(location->Name()) + ": " + e.what());
            if (!result.Path.empty())
                location->SetAsideUnreadable(result.Path);
        }
    }
    return nullptr;
}

std::shared_ptr<IProfileData> PlayerProfileService::CreateNew() {
    // Forgets the loaded file too, so `KeepCopyOfLoadedFile` has nothing to copy for a new
    // profile. The new document counts as written by the running build.
    _isLoadedFromSave = false;
    _loadedVersion = _buildVersion;
    _loadedFrom = nullptr;
    _loadedPath.clear();
    return _format->CreateNew();
}

bool PlayerProfileService::Write(const IProfileData* document) {
    bool stored = false;
    bool failed = false;
    for (const auto& location : _locations) {
        if (!location->CanWrite())
            continue;
        std::vector<std::uint8_t> bytes;
        try {
            bytes = _format->Serialize(document);
        } catch (const std::exception& e) {
            runtime::Log::Error("Error writing into " + std::string(location->Name()) + ": " + e.what());
            // A document that cannot be serialized ends the save before this location is written;
            // locations earlier in the list have been written by then.
            throw;
        }
        if (location->Write(std::string(ProfileFileName), bytes))
            stored = true;
        else
            failed = true;
    }
    // True needs at least one success and no failure. Two writable locations of which one refuses
    // give false, and so does a list with no writable location.
    return stored && !failed;
}

void PlayerProfileService::Write() {
    if (_rawData)
        Write(_rawData.get());
}

void PlayerProfileService::DeleteAll() {
    // Read-only locations are included, so a profile held in memory goes as well and is not loaded
    // again by the next initialization.
    for (const auto& location : _locations)
        location->DeleteAllVersions(std::string(ProfileFileName));
    _rawData = CreateNew();
}

void PlayerProfileService::ResetAllProgress() {
    runtime::Log::Warning("[PlayerProfileService] Resetting all progress to start!");
    if (!_rawData)
        _rawData = CreateNew();
    // Empties the location sections and drops the global list, but leaves the system entries as
    // they are.
    if (auto& locations = _rawData->Locations())
        locations->clear();
    _rawData->Global().reset();
}

void PlayerProfileService::PreprocessData(IProfileData* document) {
    if (!document)
        return;
    DropNulls(document->Global());
    DropNulls(document->System());
    // Null sections have to go before the loop below, which dereferences the ones that remain.
    DropNulls(document->Locations());
    if (auto& locations = document->Locations())
        for (auto& section : *locations)
            DropNulls(section->Data());
}

void PlayerProfileService::KeepCopyOfLoadedFile() {
    // One copy is kept at most while `_copyKept` stays set; `CreateNew` does not clear it. The
    // flag is set after the call, so a copy that throws can be tried again.
    if (_loadedFrom && !_loadedPath.empty() && !_copyKept) {
        _loadedFrom->KeepCopy(_loadedPath);
        _copyKept = true;
    }
}

} // namespace app
