// Local notifications on the channels "default" and "game_events". A time between 23:00 and 07:59
// moves to 09:00 (23:xx to the next morning); a time not later than a minute from now schedules
// nothing and answers "".
#pragma once

#include <memory>
#include <string>

namespace engine {
class ILocalNotifications;
class IDeviceClock;
} // namespace engine

namespace runtime {
class DateTime;
}

namespace app {

enum class NotificationChannelId { Default = 0, GameEvents = 1 };

class INativeNotificationsService {
public:
    virtual ~INativeNotificationsService() = default;
    /// The notification's id as decimal text, or "" when nothing was scheduled.
    virtual std::string SetNotification(NotificationChannelId channelId, runtime::DateTime localTime,
                                        std::string title, std::string body) = 0;
    /// An empty id does nothing.
    virtual void CancelNotification(const std::string& id) = 0;
    virtual void CancelAllNotifications() = 0;
};

/// Over the device's notifications; registers both channels when made.
class DeviceNotificationsService final : public INativeNotificationsService {
public:
    DeviceNotificationsService(engine::ILocalNotifications& device, engine::IDeviceClock& clock);

    std::string SetNotification(NotificationChannelId channelId, runtime::DateTime localTime,
                                std::string title, std::string body) override;
    void CancelNotification(const std::string& id) override;
    void CancelAllNotifications() override;

private:
    engine::ILocalNotifications& _device;
    engine::IDeviceClock& _clock;
};

/// Schedules nothing; logs each request.
class StubNativeNotificationsService final : public INativeNotificationsService {
public:
    std::string SetNotification(NotificationChannelId channelId, runtime::DateTime localTime,
                                std::string title, std::string body) override;
    void CancelNotification(const std::string&) override {}
    void CancelAllNotifications() override {}
};

/// The night shift alone: 23:00-07:59 become 09:00 (of the next day from 23:00).
runtime::DateTime ShiftOutOfNight(runtime::DateTime localTime);

} // namespace app
