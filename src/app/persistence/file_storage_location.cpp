/*
 * Maps a save's name to files in the saves folder and reads, writes, lists and deletes them. A
 * read picks a file, hands its path to the configured storage and, when nothing usable comes back,
 * moves the file aside; a write goes to the name GetFileNameForWrite gives. Paths that could not
 * be moved aside or copied are remembered in _protected, and Write refuses them for as long as
 * this object lives. Storage failures in Read and Write are logged and returned as an empty result
 * or false, while deleting reports its errors by throwing.
 */
#include "app/persistence/file_storage_location.hpp"

#include "app/persistence/file_storages.hpp"
#include "engine/device/atomic_file.hpp"
#include "engine/device/side_file.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

namespace app {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void VersionsFailure() {
    throw runtime::ArgumentOutOfRangeException("versions");
}

// Three digits are a minimum, not a limit: 27 gives 027 and 12345 stays 12345.
std::string PadVersion(std::int32_t version) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", static_cast<int>(version));
    return buffer;
}

std::string FileNameOf(std::string_view path) {
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

FileStorageLocation::FileStorageLocation(const IFileStorageOptions& options, std::int32_t buildVersionCode)
    : _options(options)
    , _buildVersion(buildVersionCode) {
    _options.WithSaveGameInfo(options.SaveGameInfo());
    if (!_options.Storage())
        throw runtime::ArgumentNullException("Storage");
}

// Version 27 of Profile with the extension save gives Profile-027.save, and version 0 gives
// Profile.save. The dot is added here, so SaveExt must not carry one.
std::string FileStorageLocation::GetFullPath(std::string_view name, std::int32_t version) const {
    std::string file(name);
    if (version > 0)
        file += "-" + PadVersion(version);
    file += "." + _options.SaveExt();
    return (fs::path(_options.SavesDirectory()) / file).string();
}

std::optional<std::int32_t> FileStorageLocation::MatchVersionedName(std::string_view name,
                                                                    std::string_view fileName) const {
    const std::string tail = "." + _options.SaveExt();
    // The 1 stands for the dash and the 3 for the fewest digits, so Profile with .save needs at
    // least 7 + 1 + 3 + 5 = 16 characters. The test also keeps the indexing and substr calls below
    // in range.
    if (fileName.size() < name.size() + 1 + 3 + tail.size())
        return std::nullopt;
    if (fileName.substr(0, name.size()) != name || fileName[name.size()] != '-' ||
        fileName.substr(fileName.size() - tail.size()) != tail)
        return std::nullopt;
    // Everything between the first dash after the name and the extension must be digits, so
    // Profile-old-027.save is no version of Profile: old-027 fails.
    const auto digits = fileName.substr(name.size() + 1, fileName.size() - name.size() - 1 - tail.size());
    if (digits.size() < 3 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt; // more digits than any version code
    return value;
}

std::vector<FileStorageLocation::Listed> FileStorageLocation::List(std::string_view name) const {
    std::vector<Listed> found;
    std::error_code ec;
    fs::directory_iterator it(_options.SavesDirectory(), ec);
    if (ec) {
        // An absent folder counts as one without saves. Other errors throw, so a folder that
        // cannot be read is not mistaken for an empty one.
        if (ec == std::errc::no_such_file_or_directory)
            return found;
        throw runtime::Exception("Cannot list '" + _options.SavesDirectory() + "': " + ec.message());
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (auto version = MatchVersionedName(name, file))
            found.push_back({it->path().string(), *version});
    }
    // A failed increment turns the iterator into the end iterator and ends the loop normally.
    // Without this check a partial list would pass for a full one.
    if (ec)
        throw runtime::Exception("Cannot list '" + _options.SavesDirectory() + "': " + ec.message());
    // Makes the order repeatable, but it is text order: Profile-1000.save comes before
    // Profile-999.save. Code that wants the newest file must compare versions, not take the last
    // entry.
    std::sort(found.begin(), found.end(), [](const Listed& a, const Listed& b) { return a.path < b.path; });
    return found;
}

std::string FileStorageLocation::GetFileNameForWrite(std::string_view name,
                                                     std::optional<VersionHandling> override) const {
    // An override given for one call wins over the configured handling. SaveGameInfo offers no
    // name to write to and ends in the exception.
    switch (override.value_or(_options.Handling())) {
    case VersionHandling::Automatic:
        return GetFullPath(name, _buildVersion);
    case VersionHandling::ExplicitFileName:
        return GetFullPath(name, 0);
    default:
        VersionsFailure();
    }
}

std::string FileStorageLocation::GetFileNameForRead(std::string_view name,
                                                    std::optional<VersionHandling> override) const {
    switch (override.value_or(_options.Handling())) {
    case VersionHandling::Automatic: {
        // Without a positive build code there is nothing to compare versions with, so the folder
        // is not listed.
        if (_buildVersion <= 0)
            return GetFullPath(name, 0);
        const Listed* best = nullptr;
        const auto files = List(name);
        // With files 025, 027 and 030 and build 28, 027 wins, since 030 is later than the build.
        // If two names carry the same number, the first by path stays. The pointer refers into
        // files, which must therefore live until the return.
        for (const auto& f : files)
            if (f.version <= _buildVersion && (!best || f.version > best->version))
                best = &f;
        return best ? best->path : GetFullPath(name, 0);
    }
    case VersionHandling::ExplicitFileName:
        return GetFullPath(name, 0);
    case VersionHandling::SaveGameInfo: {
        // Takes the first listed file that begins with the requested name, at the version the info
        // carries. No match gives an empty path, which Read treats as a missing file.
        if (_options.SaveGameInfo() && _options.SaveGameInfo()->FileNames)
            for (const auto& file : *_options.SaveGameInfo()->FileNames)
                if (file.starts_with(name))
                    return GetFullPath(file, _options.SaveGameInfo()->Version);
        return {};
    }
    default:
        VersionsFailure();
    }
}

// Looks at the path alone and, unlike MatchVersionedName, accepts any number of digits:
// Profile-027.save gives 27, while Profile.save and Profile-old.save give 0.
std::int32_t FileStorageLocation::GetVersionFromFileName(std::string_view path) {
    if (path.empty())
        return 0;
    std::string stem = fs::path(std::string(path)).stem().string();
    auto dash = stem.rfind('-');
    if (dash == std::string::npos)
        return 0;
    std::int32_t value = 0;
    const char* first = stem.data() + dash + 1;
    const char* last = stem.data() + stem.size();
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && first != last ? value : 0;
}

FullSaveGameInfo FileStorageLocation::GetVersionFiles(std::int32_t version) const {
    FullSaveGameInfo info;
    info.Version = version;
    if (_options.Handling() == VersionHandling::ExplicitFileName)
        return info;
    if (_options.Handling() != VersionHandling::Automatic)
        VersionsFailure();
    std::vector<std::string> names, paths;
    std::error_code ec;
    // Selects by ending, across all save names at once: version 27 with the extension save
    // collects every file ending in -027.save.
    const std::string suffix = "-" + PadVersion(version) + "." + _options.SaveExt();
    std::vector<fs::path> matched;
    for (fs::directory_iterator it(_options.SavesDirectory(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() > suffix.size() && file.ends_with(suffix))
            matched.push_back(it->path());
    }
    std::sort(matched.begin(), matched.end());
    for (const auto& p : matched) {
        paths.push_back(p.string());
        std::string stem = p.stem().string();
        auto dash = stem.rfind('-');
        // Drops the version, so Profile-027 is listed as Profile and GetFullPath can rebuild the
        // file name from it and the version.
        names.push_back(dash == std::string::npos || dash == 0 ? stem : stem.substr(0, dash));
    }
    info.FileNames = std::move(names);
    info.FilePaths = std::move(paths);
    return info;
}

// An empty result can mean a missing file or an unreadable one. An unreadable file has by then
// been moved aside or had its path protected, so a later Write does not replace it.
StorageReadResult FileStorageLocation::Read(const std::string& fileName) {
    std::string path;
    try {
        path = GetFileNameForRead(fileName);
    } catch (const std::exception& e) {
        // Without a listing nothing tells which file is the save: keep this build's file safe.
        path = GetFileNameForWrite(fileName);
        runtime::Log::Error("File " + fileName + " at path " + path + " generated exception " + e.what() +
                            ".");
        SetAsideUnreadable(path);
        return {};
    }
    runtime::Log::Info(fileName + " Try load data (" + path + ")");
    try {
        // Tested before reading, so that a missing save is logged as information and does not take
        // the error path below.
        if (path.empty() || !engine::PathPresent(path)) {
            runtime::Log::Info("file not exists: " + fileName);
            return {};
        }
        // The file's version travels with the build's own: build 28 reading Profile-027.save
        // returns 27 and 28.
        StorageReadResult result{GetVersionFromFileName(path), _buildVersion, _options.Storage()->Read(path),
                                 path};
        if (result.IsEmpty()) // a bare header or another format version
            SetAsideUnreadable(path);
        return result;
    } catch (const std::exception& e) {
        runtime::Log::Error("File " + fileName + " at path " + path + " generated exception " + e.what() +
                            ".");
        SetAsideUnreadable(path);
        return {};
    }
}

bool FileStorageLocation::Write(const std::string& fileName, std::span<const std::uint8_t> bytes) {
    std::string path;
    try {
        path = GetFileNameForWrite(fileName);
        // Thrown inside the try, so the refusal is logged and returned as false like other failed
        // writes.
        if (std::find(_protected.begin(), _protected.end(), path) != _protected.end())
            throw runtime::Exception("an unreadable file that could not be set aside is kept there");
        std::error_code ec;
        fs::create_directories(_options.SavesDirectory(), ec);
        if (ec)
            throw runtime::Exception("Cannot create '" + _options.SavesDirectory() + "': " + ec.message());
        _options.Storage()->Write(path, bytes);
        runtime::Log::Info("Success save " + fileName);
        return true;
    } catch (const std::exception& e) {
        runtime::Log::Error("File " + fileName + " at path " + path + " generated exception " + e.what() +
                            ".");
    }
    return false;
}

// Removes files of later builds too, since List does not filter by build, and then the unversioned
// one. Files renamed to the form Profile-027.save.unreadable-1 do not match the pattern and stay.
void FileStorageLocation::DeleteAllVersions(const std::string& fileName) {
    std::vector<std::string> doomed;
    for (const auto& f : List(fileName))
        doomed.push_back(f.path);
    doomed.push_back(GetFullPath(fileName, 0));
    for (const auto& path : doomed) {
        std::error_code ec;
        // Removing a file that does not exist is no error, so the unversioned path needs no test
        // first. The first real error ends the loop and leaves the remaining files in place.
        fs::remove(path, ec);
        if (ec)
            throw runtime::Exception("Cannot delete '" + path + "': " + ec.message());
    }
}

// Leaves out the unversioned file and those of later builds, so the result can be shorter than
// what DeleteAllVersions removes.
std::vector<std::string> FileStorageLocation::GetAllVersions(const std::string& fileName) {
    if (_options.Handling() != VersionHandling::Automatic)
        VersionsFailure();
    std::vector<std::string> result;
    for (const auto& f : List(fileName))
        if (f.version <= _buildVersion)
            result.push_back(f.path);
    return result;
}

// A failed move is logged instead of thrown, because Read calls this while already handling an
// error. The path then joins _protected, which Write consults.
void FileStorageLocation::SetAsideUnreadable(const std::string& path) {
    try {
        if (!engine::PathPresent(path))
            return;
        const std::string aside = engine::MoveAside(path, "unreadable");
        runtime::Log::Warning("The unreadable save '" + path + "' is kept as '" + FileNameOf(aside) + "'");
    } catch (const std::exception& e) {
        _protected.push_back(path);
        runtime::Log::Error("The unreadable save '" + path +
                            "' could not be set aside and will not be written over: " + e.what());
    }
}

// Copies the raw bytes through PlainFileStorage and not the configured storage, so an encrypted
// save is kept exactly as it stands. The original stays under its own name, and if the copy fails
// its path is protected from writing.
void FileStorageLocation::KeepCopy(const std::string& path) {
    try {
        if (!engine::PathPresent(path))
            return;
        auto bytes = PlainFileStorage().Read(path);
        const std::string copy = engine::UnusedSideName(path, "backup");
        engine::WriteFileAtomically(copy, bytes);
        runtime::Log::Warning("A copy of the save '" + path + "' is kept as '" + FileNameOf(copy) + "'");
    } catch (const std::exception& e) {
        _protected.push_back(path);
        runtime::Log::Error("No copy of the save '" + path +
                            "' could be kept; it will not be written over: " + e.what());
    }
}

} // namespace app
