/*
 * Pauses and resumes ComeBackNotificationsController and checks which local notifications it asks
 * the platform service for. The fixture gives the controller hand-set clocks, a recording service
 * and plain fields for lives, deliveries and incomes, so a test sets the fields, calls
 * OnApplicationPause and reads what was recorded. Leaving schedules a batch and keeps its ids;
 * coming back, or leaving a second time, cancels that batch by those ids. Expected times are in
 * device-local time, while game events are measured from the trusted clock.
 */
#include "../shell_fixture.hpp"
#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_context.hpp"
#include "app/configdb/db_types.hpp"
#include "app/modules/module_types.hpp"
#include "app/persistence/register_persistence_types.hpp"
#include "engine/device/device_clock.hpp"
#include "engine/device/trusted_clock.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/register_economy_types.hpp"
#include "game/location/api/location_timers.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/shell_model_types.hpp"
#include "game/shell/game_data.hpp"
#include "game/shell/notifications/come_back_notifications_controller.hpp"
#include "game/shell/notifications/come_back_sources.hpp"
#include "game/shell/save/save_module.hpp"

#include <algorithm>
#include <string>
#include <vector>

using namespace game;
using app::NotificationChannelId;

namespace {

struct Scheduled {
    NotificationChannelId channel;
    runtime::DateTime localTime;
    std::string title;
};

// Ids are "1", "2" and so on, never reused within a test, so a cancelled id points to exactly one
// earlier call. CancelAllNotifications records nothing, which means that entries in cancelled come
// from cancelling ids one by one.
class RecordingNotifications final : public app::INativeNotificationsService {
public:
    std::string SetNotification(NotificationChannelId channel, runtime::DateTime localTime, std::string title,
                                std::string) override {
        scheduled.push_back({channel, localTime, std::move(title)});
        return std::to_string(++_next);
    }
    void CancelNotification(const std::string& id) override { cancelled.push_back(id); }
    void CancelAllNotifications() override {}

    std::vector<Scheduled> scheduled;
    std::vector<std::string> cancelled;

private:
    int _next = 0;
};

// One object stands in for three interfaces. The time arguments are ignored: deliveries and
// incomes are returned exactly as set, so a test gives them as offsets from the moment of leaving.
struct Sources final : ILivesCount, ITutorialStepState, ILocationTimers {
    std::optional<int> Lives() override { return lives; }
    bool IsTutorialStepRunning() override { return tutorialStep; }
    std::vector<double> RemainDeliveryTimesSec(runtime::DateTime) override { return deliveries; }
    std::vector<runtime::TimeSpan> TimesToPassiveIncome(runtime::DateTime) override { return incomes; }

    // Equal to the LivesMax set in the fixture, so by default no life is missing and no lives
    // notification is due.
    int lives = 5;
    bool tutorialStep = false;
    std::vector<double> deliveries;
    std::vector<runtime::TimeSpan> incomes;
};

class ComeBackTest : public shell_test::ShellTest {
protected:
    ComeBackTest() {
        app::RegisterPersistenceTypes(*registry);
        auto db = registry->Module("Tests.Db");
        app::RegisterDbTypes(db);
        auto modules = registry->Module("Tests.Modules");
        app::RegisterModuleTypes(modules);
        auto m = registry->Module("Tests.ComeBack");
        RegisterFinanceContracts(m);
        RegisterShellModelTypes(m);
        RegisterSaveTypes(m);
        RegisterEconomyTypes(m); // the resource table that holds the lives
        // The contexts inherited from the base fixture are released before the singleton is
        // destroyed, and new ones are made only after the registrations above, so they are built
        // with those types in place.
        contexts.reset();
        ecs::Contexts::DestroyInstance();
        contexts = std::make_unique<EcsContexts>();

        auto player = std::make_shared<PlayerModel>();
        // These two numbers decide the lives cases: each missing life takes 1800 s, so 3 lives of
        // 5 need 2 * 1800 = 3600 s.
        player->LivesMax = 5;
        player->LivesRestoreTimeSec = 1800;
        data.Context = std::make_shared<app::DbContext>(
            std::vector<std::shared_ptr<app::IDbCollection>>{std::make_shared<app::DbCollection>(
                registry->Get<PlayerModel>(), std::vector<std::shared_ptr<app::IDbEntity>>{player})});
        controller =
            std::make_unique<ComeBackNotificationsController>(ComeBackNotificationsController::Sources{
                contexts->Game(), notifications, clock, device, data, nullptr, &sources, &sources, &sources});
    }
    runtime::DateTime Local(int day, int hour, int minute = 0, int second = 0) const {
        return runtime::DateTime(2030, 3, day, hour, minute, second, runtime::DateTimeKind::Local);
    }

