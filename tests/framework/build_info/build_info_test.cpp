/*
 * Loads build information with no resource, with an empty store and from JSON, and checks the
 * defaults, the parsed fields and the conversion between a stored UTC file time and local time.
 * The fixture registers the framework types in a scoped registry first. Tests that compare local
 * times fix the process's time zone, since their results would otherwise depend on the machine.
 */
#include "engine/assets/file_access.hpp"
#include "framework/build_info/build_info.hpp"
#include "framework/register_types.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace framework {
namespace {

// Runs a test body under a fixed time zone and restores the process's afterwards.
class ScopedTimeZone {
public:
    // The old value is copied first because the pointer from getenv may stop being valid once
    // setenv runs. The C library takes up the new zone at tzset.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            _previous = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (_previous)
            ::setenv("TZ", _previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set at all, in which case the destructor removes the variable instead
    // of setting it to an empty text.
    std::optional<std::string> _previous;
};

class BuildInfoTest : public ::testing::Test {
protected:
    BuildInfoTest() { RegisterFrameworkTypes(*registry); }
    runtime::ScopedTypeRegistry registry;
};

TEST_F(BuildInfoTest, WithoutTheResourceADefaultStandsIn) {
    const auto info = BuildInfo::Load(nullptr);
    const std::string development = BuildInfo::IsDevelopmentBuild() ? "True" : "False";
    EXPECT_EQ(info.ToString(), "BundleIdentifier: Unknown\n"
                               "BundleVersion: Unknown\n"
                               "SourceCodeVersion: Unknown\n"
                               "BuildJob: Manual build\n"
                               "IsDevelopmentBuild: " +
                                   development +
                                   "\n"
                                   "BuildNumber: -1\n"
                                   "BuildDefines: UNKNOWN, UNKNOWN, UNKNOWN\n"
                                   "MilestoneCodename: Unknown");
    engine::MemoryFileAccess empty;
    EXPECT_EQ(BuildInfo::Load(&empty).BuildNumber, -1);
}

TEST_F(BuildInfoTest, TimeStampZeroIsTheStartOf1601InLocalTime) {
    ScopedTimeZone zone("UTC-3"); // three hours east of UTC, no daylight saving
    const auto stamp = BuildInfo::Load(nullptr).BuildTimestamp();
    EXPECT_EQ(stamp, runtime::DateTime(1601, 1, 1, 3, 0, 0));
    EXPECT_EQ(stamp.Kind(), runtime::DateTimeKind::Local);
}

TEST_F(BuildInfoTest, TheResourceIsReadAndTheTimeStampRoundTrips) {
    // The sign in TZ is the reverse of the usual one: this zone is five hours behind UTC, hence
    // AddHours(-5) below.
    ScopedTimeZone zone("UTC+5");
    engine::MemoryFileAccess resources;
    resources.Add("BuildInfo.json", R"({"BundleIdentifier":"com.example.app","BundleVersion":"1.2",
        "SourceCodeVersion":"abc123","BuildJob":"nightly","BuildNumber":77,
        "BuildDefines":["A","B"],"MilestoneCodename":"Tulip","buildTimestamp":133540000000000000})");
    auto info = BuildInfo::Load(&resources);
    EXPECT_EQ(info.BuildNumber, 77);
    EXPECT_EQ(info.BuildDefines, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(info.BuildTimestamp(), runtime::DateTime::FromFileTimeUtc(133540000000000000).AddHours(-5));

    info.SetBuildTimestamp(runtime::DateTime(2024, 6, 1, 7, 0, 0, runtime::DateTimeKind::Local));
    // Seven in the morning local time is stored as 12:00 UTC, and reading it back takes the five
    // hours off again.
    EXPECT_EQ(info.RawBuildTimestamp(),
              runtime::DateTime(2024, 6, 1, 12, 0, 0, runtime::DateTimeKind::Utc).ToFileTimeUtc());
    EXPECT_EQ(info.BuildTimestamp(), runtime::DateTime(2024, 6, 1, 7, 0, 0));

    // Adding under the same name replaces the earlier content. Broken JSON throws, whereas a
    // missing resource gives the defaults.
    resources.Add("BuildInfo.json", "{not json");
    EXPECT_THROW(BuildInfo::Load(&resources), runtime::JsonException);
}

} // namespace
} // namespace framework
