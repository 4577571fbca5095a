/*
 * Reads the build description from a JSON resource, or fills in a default, and converts its time
 * stamp between local time and the UTC file time it is stored as. Both conversions reduce a date
 * to Unix seconds, ask the C library for the zone offset at that instant and shift the date by it.
 * The stored number does not depend on a zone, so one build can show different local times on
 * different machines.
 */
#include "framework/build_info/build_info.hpp"

#include "engine/assets/file_access.hpp"
#include "runtime/json/serializer.hpp"
#include "runtime/types/type_registry.hpp"

#include <ctime>

namespace framework {

namespace {

constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

// One tick before 1970 gives -1 here, where plain integer division would give 0.
std::int64_t ToUnixSeconds(runtime::DateTime value) {
    const auto ticks = value.Ticks() - UnixEpochTicks;
    // Floor division, so that instants before 1970 round towards the past.
    return ticks >= 0
               ? ticks / runtime::TimeSpan::TicksPerSecond
               : -((-ticks + runtime::TimeSpan::TicksPerSecond - 1) / runtime::TimeSpan::TicksPerSecond);
}

// The offset in force at that instant, daylight saving included and positive east of Greenwich. If
// the C library cannot convert the instant, the 0 makes local time equal to UTC.
std::int64_t OffsetTicksAt(std::time_t instant) {
    std::tm local{};
    if (!localtime_r(&instant, &local))
        return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * runtime::TimeSpan::TicksPerSecond;
}

} // namespace

runtime::DateTime ToLocalTime(runtime::DateTime utc) {
    // Whole seconds serve only to look up the offset; it is added to the full value, so fractions
    // of a second survive.
    const auto offset = OffsetTicksAt(static_cast<std::time_t>(ToUnixSeconds(utc)));
    return runtime::DateTime::SpecifyKind(utc.AddTicks(offset), runtime::DateTimeKind::Local);
}

runtime::DateTime ToUniversalTime(runtime::DateTime local) {
    // The offset at the instant the local time names: guess with the offset there as if it were UTC,
    // then correct once with the offset at the guess.
    const auto guess = local.AddTicks(-OffsetTicksAt(static_cast<std::time_t>(ToUnixSeconds(local))));
    // Example: a zone moves from +1 h to +2 h at 01:00 UTC. Local 01:30 read as UTC gives +2 h, so
    // the guess is 23:30 the day before; the offset there is +1 h, and the result is 00:30 UTC.
    const auto offset = OffsetTicksAt(static_cast<std::time_t>(ToUnixSeconds(guess)));
    return runtime::DateTime::SpecifyKind(local.AddTicks(-offset), runtime::DateTimeKind::Utc);
}

BuildInfo BuildInfo::Load(const engine::IFileAccess* resources) {
    const std::string path = std::string(BuildInfoPath) + ".json";
    if (resources && resources->Exists(path)) {
        runtime::json::JsonSerializer serializer;
        return serializer.Deserialize<BuildInfo>(resources->ReadAll(path));
    }
    BuildInfo info;
    info.BundleIdentifier = "Unknown";
    info.BundleVersion = "Unknown";
    info.SourceCodeVersion = "Unknown";
    info.MilestoneCodename = "Unknown";
    info.BuildJob = "Manual build";
    info.BuildNumber = -1;
    info.BuildDefines = {"UNKNOWN", "UNKNOWN", "UNKNOWN"};
    // File time 0 is the start of 1601 in UTC, so the default shows a date around then rather than
    // an empty one.
    info._buildTimestamp = 0;
    return info;
}

runtime::DateTime BuildInfo::BuildTimestamp() const {
    return ToLocalTime(runtime::DateTime::FromFileTimeUtc(_buildTimestamp));
}

void BuildInfo::SetBuildTimestamp(runtime::DateTime local) {
    _buildTimestamp = ToUniversalTime(local).ToFileTimeUtc();
}

bool BuildInfo::IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string BuildInfo::ToString() const {
    std::string defines;
    // The separator goes before each define but the first, so an empty list leaves nothing after
    // its label.
    for (std::size_t i = 0; i < BuildDefines.size(); ++i)
        defines += (i ? ", " : "") + BuildDefines[i];
    return "BundleIdentifier: " + BundleIdentifier + "\n" + "BundleVersion: " + BundleVersion + "\n" +
           "SourceCodeVersion: " + SourceCodeVersion + "\n" + "BuildJob: " + BuildJob + "\n" +
           "IsDevelopmentBuild: " + (IsDevelopmentBuild() ? "True" : "False") + "\n" +
           "BuildNumber: " + std::to_string(BuildNumber) + "\n" + "BuildDefines: " + defines + "\n" +
           "MilestoneCodename: " + MilestoneCodename;
}

void BuildInfo::Register(runtime::TypeRegistry& registry) {
    registry.Module("Framework")
        .Class<BuildInfo>("Framework.BuildInfo")
        .Field("buildTimestamp", &BuildInfo::_buildTimestamp)
        .Field("BundleIdentifier", &BuildInfo::BundleIdentifier)
        .Field("BundleVersion", &BuildInfo::BundleVersion)
        .Field("SourceCodeVersion", &BuildInfo::SourceCodeVersion)
        .Field("BuildJob", &BuildInfo::BuildJob)
        .Field("BuildNumber", &BuildInfo::BuildNumber)
        .Field("BuildDefines", &BuildInfo::BuildDefines)
        .Field("MilestoneCodename", &BuildInfo::MilestoneCodename);
}

} // namespace framework