    // Leaving at 21:00 local time (UTC+3); the trusted clock is in UTC.
    engine::ManualTrustedClock clock{runtime::DateTime(2030, 3, 10, 18, 0, 0, runtime::DateTimeKind::Utc)};
    engine::ManualDeviceClock device{runtime::DateTime(2030, 3, 10, 18, 0, 0, runtime::DateTimeKind::Utc),
                                     runtime::TimeSpan::FromHours(3)};
    RecordingNotifications notifications;
    Sources sources;
    GameData data;
    // Declared last, so it is destroyed first, while the clocks, sources, data and recorder it was
    // given still exist.
    std::unique_ptr<ComeBackNotificationsController> controller;
};

TEST_F(ComeBackTest, LeavingWithNothingRunningSchedulesTheFourRemindersOnTheDefaultChannel) {
    controller->OnApplicationPause(true);
    ASSERT_EQ(notifications.scheduled.size(), 4u);
    // The number in each title is the hours after leaving at 21:00 on the 10th: +12 is 09:00 and
    // +20 is 17:00 on the 11th, +32 is 05:00 and +50 is 23:00 on the 12th.
    const runtime::DateTime expected[] = {Local(11, 9), Local(11, 17), Local(12, 5), Local(12, 23)};
    const char* titles[] = {"PushNotification/ComeBack12/Title", "PushNotification/ComeBack20/Title",
                            "PushNotification/ComeBack32/Title", "PushNotification/ComeBack50/Title"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(notifications.scheduled[i].channel, NotificationChannelId::Default);
        EXPECT_EQ(notifications.scheduled[i].localTime.Ticks(), expected[i].Ticks()) << i;
        EXPECT_EQ(notifications.scheduled[i].title, titles[i]);
    }
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, "set notification: PushNotification/ComeBack12/Title"));
}

