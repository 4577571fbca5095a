#include "game/monetization/analytics/analytics_timer_service.hpp"

#include "runtime/log.hpp"
#include "runtime/time/clock.hpp"
#include "runtime/time/date_time.hpp"

#include <charconv>
#include <cmath>

namespace game {

namespace {
constexpr std::int64_t TicksPerMinute = 60LL * 10'000'000LL;
}

AnalyticsTimerService::AnalyticsTimerService(engine::IPreferences& preferences)
    : _firstRunDate(preferences, "AnalyticsTimerService.firstRunDate")
    , _totalTimeStorage(preferences, "AnalyticsTimerService.totalTime")
    , _lastReportedMinutes(preferences, "AnalyticsTimerService.lastReportedMinutes", 0)
    , _sessionsNum(preferences, "AnalyticsTimerService.numSessions", 0)
    , _lastReportedDay(preferences, "AnalyticsTimerService.lastReportedDay", 0)
    , _lastSessionTimeStorage(preferences, "AnalyticsTimerService.lastSessionTimeStorage") {
    runtime::Log::Info("[AnalyticsTimerService] SetDayInterval " + std::to_string(_interval));
}

template <typename T>
T AnalyticsTimerService::StoredNumber<T>::Value() const {
    const std::string text = _preferences.GetString(_key);
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : T{};
}

template <typename T>
void AnalyticsTimerService::StoredNumber<T>::SetValue(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    _preferences.SetString(_key, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

template class AnalyticsTimerService::StoredNumber<std::int64_t>;
template class AnalyticsTimerService::StoredNumber<double>;

std::int64_t AnalyticsTimerService::NowTicks() const {
    return _clock->UtcNow().Ticks();
}

void AnalyticsTimerService::Begin(const runtime::IClock& clock, double realTime) {
    runtime::Log::Info("[AnalyticsTimerService] Begin");
    _clock = &clock;
    if (_firstRunDate.Value() == 0)
        _firstRunDate.SetValue(NowTicks());
    _isInitialized = true;
    StartSession(realTime);
    ReportMinutes();
}

void AnalyticsTimerService::StartSession(double realTime) {
    if (_isSessionActive || _isShutDown)
        return;
    runtime::Log::Info("[AnalyticsTimerService] Start");
    _prevTime = realTime;
    _totalTime = _totalTimeStorage.Value();
    _lastSessionTime = _lastSessionTimeStorage.Value();
    // Whole minutes of pause; the very first session counts, since no end was stored.
    const std::int64_t pausedMinutes = (NowTicks() - _lastSessionTime) / TicksPerMinute;
    if (pausedMinutes >= MinSessionPauseMin) {
        _sessionsNum.SetValue(_sessionsNum.Value() + 1);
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
    const int minutes = static_cast<int>(std::floor(_totalTime / SecondsPerMinute));
    // Only a minute beyond the last one reported: after a killed process the stored total may lag
    // behind the reported minute.
    if (minutes >= MaxTrackingMinutes || minutes <= _lastReportedMinutes.Value())
        return;
    _lastReportedMinutes.SetValue(minutes);
    _totalTimeStorage.SetValue(_totalTime);
    const int sessions = _sessionsNum.Value();
    if (auto handler = OnMinutePassed)
        handler(minutes, sessions);
    runtime::Log::Info(">>> <color=yellow>ReportMinutes</color> OnMinutePassed minutes = " +
                       std::to_string(minutes) + " sessionsNum = " + std::to_string(sessions));
}

void AnalyticsTimerService::ReportDays() {
    const std::int64_t firstRun = _firstRunDate.Value();
    if (firstRun == 0)
        return;
    const std::int64_t minutesSinceFirstRun = (NowTicks() - firstRun) / TicksPerMinute;
    const int days = static_cast<int>(minutesSinceFirstRun / _interval);
    if (_lastReportedDay.Value() >= days)
        return;
    _lastReportedDay.SetValue(days);
    const int playMinutes = static_cast<int>(std::floor(_totalTime / SecondsPerMinute));
    const int sessions = _sessionsNum.Value();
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
    _lastSessionTimeStorage.SetValue(NowTicks());
    _isSessionActive = false;
}

void AnalyticsTimerService::Shutdown() {
    if (_isShutDown)
        return;
    runtime::Log::Info("[AnalyticsTimerService] Shutdown");
    EndSession();
    _isShutDown = true;
}

} // namespace game
