// The build's version: the text shown by the loader and the code carried in save file names. Read from
// the content file "settings/version.json" (the "version" resource: "versionString", "versionCode").
// Loaded once at start-up into one process-wide slot; a missing or broken resource stops start-up
// instead of quietly giving code 0, which would make the build's own saves look like legacy profiles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class IFileAccess;
}

namespace app {

struct BuildVersion {
    std::string versionString;
    std::int16_t versionCode = 0;

    /// "{versionString} ({versionCode})".
    std::string FullVersionString() const;
};

/// Reads the resource text. Anything but an object with a string "versionString" and an integer
/// "versionCode" in 1..32767 is a `runtime::FormatException`.
BuildVersion ParseBuildVersion(std::string_view text);

namespace VersionService {

inline constexpr std::string_view VersionFileName = "version";
/// Where the resource lives in the content folder.
std::string VersionFilePath();

/// Loads the resource unless loaded already (or always, with `force`) and logs "Game version: ...".
/// A missing or broken resource logs "Error loading version from version: <reason>" and throws a
/// `runtime::Exception` with the same text; the slot keeps what it held before.
void Initialize(const engine::IFileAccess& content, bool force = false);
/// Puts a version in the slot directly (start-up code that already has one, and tests).
void Set(BuildVersion version);
bool IsInitialized();

/// The loaded values; an `InvalidOperationException` before `Initialize`.
const std::string& VersionString();
std::int16_t VersionCode();
std::string FullVersionString();

} // namespace VersionService

} // namespace app
