#include "analytics_fakes.hpp"
#include "engine/device/preferences.hpp"
#include "game/monetization/analytics/analytics_timer_service.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace analytics_test {
namespace {

using game::AnalyticsTimerService;

/// One run of the game: a timer over the installation's preferences, counting real time by hand.
class TimerRun {
public:
    TimerRun(engine::IPreferences& preferences, ManualClock& clock, Calls& calls)
        : timer(preferences)
        , _clock(clock) {
        timer.OnMinutePassed = [&calls](int m, int s) {
            calls.push_back("minute " + std::to_string(m) + " s" + std::to_string(s));
        };
        timer.OnDayPassed = [&calls](int d, int played, int s) {
            calls.push_back("day " + std::to_string(d) + " played " + std::to_string(played) + " s" +
                            std::to_string(s));
        };
        timer.Begin(clock, 0);
    }
    /// Plays `minutes` of real time in frames of `frame` seconds.
    void Play(double minutes, double frame = 1.0) {
        for (double t = 0; t < minutes * 60 - frame / 2; t += frame) {
            _real += frame;
            _clock.AddMinutes(frame / 60);
            timer.Tick(_real);
        }
    }
    void Pause(double minutes) {
        timer.OnApplicationPause(true, _real);
        _clock.AddMinutes(minutes);
        timer.OnApplicationPause(false, _real);
    }

    AnalyticsTimerService timer;

private:
    ManualClock& _clock;
    double _real = 0;
};

class AnalyticsTimerTest : public ::testing::Test {
protected:
    runtime::ScopedTypeRegistry registry; // the stored times are written as JSON numbers
    runtime::LogCapture log;
    engine::MemoryPreferences preferences;
    ManualClock clock;
    Calls calls;
};

TEST_F(AnalyticsTimerTest, TheFirstHourReportsEachMinuteOnceAcrossSessionsAndNothingAfter) {
    {
        TimerRun run(preferences, clock, calls);
        run.Play(30);
        run.timer.Shutdown();
    }
    clock.AddMinutes(10);
    TimerRun second(preferences, clock, calls);
    second.Play(40);
    ASSERT_EQ(calls.size(), 59u);
    EXPECT_EQ(calls.front(), "minute 1 s1");
    EXPECT_EQ(calls[29], "minute 30 s1");
    EXPECT_EQ(calls[30], "minute 31 s2");
    EXPECT_EQ(calls.back(), "minute 59 s2");
}

TEST_F(AnalyticsTimerTest, AKilledProcessDoesNotReportItsMinutesAgain) {
    {
        TimerRun run(preferences, clock, calls); // never shut down
        run.Play(3.5);
    }
    clock.AddMinutes(10);
    TimerRun restarted(preferences, clock, calls);
    restarted.Play(1);
    EXPECT_EQ(calls, (Calls{"minute 1 s1", "minute 2 s1", "minute 3 s1", "minute 4 s2"}));
}

TEST_F(AnalyticsTimerTest, OnlyAPauseOfFiveMinutesOrMoreStartsANewSessionAndMayReportADay) {
    TimerRun run(preferences, clock, calls);
    EXPECT_EQ(run.timer.SessionsNum(), 1);
    run.Pause(4);
    EXPECT_EQ(run.timer.SessionsNum(), 1);
    run.Pause(5);
    EXPECT_EQ(run.timer.SessionsNum(), 2);
    EXPECT_TRUE(calls.empty()); // no day has passed yet

    run.Play(2);
    calls.clear();
    run.Pause(24 * 60); // a day passes during the pause: reported when the next counted session starts
    EXPECT_EQ(calls, (Calls{"day 1 played 2 s3"}));
    run.Pause(10);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AnalyticsTimerTest, ALongFrameReportsOnlyTheLaterMinuteAndNothingCountsBeforeBegin) {
    AnalyticsTimerService idle(preferences);
    idle.OnApplicationPause(true, 0);
    idle.Tick(500);
    EXPECT_EQ(idle.TotalTime(), 0);

    TimerRun run(preferences, clock, calls);
    run.Play(2.5, 150); // one frame of 150 s crosses minutes 1 and 2
    EXPECT_EQ(calls, (Calls{"minute 2 s1"}));
}

// Counts written by earlier versions (64-bit times and the play time as plain decimal text) are read
// as they stand, and what this version writes reads back the same after a restart.
TEST_F(AnalyticsTimerTest, CountsKeptByAnEarlierVersionCarryOn) {
    const std::int64_t firstRun = clock.ticks - 2 * 24 * 60 * 600'000'000LL; // two days ago
    const std::int64_t lastEnd = clock.ticks - 30 * 600'000'000LL;           // half an hour ago
    preferences.SetString("AnalyticsTimerService.firstRunDate", std::to_string(firstRun));
    preferences.SetString("AnalyticsTimerService.lastSessionTimeStorage", std::to_string(lastEnd));
    preferences.SetString("AnalyticsTimerService.totalTime", "3570.25");
    preferences.SetInt("AnalyticsTimerService.lastReportedMinutes", 59);
    preferences.SetInt("AnalyticsTimerService.numSessions", 6);
    preferences.SetInt("AnalyticsTimerService.lastReportedDay", 1);
    {
        TimerRun run(preferences, clock, calls);
        EXPECT_EQ(calls, (Calls{"day 2 played 59 s7"}));
        EXPECT_DOUBLE_EQ(run.timer.TotalTime(), 3570.25);
        run.Play(0.5);
        run.timer.Shutdown();
    }
    EXPECT_EQ(preferences.GetString("AnalyticsTimerService.firstRunDate"), std::to_string(firstRun));
    EXPECT_EQ(preferences.GetString("AnalyticsTimerService.totalTime"), "3600.25");
    clock.AddMinutes(10);
    TimerRun again(preferences, clock, calls);
    EXPECT_DOUBLE_EQ(again.timer.TotalTime(), 3600.25);
    EXPECT_EQ(again.timer.SessionsNum(), 8);

    // A count that cannot be read starts again instead of stopping the game.
    preferences.SetString("AnalyticsTimerService.totalTime", "lots");
    clock.AddMinutes(10);
    TimerRun broken(preferences, clock, calls);
    EXPECT_EQ(broken.timer.TotalTime(), 0);
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Warning, "Error loading prefs 'AnalyticsTimerService.totalTime'"));
}

} // namespace
} // namespace analytics_test
