/*
 * Parses the version resource strictly and keeps the result in one static slot that the accessors
 * read. Start-up has to fill the slot through Initialize or Set first, because the value accessors
 * throw while it is empty. Nothing here takes a lock, so filling the slot must not overlap with
 * reads on other threads.
 */
#include "app/persistence/build_version.hpp"

#include "engine/assets/file_access.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"
#include "runtime/log.hpp"

#include <optional>

namespace app {

std::string BuildVersion::FullVersionString() const {
    return versionString + " (" + std::to_string(versionCode) + ")";
}

BuildVersion ParseBuildVersion(std::string_view text) {
    runtime::json::Value root;
    try {
        root = runtime::json::Parse(text);
    } catch (const runtime::Exception& e) {
        // Converted so that bad text gives callers one exception type, whether the JSON or its
        // content is wrong.
        throw runtime::FormatException(std::string("not JSON: ") + e.what());
    }
    if (!root.IsObject())
        throw runtime::FormatException("the version resource is not a JSON object");
    const auto* name = root.Find("versionString");
    if (!name || !name->IsString())
        throw runtime::FormatException("\"versionString\" is missing or not a string");
    const auto* code = root.Find("versionCode");
    if (!code || code->Kind() != runtime::json::ValueKind::Integer || code->IsBigInteger())
        throw runtime::FormatException("\"versionCode\" is missing or not an integer");
    const std::int64_t value = code->AsInt64();
    // 32767 is the largest std::int16_t, so the cast below loses nothing. Zero is refused because
    // FileStorageLocation treats it as having no version.
    if (value < 1 || value > 32767)
        throw runtime::FormatException("\"versionCode\" " + std::to_string(value) + " is outside 1..32767");
    return BuildVersion{name->AsString(), static_cast<std::int16_t>(value)};
}

namespace VersionService {

namespace {
// The one process-wide version slot: the build has one version, set at start-up.
std::optional<BuildVersion>& Slot() {
    static std::optional<BuildVersion> slot;
    return slot;
}

const BuildVersion& Loaded() {
    if (!Slot())
        throw runtime::InvalidOperationException(
            "The build version is read before VersionService::Initialize");
    return *Slot();
}
} // namespace

std::string VersionFilePath() {
    return "settings/" + std::string(VersionFileName) + ".json";
}

void Initialize(const engine::IFileAccess& content, bool force) {
    if (Slot() && !force)
        return;
    try {
        // Parsing finishes before the assignment, so a failed forced reload leaves the earlier
        // version in place.
        Slot() = ParseBuildVersion(content.ReadAll(VersionFilePath()));
    } catch (const std::exception& e) {
        const std::string line = std::string("Error loading version from version: ") + e.what();
        runtime::Log::Error(line);
        throw runtime::Exception(line);
    }
    runtime::Log::Info("Game version: " + Slot()->FullVersionString());
}

void Set(BuildVersion version) {
    Slot() = std::move(version);
}

bool IsInitialized() {
    return Slot().has_value();
}

// The reference points into the slot, so a later Set or forced Initialize changes the string
// behind it.
const std::string& VersionString() {
    return Loaded().versionString;
}

std::int16_t VersionCode() {
    return Loaded().versionCode;
}

std::string FullVersionString() {
    return Loaded().FullVersionString();
}

} // namespace VersionService

} // namespace app
