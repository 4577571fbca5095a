// The profile in memory: read once at start-up from the storage locations, written whole on every
// save, replaced by a new one on `DeleteAll`. The document is held by `shared_ptr` so that a walk over
// it survives `DeleteAll`; fetch `RawData()` again after any call that may replace it.
#pragma once

#include "app/persistence/profile_data.hpp"
#include "runtime/tasks/task.hpp"

#include <memory>
#include <string>
#include <vector>

namespace app {

class IStorageFormat;
class IStorageLocation;

class IPlayerProfileService {
public:
    virtual ~IPlayerProfileService() = default;
    virtual const std::shared_ptr<IProfileData>& RawData() const = 0;
    virtual bool IsLoadedFromSave() const = 0;
    virtual std::int32_t LoadedVersion() const = 0;
    virtual void Write() = 0;
    virtual void DeleteAll() = 0;
};

class PlayerProfileService final : public IPlayerProfileService {
public:
    static constexpr std::string_view ProfileFileName = "Profile";

    /// No location is an `ArgumentException` "Must be specified one or more IStorageLocation".
    /// `buildVersionCode` is the running build's code.
    PlayerProfileService(std::vector<std::shared_ptr<IStorageLocation>> locations,
                         std::shared_ptr<const IStorageFormat> format, std::int32_t buildVersionCode);

    /// `RawData` = what `Read` gives, else a new document. Completes at once.
    runtime::Task<> InitializeAsync();

    const std::shared_ptr<IProfileData>& RawData() const override { return _rawData; }
    bool IsLoadedFromSave() const override { return _isLoadedFromSave; }
    std::int32_t LoadedVersion() const override { return _loadedVersion; }

    /// The first document a readable location gives; a file that cannot be parsed, or whose root is of
    /// a type this build does not know, is set aside and counts as none. None at all gives null. Records
    /// and sections of unknown types are dropped with a warning that names them, and a copy of the file
    /// is kept first, since the next save cannot hold them.
    std::shared_ptr<IProfileData> Read();
    /// A new document; sets `IsLoadedFromSave` false and `LoadedVersion` to the build's code.
    std::shared_ptr<IProfileData> CreateNew();
    /// Writes to every writable location; a serialization failure is logged ("Error writing into ...")
    /// and thrown. File failures are the locations' to log. True when some location stored it and none
    /// failed.
    bool Write(const IProfileData* document);
    void Write() override;
    /// Deletes every stored version, then holds a new document. Writes nothing.
    void DeleteAll() override;
    /// Drops Global and every location section; System stays.
    void ResetAllProgress();
    /// Drops the null entries (unknown type keys) of every present list.
    static void PreprocessData(IProfileData* document);
    /// Keeps a copy of the file the profile came from (once per run) before it is next written over.
    void KeepCopyOfLoadedFile();

private:
    std::vector<std::shared_ptr<IStorageLocation>> _locations;
    std::shared_ptr<const IStorageFormat> _format;
    std::int32_t _buildVersion;
    std::shared_ptr<IProfileData> _rawData;
    bool _isLoadedFromSave = false;
    std::int32_t _loadedVersion = 0;
    IStorageLocation* _loadedFrom = nullptr;
    std::string _loadedPath;
    bool _copyKept = false;
};

} // namespace app
