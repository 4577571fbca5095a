/*
 * Turns a pause of the application into a set of scheduled local notifications and a return into
 * their cancellation. OnApplicationPause first cancels by the stored ids, then runs four steps
 * that each work out a delay and hand it to SetNotification, which resolves the texts and stores
 * the new id. That id list is the only state the controller changes, and it links one pause to the
 * next call. Delivery, lives and income read their sources at the moment of the pause and schedule
 * nothing when these have nothing to offer. The bindings at the end supply those sources from the
 * container.
 */
#include "game/shell/notifications/come_back_notifications_controller.hpp"

#include "engine/device/device_clock.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/text/localization.hpp"
#include "foundation/math/math_ex.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/location_timers.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/notifications/come_back_sources.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace game {

using app::NotificationChannelId;

ComeBackNotificationsController::ComeBackNotificationsController(Sources sources)
    : _s(sources) {
    // One pass can store seven ids, four reminders and three game events, so this is a starting
    // capacity and not a limit.
    _notificationIds.reserve(4);
}

void ComeBackNotificationsController::OnApplicationPause(bool isPaused) {
    // Cancelling comes first in both directions, so two pauses in a row replace the set instead of
    // doubling it.
    CancelNotifications();
    if (isPaused)
        SetNotifications();
}

void ComeBackNotificationsController::CancelNotifications() {
    for (const std::string& id : _notificationIds)
        _s.notifications.CancelNotification(id);
    _notificationIds.clear();
}

// Nothing is cancelled here. A direct call adds to the notifications already scheduled, so call
// CancelNotifications first to replace them.
void ComeBackNotificationsController::SetNotifications() {
    SetReminders();
    SetDeliveryNotification();
    SetLivesNotification();
    SetIncomeNotification();
}

void ComeBackNotificationsController::SetNotification(NotificationChannelId channelId,
                                                      runtime::DateTime localTime, std::string_view titleKey,
                                                      std::string_view bodyKey) {
    std::string title = Text(titleKey);
    std::string body = Text(bodyKey);
    runtime::Log::Info("set notification: " + title + " " + body + " " + localTime.ToString());
    // The returned id is stored unchecked; without it CancelNotifications could not withdraw this
    // notification.
    _notificationIds.push_back(_s.notifications.SetNotification(channelId, localTime, title, body));
}

void ComeBackNotificationsController::SetReminders() {
    struct Reminder {
        int hours;
        std::string_view title, body;
    };
    const Reminder reminders[] = {{12, TitleTerm12, BodyTerm12},
                                  {20, TitleTerm20, BodyTerm20},
                                  {32, TitleTerm32, BodyTerm32},
                                  {50, TitleTerm50, BodyTerm50}};
    // A pause at 20:00 asks for 08:00 and 16:00 the next day, then 04:00 and 22:00 the day after,
    // before the service adjusts any time.
    for (const Reminder& r : reminders)
        SetNotification(NotificationChannelId::Default,
                        _s.device.LocalNow().Add(runtime::TimeSpan::FromHours(r.hours)), r.title, r.body);
}

void ComeBackNotificationsController::SetDeliveryNotification() {
    if (!_s.timers)
        return;
    const std::vector<double> remaining = _s.timers->RemainDeliveryTimesSec(_s.clock.UtcNow());
    // This check must stay ahead of min_element, which returns the end iterator for an empty list,
    // and that must not be dereferenced.
    if (remaining.empty())
        return;
    // The smallest time, even when it has passed: the service then schedules nothing.
    const double t = *std::min_element(remaining.begin(), remaining.end());
    SetNotification(NotificationChannelId::GameEvents, _s.device.LocalNow().AddSeconds(t), TitleTermDelivery,
                    BodyTermDelivery);
}

