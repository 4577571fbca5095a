/*
 * Keeps registered channels and pending notifications in two lists in memory. A channel has to be
 * registered before `Schedule` accepts its id, and a pending entry stays until it is cancelled,
 * even once its time has passed.
 */
#include "engine/device/notifications.hpp"

#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace engine {

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto found = std::find_if(_channels.begin(), _channels.end(),
                              [&](const NotificationChannel& c) { return c.id == channel.id; });
    // An id registered again keeps its place in the list and takes all its fields from the new
    // call.
    if (found != _channels.end())
        *found = channel;
    else
        _channels.push_back(channel);
    runtime::Log::Info("[Notifications] Channel '" + channel.id + "' (" + channel.name + ")");
}

int DesktopNotifications::Schedule(const LocalNotification& notification) {
    bool known = std::any_of(_channels.begin(), _channels.end(),
                             [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    if (!known)
        throw runtime::ArgumentException("Unknown notification channel '" + notification.channelId + "'",
                                         "notification");
    // Taken after the check, so a refused notification uses up no id. Cancelling does not turn the
    // counter back: after 1 and 2 are cancelled, the next is 3.
    int id = _nextId++;
    _pending.push_back({id, notification});
    runtime::Log::Info("[Notifications] Scheduled " + std::to_string(id) + " on '" + notification.channelId +
                       "' at " + notification.fireTime.ToString() + ": " + notification.title);
    return id;
}

void DesktopNotifications::Cancel(int id) {
    auto removed = std::erase_if(_pending, [&](const Scheduled& s) { return s.id == id; });
    if (removed)
        runtime::Log::Info("[Notifications] Cancelled " + std::to_string(id));
}

void DesktopNotifications::CancelAll() {
    _pending.clear();
    runtime::Log::Info("[Notifications] Cancelled all");
}

} // namespace engine
