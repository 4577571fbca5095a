// The save folder: one file per build version code, "Profile-027.save", in "<data folder>/Data".
// Versioned names match "<name>-<three or more digits>.<ext>" and compare by their number, so reading,
// listing and deleting agree for every code up to 32767. Reading takes the newest file of this build
// or an earlier one; files of later builds are passed over. Writing always targets this build's name.
// Files that exist but cannot be read are renamed aside ("Profile-027.save.unreadable-1"), never
// written over. Every call touches the disk synchronously; a write costs two disk syncs.
#pragma once

#include "app/persistence/storage_options.hpp"

#include <string_view>

namespace app {

class FileStorageLocation final : public IStorageLocation {
public:
    /// Keeps a copy of `options`; `buildVersionCode` is the running build's code (see `VersionService`).
    /// Options without a storage are an `ArgumentNullException`.
    FileStorageLocation(const IFileStorageOptions& options, std::int32_t buildVersionCode);

    const IFileStorageOptions& Options() const { return _options; }

    std::string_view Name() const override { return "FileStorageLocation"; }
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }

    /// "<dir>/<name>.<ext>" for a version of 0 or less, else "<dir>/<name>-<version, 3+ digits>.<ext>".
    std::string GetFullPath(std::string_view name, std::int32_t version) const;
    /// The version of a file name (no folder) of the form "<name>-<3+ digits>.<ext>", or none.
    std::optional<std::int32_t> MatchVersionedName(std::string_view name, std::string_view fileName) const;
    std::string GetFileNameForWrite(std::string_view name,
                                    std::optional<VersionHandling> override = std::nullopt) const;
    /// The newest versioned file not later than this build, else the unversioned name. A folder that
    /// exists but cannot be listed is a `runtime::Exception`.
    std::string GetFileNameForRead(std::string_view name,
                                   std::optional<VersionHandling> override = std::nullopt) const;
    /// The number after the last "-" of the file name without extension; 0 when there is none.
    static std::int32_t GetVersionFromFileName(std::string_view path);
    FullSaveGameInfo GetVersionFiles(std::int32_t version) const;

    StorageReadResult Read(const std::string& fileName) override;
    bool Write(const std::string& fileName, std::span<const std::uint8_t> bytes) override;
    void DeleteAllVersions(const std::string& fileName) override;
    std::vector<std::string> GetAllVersions(const std::string& fileName) override;
    void SetAsideUnreadable(const std::string& path) override;
    void KeepCopy(const std::string& path) override;

private:
    struct Listed {
        std::string path;
        std::int32_t version;
    };
    /// The folder's versioned files of `name`, sorted by path; none when the folder is absent.
    std::vector<Listed> List(std::string_view name) const;

    CustomStorageOptions _options;
    std::int32_t _buildVersion;
    std::vector<std::string> _protected; ///< unreadable files that could not be set aside
};

} // namespace app
