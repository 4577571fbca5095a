// What build is running: identifiers, versions, the build job and number, compile-time defines and a
// codename. The build writes them to the resource "BuildInfo" (a JSON object of the fields below, as
// "BuildInfo.json" in the built-in resources folder); without it a default stands in.
#pragma once

#include "runtime/time/date_time.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class IFileAccess;
}
namespace runtime {
class TypeRegistry;
}

namespace framework {

class BuildInfo {
public:
    static constexpr const char* BuildInfoPath = "BuildInfo";

    /// The resource at `BuildInfoPath` in `resources`; when it is missing (or no folder is given), a
    /// default: "Unknown" identifiers and codename, "Manual build", number -1, three "UNKNOWN" defines
    /// and the time stamp 0. A resource that is not a valid description is a `JsonException`.
    static BuildInfo Load(const engine::IFileAccess* resources);

    /// The build time in local time. The stored form is a file time (100 ns since 1601-01-01 UTC).
    runtime::DateTime BuildTimestamp() const;
    /// Stores a local date and time as a file time.
    void SetBuildTimestamp(runtime::DateTime local);
    std::int64_t RawBuildTimestamp() const { return _buildTimestamp; }

    /// Whether this is a development build (assertions on); not stored with the rest.
    static bool IsDevelopmentBuild();

    /// Eight lines "Label: value", each but the last ending in a line break.
    std::string ToString() const;

    static void Register(runtime::TypeRegistry& registry);

    std::string BundleIdentifier;
    std::string BundleVersion;
    std::string SourceCodeVersion;
    std::string BuildJob;
    std::int32_t BuildNumber = 0;
    std::vector<std::string> BuildDefines;
    std::string MilestoneCodename;

private:
    std::int64_t _buildTimestamp = 0;
};

/// UTC to local time by the system's time-zone rules for that instant; works for any date from 1601.
runtime::DateTime ToLocalTime(runtime::DateTime utc);
/// Local time to UTC by the same rules.
runtime::DateTime ToUniversalTime(runtime::DateTime local);

} // namespace framework
