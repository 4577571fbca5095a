// Local notifications that bring the player back. Leaving the game (a pause) schedules four reminders
// 12, 20, 32 and 50 hours ahead on the "default" channel and, on "game_events", one each for the next
// finished delivery, for the lives being full again (only when more than 30 s away) and for the next
// passive income (not while a tutorial step runs). Coming back, or leaving again, cancels everything
// this controller scheduled before. Fire times are the device's local now plus a delay counted on the
// trusted clock; the notification service moves night times to the morning and drops near ones.
#pragma once

#include "app/native/native_notifications_service.hpp"
#include "game/shell/startup/client_config.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace runtime::di {
class Container;
}
namespace engine {
class IDeviceClock;
class ITrustedClock;
class Localization;
} // namespace engine

namespace game {

class GameContext;
class IGameData;
class ILivesCount;
class ILocationTimers;
class ITutorialStepState;

class ComeBackNotificationsController final : public IApplicationPauseHandler {
public:
    static constexpr std::string_view TitleTerm12 = "PushNotification/ComeBack12/Title";
    static constexpr std::string_view BodyTerm12 = "PushNotification/ComeBack12/Body";
    static constexpr std::string_view TitleTerm20 = "PushNotification/ComeBack20/Title";
    static constexpr std::string_view BodyTerm20 = "PushNotification/ComeBack20/Body";
    static constexpr std::string_view TitleTerm32 = "PushNotification/ComeBack32/Title";
    static constexpr std::string_view BodyTerm32 = "PushNotification/ComeBack32/Body";
    static constexpr std::string_view TitleTerm50 = "PushNotification/ComeBack50/Title";
    static constexpr std::string_view BodyTerm50 = "PushNotification/ComeBack50/Body";
    static constexpr std::string_view TitleTermDelivery = "PushNotification/Delivery/Title";
    static constexpr std::string_view BodyTermDelivery = "PushNotification/Delivery/Body";
    static constexpr std::string_view TitleTermLives = "PushNotification/Lives/Title";
    static constexpr std::string_view BodyTermLives = "PushNotification/Lives/Body";
    static constexpr std::string_view TitleTermIncome = "PushNotification/Income/Title";
    static constexpr std::string_view BodyTermIncome = "PushNotification/Income/Body";

    /// What the controller reads; the optional sources may be null. All must outlive it.
    struct Sources {
        GameContext& game;
        app::INativeNotificationsService& notifications;
        const engine::ITrustedClock& clock;
        const engine::IDeviceClock& device;
        const IGameData& data;
        const engine::Localization* texts = nullptr;
        ILivesCount* lives = nullptr;
        ITutorialStepState* tutorial = nullptr;
        ILocationTimers* timers = nullptr;
    };

    explicit ComeBackNotificationsController(Sources sources);

    /// Cancels what was scheduled; when pausing, schedules the new set.
    void OnApplicationPause(bool isPaused) override;
    /// Cancels every stored id in order, then forgets them; a failing cancel keeps the list.
    void CancelNotifications();
    void SetNotifications();
    void SetNotification(app::NotificationChannelId channelId, runtime::DateTime localTime,
                         std::string_view titleKey, std::string_view bodyKey);

    const std::vector<std::string>& NotificationIds() const { return _notificationIds; }

private:
    void SetReminders();
    void SetDeliveryNotification();
    void SetLivesNotification();
    void SetIncomeNotification();
    std::string Text(std::string_view term) const;

    Sources _s;
    std::vector<std::string> _notificationIds;
};

/// Binds the controller as a pause handler of the application container (made eagerly).
void InstallNotificationBindings(runtime::di::Container& container);

} // namespace game