// Each row gives the state at the moment of leaving and the offsets expected from it. The first
// row has two lives missing and 600 s already waited, so 2 * 1800 - 600 = 3000 s; the second has
// 1800 - 1790 = 10 s left, and nothing is scheduled. A delivery already past still counts as the
// earliest, while past incomes are skipped: of 3600, 120 and -5 the 120 wins.
TEST_F(ComeBackTest, GameEventsAreCountedOnTheTrustedClockAndScheduledOnTheirChannel) {
    struct Case {
        const char* name;
        int lives;
        std::optional<double> spentSecondsAgo;
        std::vector<double> deliveries;
        std::vector<double> incomes;
        bool tutorialStep;
        // Seconds after leaving of the delivery, lives and income notifications; none for -1.
        double delivery, livesFull, income;
    };
    const Case cases[] = {
        {"lives 3 of 5, 600 s waited", 3, 600.0, {}, {}, false, -1, 3000, -1},
        {"10 s to full lives is too close", 4, 1790.0, {}, {}, false, -1, -1, -1},
        {"no restore instant: the full time", 3, std::nullopt, {}, {}, false, -1, 3600, -1},
        {"the earliest delivery and income", 5, std::nullopt, {500, 90}, {3600, 120, -5}, false, 90, -1, 120},
        {"a run-out delivery is still the earliest", 5, std::nullopt, {-10, 400}, {}, false, -10, -1, -1},
        {"no income during a tutorial step", 5, std::nullopt, {}, {120}, true, -1, -1, -1},
        {"every income has passed", 5, std::nullopt, {}, {-1, -60}, false, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one controller and one recorder, so the previous row's records are
        // dropped first.
        notifications.scheduled.clear();
        sources.lives = c.lives;
        sources.tutorialStep = c.tutorialStep;
        sources.deliveries = c.deliveries;
        sources.incomes.clear();
        for (double s : c.incomes)
            sources.incomes.push_back(runtime::TimeSpan::FromSeconds(s));
        // Without the removal, the instant set by an earlier row would remain and shorten the wait
        // in rows that expect the full restore time.
        if (c.spentSecondsAgo)
            contexts->Game().Set<CLastSpentLivesTime>(clock.UtcNow().AddSeconds(-*c.spentSecondsAgo));
        else
            contexts->Game().Remove<CLastSpentLivesTime>();

        controller->OnApplicationPause(true);
        std::vector<std::pair<std::string, double>> events;
        // Keeps only the game events, since the reminders on the Default channel are recorded in
        // the same list, and turns each time into seconds after 21:00 on the 10th.
        for (const Scheduled& s : notifications.scheduled)
            if (s.channel == NotificationChannelId::GameEvents)
                events.emplace_back(s.title, (s.localTime - Local(10, 21)).TotalSeconds());
        // The vectors are compared element by element, so the scheduling order is checked too:
        // delivery, then lives, then income.
        std::vector<std::pair<std::string, double>> expected;
        if (c.delivery != -1)
            expected.emplace_back("PushNotification/Delivery/Title", c.delivery);
        if (c.livesFull != -1)
            expected.emplace_back("PushNotification/Lives/Title", c.livesFull);
        if (c.income != -1)
            expected.emplace_back("PushNotification/Income/Title", c.income);
        EXPECT_EQ(events, expected);
        controller->OnApplicationPause(false);
    }
}

// A first start closed at the consent window: the shop has not loaded yet, so the profile has no lives
// at all. That is no heart missing, and no "hearts are full" may be promised; once the lives exist,
// missing ones count as before.
TEST_F(ComeBackTest, LivesNotLoadedYetAreNoMissingLives) {
    // Here the lives are read from the game context instead of the Sources fake, which always has
    // a number to report.
    GameContextFacts facts(contexts->Game());
    ComeBackNotificationsController leaving(ComeBackNotificationsController::Sources{
        contexts->Game(), notifications, clock, device, data, nullptr, &facts, &sources, &sources});
    const auto livesNotifications = [&] {
        return std::count_if(notifications.scheduled.begin(), notifications.scheduled.end(),
                             [](const Scheduled& s) { return s.title == "PushNotification/Lives/Title"; });
    };
    leaving.OnApplicationPause(true);
    EXPECT_EQ(notifications.scheduled.size(), 4u);
    EXPECT_EQ(livesNotifications(), 0);
    leaving.OnApplicationPause(false);

    CGameResourcesExtensions::Set(contexts->Game(), GameResourceId::Lives, 3);
    // The recorder is not cleared between the two departures. The first added no lives entry, so
    // the one counted now comes from this call, with 3 lives of 5.
    leaving.OnApplicationPause(true);
    EXPECT_EQ(livesNotifications(), 1);
}

TEST_F(ComeBackTest, ComingBackOrLeavingAgainCancelsWhatWasScheduled) {
    sources.lives = 2;
    controller->OnApplicationPause(true);
    const std::vector<std::string> first = controller->NotificationIds();
    // Four reminders plus one for the lives, as 2 of 5 leaves three missing.
    ASSERT_EQ(first.size(), 5u);
    // Leaving twice with no return between cancels the first five ids, in order, and schedules
    // five more.
    controller->OnApplicationPause(true);
    EXPECT_EQ(notifications.cancelled, first);
    controller->OnApplicationPause(false);
    EXPECT_TRUE(controller->NotificationIds().empty());
    EXPECT_EQ(notifications.cancelled.size(), 10u);
    // The id list is already empty, so a second return cancels nothing and the total stays at 5 +
    // 5.
    controller->OnApplicationPause(false);
    EXPECT_EQ(notifications.cancelled.size(), 10u);
}

} // namespace
