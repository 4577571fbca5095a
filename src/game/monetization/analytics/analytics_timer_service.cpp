/*
 * Turns real-time readings and pause signals into stored session, minute and day counts. Begin
 * supplies the clock and opens a session; from then on Tick adds time and reports minutes, while
 * pause and resume close and reopen the session. The running total lives in memory and is written
 * back at reported minutes and at session end. Days are checked only when a session is counted.
 */
#include "game/monetization/analytics/analytics_timer_service.hpp"

#include "runtime/log.hpp"
#include "runtime/time/clock.hpp"
#include "runtime/time/date_time.hpp"

#include <cmath>

namespace game {

namespace {
// A tick is 100 nanoseconds, so one second is 10,000,000 ticks.
constexpr std::int64_t TicksPerMinute = 60LL * 10'000'000LL;
}

AnalyticsTimerService::AnalyticsTimerService(engine::IPreferences& preferences)
    : _firstRunDate(preferences, "AnalyticsTimerService.firstRunDate", 0)
    , _totalTimeStorage(preferences, "AnalyticsTimerService.totalTime", 0.0)
    , _lastReportedMinutes(preferences, "AnalyticsTimerService.lastReportedMinutes", 0)
    , _sessionsNum(preferences, "AnalyticsTimerService.numSessions", 0)
    , _lastReportedDay(preferences, "AnalyticsTimerService.lastReportedDay", 0)
    , _lastSessionTimeStorage(preferences, "AnalyticsTimerService.lastSessionTimeStorage", 0) {
    runtime::Log::Info("[AnalyticsTimerService] SetDayInterval " + std::to_string(_interval));
}

template <typename T>
T AnalyticsTimerService::Read(toolkit::StoredValue<T>& value) {
    try {
        return value.Value();
    } catch (const std::exception& e) {
        runtime::Log::Warning(std::string("[AnalyticsTimerService] ") + e.what() +
                              "; counting it again from 0");
        // Removing the entry makes the second read return the constructor's default, which is 0
        // for every counter here.
        value.Clear();
        return value.Value();
    }
}

int AnalyticsTimerService::SessionsNum() {
    return Read(_sessionsNum);
}

std::int64_t AnalyticsTimerService::NowTicks() const {
    return _clock->UtcNow().Ticks();
}

void AnalyticsTimerService::Begin(const runtime::IClock& clock, double realTime) {
    runtime::Log::Info("[AnalyticsTimerService] Begin");
    _clock = &clock;
    // 0 means no first run is noted yet. The date must be set before StartSession, since
    // ReportDays gives up while it is 0.
    if (Read(_firstRunDate) == 0)
        _firstRunDate.SetValue(NowTicks());
    _isInitialized = true;
    StartSession(realTime);
    ReportMinutes();
}

void AnalyticsTimerService::StartSession(double realTime) {
    if (_isSessionActive || _isShutDown)
        return;
    runtime::Log::Info("[AnalyticsTimerService] Start");
    // Measuring from the current reading keeps the paused time out of the play total.
    _prevTime = realTime;
    _totalTime = Read(_totalTimeStorage);
    _lastSessionTime = Read(_lastSessionTimeStorage);
    // Whole minutes of pause; the very first session counts, since no end was stored.
    const std::int64_t pausedMinutes = (NowTicks() - _lastSessionTime) / TicksPerMinute;
    // The division drops the remainder: a pause of 4 min 59 s gives 4 and continues the old
    // session, while 5 min gives 5 and counts a new one.
    if (pausedMinutes >= MinSessionPauseMin) {
        _sessionsNum.SetValue(Read(_sessionsNum) + 1);
        ReportDays();
    }
    _isSessionActive = true;
}

void AnalyticsTimerService::Tick(double realTime) {
    if (!_isInitialized || !_isSessionActive)
        return;
    _totalTime += realTime - _prevTime;
    _prevTime = realTime;
    ReportMinutes();
}

void AnalyticsTimerService::ReportMinutes() {
    // A total of 125 s gives minute 2. If one step jumps from minute 1 to 4, only 4 is reported;
    // 59 is the last minute that can be.
    const int minutes = static_cast<int>(std::floor(_totalTime / SecondsPerMinute));
    // Only a minute beyond the last one reported: after a killed process the stored total may lag
    // behind the reported minute.
    if (minutes >= MaxTrackingMinutes || minutes <= Read(_lastReportedMinutes))
        return;
    // Updated before the handler runs, so a handler that calls back into the timer finds this
    // minute already reported.
    _lastReportedMinutes.SetValue(minutes);
    _totalTimeStorage.SetValue(_totalTime);
    const int sessions = Read(_sessionsNum);
    // Calling a copy keeps the function alive even if the handler replaces OnMinutePassed.
    if (auto handler = OnMinutePassed)
        handler(minutes, sessions);
    runtime::Log::Info(">>> <color=yellow>ReportMinutes</color> OnMinutePassed minutes = " +
                       std::to_string(minutes) + " sessionsNum = " + std::to_string(sessions));
}

void AnalyticsTimerService::ReportDays() {
    const std::int64_t firstRun = Read(_firstRunDate);
    if (firstRun == 0)
        return;
    const std::int64_t minutesSinceFirstRun = (NowTicks() - firstRun) / TicksPerMinute;
    // 2,879 minutes give day 1 and 2,880 give day 2. Days without a counted session are skipped,
    // not sent later.
    const int days = static_cast<int>(minutesSinceFirstRun / _interval);
    if (Read(_lastReportedDay) >= days)
        return;
    _lastReportedDay.SetValue(days);
    const int playMinutes = static_cast<int>(std::floor(_totalTime / SecondsPerMinute));
    const int sessions = Read(_sessionsNum);
    if (auto handler = OnDayPassed)
        handler(days, playMinutes, sessions);
    runtime::Log::Info(
        ">>> <color=yellow>ReportDays</color> OnDayPassed daysSpent = " + std::to_string(days) +
        " totalTimeStorage = " + std::to_string(playMinutes) + " sessionsNum = " + std::to_string(sessions));
}

void AnalyticsTimerService::OnApplicationPause(bool paused, double realTime) {
    if (!_isInitialized)
        return;
    if (paused)
        EndSession();
    else
        StartSession(realTime);
}

void AnalyticsTimerService::EndSession() {
    if (!_isSessionActive)
        return;
    runtime::Log::Info("[AnalyticsTimerService] End");
    _totalTimeStorage.SetValue(_totalTime);
    // The next StartSession measures the pause from this time, also after a restart.
    _lastSessionTimeStorage.SetValue(NowTicks());
    _isSessionActive = false;
}

void AnalyticsTimerService::Shutdown() {
    if (_isShutDown)
        return;
    runtime::Log::Info("[AnalyticsTimerService] Shutdown");
    EndSession();
    // From here on StartSession refuses, so a late resume cannot reopen the session.
    _isShutDown = true;
}

} // namespace game
