// Where and how a file storage location keeps its files: the folder, the extension, the byte storage,
// how build versions show in the file names and, for one handling, the files of one saved version.
//
// The game uses `ReleaseStorageOptions`. The others are for a developer's own runs: plain, readable
// files in the data folder (`DevelopmentStorageOptions`) or in a "Save" folder under the working
// directory (`EditorStorageOptions`), and any mix of them built step by step:
//
//     FileStorageLocation location(
//         CustomStorageOptions::From<DevelopmentStorageOptions>(folder).WithExt("json"), code);
#pragma once

#include "app/persistence/storage_location.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct CipherSettings;

enum class VersionHandling : std::int32_t {
    Automatic = 0,        ///< the file name carries the build version code
    ExplicitFileName = 1, ///< the file name carries no version
    SaveGameInfo = 2,     ///< the name and the version come from `SaveGameInfo`
};

/// A set of files that belong to one saved version.
struct FullSaveGameInfo {
    std::int32_t Version = 0;
    std::optional<std::vector<std::string>> FileNames;
    std::optional<std::vector<std::string>> FilePaths;

    bool IsEmpty() const { return !FileNames || FileNames->empty(); }
    /// "Save v{version} ({count} files(s))".
    std::string ToString() const;
};

class IFileStorageOptions {
public:
    virtual ~IFileStorageOptions() = default;
    virtual const std::string& SavesDirectory() const = 0;
    /// Without the dot.
    virtual const std::string& SaveExt() const = 0;
    virtual const std::shared_ptr<IPersistentStorage>& Storage() const = 0;
    virtual VersionHandling Handling() const = 0;
    virtual const std::optional<FullSaveGameInfo>& SaveGameInfo() const = 0;
};

/// The values behind every option set.
class StorageOptionsValues : public IFileStorageOptions {
public:
    const std::string& SavesDirectory() const override { return _directory; }
    const std::string& SaveExt() const override { return _ext; }
    const std::shared_ptr<IPersistentStorage>& Storage() const override { return _storage; }
    VersionHandling Handling() const override { return _handling; }
    const std::optional<FullSaveGameInfo>& SaveGameInfo() const override { return _saveGameInfo; }

protected:
    StorageOptionsValues() = default;
    StorageOptionsValues(std::string directory, std::string ext, std::shared_ptr<IPersistentStorage> storage);

    std::string _directory;
    std::string _ext;
    std::shared_ptr<IPersistentStorage> _storage;
    VersionHandling _handling = VersionHandling::Automatic;
    std::optional<FullSaveGameInfo> _saveGameInfo;
};

/// The game's: "<dataFolder>/Data", "save", files encrypted with `cipher`, one per build version.
class ReleaseStorageOptions final : public StorageOptionsValues {
public:
    ReleaseStorageOptions(const std::string& dataFolder, const CipherSettings& cipher);
};

/// Plain files beside the game's own: "<dataFolder>/Data", "devsave", one per build version.
class DevelopmentStorageOptions final : public StorageOptionsValues {
public:
    explicit DevelopmentStorageOptions(const std::string& dataFolder);
};

/// Plain files in "Save" under `root` (the working directory by default), "devsave", one per build
/// version: a profile to read and edit by hand beside a developer's checkout.
class EditorStorageOptions final : public StorageOptionsValues {
public:
    static constexpr std::string_view Folder = "Save";
    explicit EditorStorageOptions(const std::string& root = ".");
};

/// Options set step by step. Every step returns the same object, so steps chain.
class CustomStorageOptions final : public StorageOptionsValues {
public:
    CustomStorageOptions() = default;
    /// Copies the folder, extension, storage and version handling of `other`; not its save info.
    explicit CustomStorageOptions(const IFileStorageOptions& other);

    /// Options of class T made from `args`, copied as above.
    template <typename T, typename... Args>
    static CustomStorageOptions From(Args&&... args) {
        return CustomStorageOptions(T(std::forward<Args>(args)...));
    }

    CustomStorageOptions& WithDir(std::string directory);
    CustomStorageOptions& WithExt(std::string ext);
    CustomStorageOptions& WithStorage(std::shared_ptr<IPersistentStorage> storage);
    CustomStorageOptions& WithVersionHandling(VersionHandling handling);
    CustomStorageOptions& WithSaveGameInfo(std::optional<FullSaveGameInfo> info);
};

} // namespace app
