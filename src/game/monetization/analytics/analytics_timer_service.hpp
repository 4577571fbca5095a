// Play time for analytics: counts sessions (a return after a pause of at least five minutes starts a
// new one), adds up the real time played, reports each new whole minute of play during the first hour,
// and reports each new whole day since the first run when a counted session starts. Every counter is
// kept in the preferences, so it runs per installation across restarts.
//
// The owner feeds it the real time since start-up every frame (`Tick`) and the application's pause
// and resume. Nothing is counted before `Begin`. The play time is stored at every reported minute as
// well as at session end, so a killed process does not report its minutes again. The first-run and
// session-end times and the play time are kept as their decimal text, which is also the form earlier
// versions wrote, so an installation keeps its counts across the update.
#pragma once

#include "toolkit/prefs/stored_value.hpp"

#include <cstdint>
#include <functional>

namespace runtime {
class IClock;
}

namespace game {

class AnalyticsTimerService {
public:
    static constexpr int SecondsPerMinute = 60;
    static constexpr int MinSessionPauseMin = 5;
    static constexpr int MinutesInDay = 1440;
    static constexpr int MaxTrackingMinutes = 60;

    /// (current minute, session number).
    std::function<void(int, int)> OnMinutePassed;
    /// (days since the first run, whole play minutes, session number).
    std::function<void(int, int, int)> OnDayPassed;

    explicit AnalyticsTimerService(engine::IPreferences& preferences);

    /// Starts counting: notes the first run, starts a session and reports minutes. `realTime` is the
    /// real time since start-up in seconds. The clock must outlive the timer.
    void Begin(const runtime::IClock& clock, double realTime);
    /// Adds the real time since the last call while a session is active.
    void Tick(double realTime);
    /// Ends the session on pause, starts one on resume; ignored before `Begin`.
    void OnApplicationPause(bool paused, double realTime);
    /// Ends the session; the timer counts nothing afterwards.
    void Shutdown();

    int SessionsNum();
    bool IsSessionActive() const { return _isSessionActive; }
    double TotalTime() const { return _totalTime; }

private:
    void StartSession(double realTime);
    void EndSession();
    void ReportMinutes();
    void ReportDays();
    std::int64_t NowTicks() const;

    /// The stored value, or its default when what is stored cannot be read: the failure is logged and
    /// the broken entry removed, so the count starts again rather than stopping the game.
    template <typename T>
    static T Read(toolkit::StoredValue<T>& value);

    const runtime::IClock* _clock = nullptr;
    toolkit::StoredValue<std::int64_t> _firstRunDate;
    toolkit::StoredValue<double> _totalTimeStorage;
    toolkit::StoredValue<int> _lastReportedMinutes;
    toolkit::StoredValue<int> _sessionsNum;
    toolkit::StoredValue<int> _lastReportedDay;
    toolkit::StoredValue<std::int64_t> _lastSessionTimeStorage;
    double _totalTime = 0;
    double _prevTime = 0;
    std::int64_t _lastSessionTime = 0;
    bool _isSessionActive = false;
    bool _isInitialized = false;
    bool _isShutDown = false;
    int _interval = MinutesInDay;
};

} // namespace game
