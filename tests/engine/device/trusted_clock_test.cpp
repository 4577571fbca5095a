/*
 * Checks a clock that takes a starting time once and then counts on by steady time, so that
 * changes to the device clock do not move it. Hand-driven system and steady clocks stand in for
 * the real ones, and in-memory preferences carry the stored time from one clock object to the
 * next.
 */
#include "engine/device/trusted_clock.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using runtime::DateTime;
using runtime::DateTimeKind;
using runtime::TimeSpan;

TEST(TrustedClock, FollowsTheSteadyClockNotTheSystemClock) {
    MemoryPreferences prefs;
    runtime::ManualClock system(DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc));
    ManualSteadyClock steady;
    TrustedClock clock(prefs, system, steady);
    EXPECT_FALSE(clock.IsStarted());
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 5, 1, 12, 0, 0)); // answers before it is started
    // The kind is checked on its own, since the expected values are built without naming one.
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);

    system.Advance(TimeSpan::FromHours(-5)); // the player sets the device clock back
    // Steady time alone counts from here: 12:00:00 plus 30 s gives 12:00:30, whatever the system
    // clock did.
    steady.Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 5, 1, 12, 0, 30));
    system.Advance(TimeSpan::FromDays(3)); // or forward
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 5, 1, 12, 0, 30));
}

TEST(TrustedClock, NeverEarlierThanTheLastStoredTimeAcrossARestart) {
    MemoryPreferences prefs;
    ManualSteadyClock steady;
    {
        runtime::ManualClock system(DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc));
        TrustedClock clock(prefs, system, steady);
        clock.Start();
        EXPECT_TRUE(clock.IsStarted());
        steady.Advance(TimeSpan::FromMinutes(10));
        // Stores 12:10:00, the start plus ten steady minutes; the preferences outlive this block
        // as they would a restart.
        clock.Store();
    }
    // Next run: the device clock now says a day earlier.
    runtime::ManualClock earlier(DateTime(2024, 4, 30, 12, 0, 0, DateTimeKind::Utc));
    // A fresh steady clock, because steady time does not carry over between runs; the stored time
    // has to bridge the gap.
    ManualSteadyClock steady2;
    TrustedClock clock(prefs, earlier, steady2);
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 5, 1, 12, 10, 0));
    steady2.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 5, 1, 12, 10, 1));

    // A later device clock is taken as it is.
    runtime::ManualClock later(DateTime(2024, 6, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(TrustedClock(prefs, later, steady2).UtcNow(), DateTime(2024, 6, 1));
}

TEST(TrustedClock, AGarbledStoredTimeIsIgnored) {
    MemoryPreferences prefs;
    // Starts with digits but is not a whole number; reading it must neither throw nor shift the
    // time away from the system clock.
    prefs.SetString(TrustedClock::PreferenceKey, "12x");
    runtime::ManualClock system(DateTime(2024, 1, 1, DateTimeKind::Utc));
    ManualSteadyClock steady;
    EXPECT_EQ(TrustedClock(prefs, system, steady).UtcNow(), DateTime(2024, 1, 1));
}

TEST(TrustedClock, TheManualOneIsSetByHand) {
    ManualTrustedClock clock(DateTime(2024, 1, 1, DateTimeKind::Utc));
    clock.Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 1, 1, 2, 0, 0));
    clock.Start();
    EXPECT_TRUE(clock.IsStarted());
}

} // namespace
} // namespace engine
