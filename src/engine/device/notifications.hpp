// Local notifications: channels, scheduling and cancelling. The desktop back end shows nothing; it
// keeps what is scheduled (for tests and for a look in the log) and logs each call.
#pragma once

#include "runtime/time/date_time.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct LocalNotification {
    std::string channelId;
    /// Device local time.
    runtime::DateTime fireTime;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    /// Registers a channel; registering an id again replaces its description.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules one notification and answers its id (above 0). An unregistered channel is an
    /// `ArgumentException`.
    virtual int Schedule(const LocalNotification& notification) = 0;
    /// Cancels one; an unknown id does nothing.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

class DesktopNotifications final : public ILocalNotifications {
public:
    struct Scheduled {
        int id;
        LocalNotification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    /// Pending notifications in the order they were scheduled.
    const std::vector<Scheduled>& Pending() const { return _pending; }

private:
    std::vector<NotificationChannel> _channels;
    std::vector<Scheduled> _pending;
    int _nextId = 1;
};

} // namespace engine