void ComeBackNotificationsController::SetLivesNotification() {
    if (!_s.lives)
        return;
    const PlayerModel& player = _s.data.Unique<PlayerModel>();
    const int max = player.LivesMax;
    const std::optional<int> counted = _s.lives->Lives();
    if (!counted || *counted >= max) // unknown lives are not missing ones
        return;
    const int lives = *counted;
    const runtime::DateTime now = _s.clock.UtcNow();
    const CLastSpentLivesTime* spent = _s.game.Get<CLastSpentLivesTime>();
    // With no recorded time, or one of zero ticks, the reference is now. The elapsed time is then
    // 0 and the full restore time is waited.
    const runtime::DateTime reference = spent && spent->Value.Ticks() > 0 ? spent->Value : now;
    const float elapsed = static_cast<float>((now - reference).TotalSeconds());
    // The wait covers all missing lives, less the time already run. With 3 of 5 lives, 1800 s per
    // life and 600 s elapsed it is 1800 * 2 - 600 = 3000 s. A negative result becomes 0 and fails
    // the check below.
    const float remaining =
        std::max(0.0f, player.LivesRestoreTimeSec * static_cast<float>(max - lives) - elapsed);
    if (remaining > 30.0f)
        SetNotification(NotificationChannelId::GameEvents, _s.device.LocalNow().AddSeconds(remaining),
                        TitleTermLives, BodyTermLives);
}

void ComeBackNotificationsController::SetIncomeNotification() {
    if (_s.tutorial && _s.tutorial->IsTutorialStepRunning())
        return;
    if (!_s.timers)
        return;
    // Zero ticks stand for no time chosen yet, which is why the loop accepts the first candidate
    // without comparing it. Negative times are skipped: from 40, -5 and 25 minutes the result is
    // 25.
    runtime::TimeSpan best;
    for (runtime::TimeSpan t : _s.timers->TimesToPassiveIncome(_s.clock.UtcNow()))
        if (t.Ticks() >= 0 && (best.Ticks() == 0 || t < best))
            best = t;
    if (best.Ticks() > 0)
        SetNotification(NotificationChannelId::GameEvents, _s.device.LocalNow().Add(best), TitleTermIncome,
                        BodyTermIncome);
}

std::string ComeBackNotificationsController::Text(std::string_view term) const {
    // Without a localization the term itself becomes the visible text.
    return _s.texts ? _s.texts->Get(term) : std::string(term);
}

bool GameContextFacts::IsTutorialStepRunning() {
    return _game.Has<CTutorialActive>();
}

std::optional<int> GameContextFacts::Lives() {
    // Asking Has first keeps a missing entry apart from a count of 0, which SetLivesNotification
    // would take as all lives missing.
    if (!CGameResourcesExtensions::Has(_game, GameResourceId::Lives))
        return std::nullopt;
    return foundation::MathEx::SaturatingCast<int>(
        CGameResourcesExtensions::Get(_game, GameResourceId::Lives));
}

void InstallNotificationBindings(runtime::di::Container& container) {
    // One shared object answers for both interfaces, and the controller's TryResolve calls below
    // pick it up through them.
    container.Bind<GameContextFacts, ITutorialStepState, ILivesCount>()
        .FromMethod([](runtime::di::Container& c) {
            return std::make_shared<GameContextFacts>(*c.Resolve<GameContext>());
        })
        .AsSingle();
    container.Bind<ComeBackNotificationsController, IApplicationPauseHandler>()
        .FromMethod([](runtime::di::Container& c) {
            // Sources holds references and raw pointers and owns nothing, so the resolved objects
            // must be kept alive elsewhere for as long as the controller. The last four may be
            // null, and the methods that use them check for that.
            return std::make_shared<ComeBackNotificationsController>(ComeBackNotificationsController::Sources{
                *c.Resolve<GameContext>(), *c.Resolve<app::INativeNotificationsService>(),
                *c.Resolve<engine::ITrustedClock>(), *c.Resolve<engine::IDeviceClock>(),
                *c.Resolve<IGameData>(), c.TryResolve<engine::Localization>().get(),
                c.TryResolve<ILivesCount>().get(), c.TryResolve<ITutorialStepState>().get(),
                c.TryResolve<ILocationTimers>().get()});
        })
        // Made with the container, so that it hears the first pause whoever asks for it.
        .AsEager();
}

} // namespace game
