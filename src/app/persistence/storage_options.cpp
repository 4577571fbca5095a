/*
 * Fills the shared option values for each preset and for the step-by-step builder. The presets fix
 * folder, extension and byte storage in the base constructor and keep the default automatic
 * version handling; only the builder changes values after construction.
 */
#include "app/persistence/storage_options.hpp"

#include "app/persistence/file_storages.hpp"

#include <filesystem>

namespace app {

namespace fs = std::filesystem;

// Counts `FileNames` only, never `FilePaths`; an unset list counts as 0. Version 12 with two names
// gives "Save v12 (2 files(s))".
std::string FullSaveGameInfo::ToString() const {
    return "Save v" + std::to_string(Version) + " (" + std::to_string(FileNames ? FileNames->size() : 0) +
           " files(s))";
}

StorageOptionsValues::StorageOptionsValues(std::string directory, std::string ext,
                                           std::shared_ptr<IPersistentStorage> storage)
    : _directory(std::move(directory))
    , _ext(std::move(ext))
    , _storage(std::move(storage)) {}

ReleaseStorageOptions::ReleaseStorageOptions(const std::string& dataFolder, const CipherSettings& cipher)
    : StorageOptionsValues((fs::path(dataFolder) / "Data").string(), "save",
                           std::make_shared<EncryptedFileStorage>(cipher)) {}

DevelopmentStorageOptions::DevelopmentStorageOptions(const std::string& dataFolder)
    : StorageOptionsValues((fs::path(dataFolder) / "Data").string(), "devsave",
                           std::make_shared<PlainFileStorage>()) {}

EditorStorageOptions::EditorStorageOptions(const std::string& root)
    : StorageOptionsValues((fs::path(root) / Folder).string(), "devsave",
                           std::make_shared<PlainFileStorage>()) {}

// The storage pointer is shared with `other`, not cloned. The save info starts unset, so copied
// `SaveGameInfo` handling needs `WithSaveGameInfo` as well.
CustomStorageOptions::CustomStorageOptions(const IFileStorageOptions& other)
    : StorageOptionsValues(other.SavesDirectory(), other.SaveExt(), other.Storage()) {
    _handling = other.Handling();
}

// The reference returned by each step is to this object: after `From`, which yields a temporary,
// copy the result instead of binding a reference to it.
CustomStorageOptions& CustomStorageOptions::WithDir(std::string directory) {
    _directory = std::move(directory);
    return *this;
}

CustomStorageOptions& CustomStorageOptions::WithExt(std::string ext) {
    _ext = std::move(ext);
    return *this;
}

CustomStorageOptions& CustomStorageOptions::WithStorage(std::shared_ptr<IPersistentStorage> storage) {
    _storage = std::move(storage);
    return *this;
}

CustomStorageOptions& CustomStorageOptions::WithVersionHandling(VersionHandling handling) {
    _handling = handling;
    return *this;
}

CustomStorageOptions& CustomStorageOptions::WithSaveGameInfo(std::optional<FullSaveGameInfo> info) {
    _saveGameInfo = std::move(info);
    return *this;
}

} // namespace app
