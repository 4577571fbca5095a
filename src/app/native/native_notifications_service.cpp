/*
 * Schedules and cancels local notifications through the device, moving night times to the morning
 * first. The device's numeric id travels to callers as decimal text and is parsed back for
 * cancelling, with an empty text standing for nothing scheduled. The stub variant only logs
 * requests.
 */
#include "app/native/native_notifications_service.hpp"

#include "engine/device/device_clock.hpp"
#include "engine/device/notifications.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/time/date_time.hpp"

#include <charconv>

namespace app {

namespace {

// These names must match the channel ids registered in the constructor. Any value other than
// GameEvents uses the default channel.
const char* ChannelName(NotificationChannelId id) {
    return id == NotificationChannelId::GameEvents ? "game_events" : "default";
}

} // namespace

runtime::DateTime ShiftOutOfNight(runtime::DateTime localTime) {
    // Only the hour decides, so 22:59 stays and 23:00 moves.
    const int hour = localTime.Hour();
    if (hour <= 22 && hour >= 8)
        return localTime;
    runtime::DateTime nine = localTime.Date().AddHours(9);
    // Only hours 0 to 7 and 23 get here, so the test picks out 23: 23:30 on the 4th becomes 09:00
    // on the 5th, while 03:15 on the 5th becomes 09:00 the same day.
    return hour > 9 ? nine.AddDays(1) : nine;
}

DeviceNotificationsService::DeviceNotificationsService(engine::ILocalNotifications& device,
                                                       engine::IDeviceClock& clock)
    : _device(device)
    , _clock(clock) {
    _device.RegisterChannel({"default", "Generic Channel", "Generic notifications", 3});
    _device.RegisterChannel({"game_events", "Game Events", "Game events notifications", 3});
}

std::string DeviceNotificationsService::SetNotification(NotificationChannelId channelId,
                                                        runtime::DateTime localTime, std::string title,
                                                        std::string body) {
    const runtime::DateTime fire = ShiftOutOfNight(localTime);
    // The shifted time is compared, not the requested one: at 23:10 a request for 23:05 the same
    // evening is still scheduled, for 09:00 the next morning.
    if (fire <= _clock.LocalNow().Add(runtime::TimeSpan::FromMinutes(1)))
        return "";
    engine::LocalNotification n;
    n.channelId = ChannelName(channelId);
    n.fireTime = fire;
    n.title = std::move(title);
    n.body = std::move(body);
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    const int id = _device.Schedule(n);
    // The title is read from the notification because the parameter has been moved from.
    runtime::Log::Info("ScheduleNotification time: " + fire.ToString() + " title: " + n.title +
                       " id: " + std::to_string(id));
    return std::to_string(id);
}

void DeviceNotificationsService::CancelNotification(const std::string& id) {
    if (id.empty())
        return;
    int value = 0;
    // The whole text must be a number that fits an int; "12a" throws and cancels nothing.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (error != std::errc() || end != id.data() + id.size())
        throw runtime::FormatException("Not a notification id: '" + id + "'");
    _device.Cancel(value);
}

void DeviceNotificationsService::CancelAllNotifications() {
    _device.CancelAll();
}

std::string StubNativeNotificationsService::SetNotification(NotificationChannelId,
                                                            runtime::DateTime localTime, std::string title,
                                                            std::string body) {
    // Logs the time as requested, without the night shift.
    runtime::Log::Info("ScheduleNotification time: " + localTime.ToString() + " title: " + title +
                       " body: " + body);
    return "";
}

} // namespace app
