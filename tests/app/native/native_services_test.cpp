/*
 * Checks the notification and rate-us services against devices that record what they are asked to
 * do. The notification service compares the requested time with a manually set clock, moves or
 * refuses it, and returns the device's id as text, or an empty string when it refused. The rate-us
 * service shows a dialog and opens a link only on a yes.
 */
#include "app/native/native_notifications_service.hpp"
#include "app/native/rate_us_service.hpp"
#include "engine/device/confirmation_dialog.hpp"
#include "engine/device/device_clock.hpp"
#include "engine/device/links.hpp"
#include "engine/device/notifications.hpp"
#include "runtime/time/date_time.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using runtime::DateTime;
using runtime::TimeSpan;

TEST(NativeNotifications, NightTimesMoveToNineAndNearTimesAreRefused) {
    engine::DesktopNotifications device;
    // 10:00 local on 2024-03-10.
    engine::ManualDeviceClock clock(DateTime(2024, 3, 10, 10, 0, 0), TimeSpan::FromHours(0));
    // The channels are registered by this constructor, before any notification is sent. The clock
    // is never advanced, so every case is judged from 10:00.
    DeviceNotificationsService service(device, clock);
    ASSERT_EQ(device.Channels().size(), 2u);
    EXPECT_EQ(device.Channels()[0].id, "default");
    EXPECT_EQ(device.Channels()[1].name, "Game Events");

    struct Case {
        DateTime asked;
        // Empty when the request must be refused.
        std::optional<DateTime> fires;
    };
    // 22:59 and 08:00 stay as asked, while 23:30 on the 10th and 02:00 on the 11th both move to
    // 09:00 on the 11th: the first crosses into the next day, the second stays within its own.
    const std::vector<Case> cases = {
        {DateTime(2024, 3, 10, 23, 30, 0), DateTime(2024, 3, 11, 9, 0, 0)},
        {DateTime(2024, 3, 11, 2, 0, 0), DateTime(2024, 3, 11, 9, 0, 0)},
        {DateTime(2024, 3, 11, 8, 0, 0), DateTime(2024, 3, 11, 8, 0, 0)},
        {DateTime(2024, 3, 10, 22, 59, 0), DateTime(2024, 3, 10, 22, 59, 0)},
        {DateTime(2024, 3, 10, 10, 0, 30), std::nullopt}, // within a minute
        {DateTime(2024, 3, 10, 10, 2, 0), DateTime(2024, 3, 10, 10, 2, 0)},
        {DateTime(2024, 3, 10, 1, 0, 0), std::nullopt}, // moved to 09:00 today, already past
    };
    for (const auto& c : cases) {
        // Accepted notifications pile up over the cases, so each case is measured against the
        // count just before it.
        const auto before = device.Pending().size();
        const std::string id = service.SetNotification(NotificationChannelId::GameEvents, c.asked, "t", "b");
        if (!c.fires) {
            EXPECT_EQ(id, "") << c.asked.ToString();
            EXPECT_EQ(device.Pending().size(), before);
            continue;
        }
        ASSERT_EQ(device.Pending().size(), before + 1) << c.asked.ToString();
        const auto& sent = device.Pending().back();
        EXPECT_EQ(std::to_string(sent.id), id);
        EXPECT_EQ(sent.notification.fireTime.Ticks(), c.fires->Ticks()) << c.asked.ToString();
        EXPECT_EQ(sent.notification.channelId, "game_events");
        EXPECT_EQ(sent.notification.smallIcon, "icon_0");
    }
    const auto count = device.Pending().size();
    // An empty id is what a refused request returns; cancelling it leaves the pending list as it
    // was.
    service.CancelNotification("");
    EXPECT_EQ(device.Pending().size(), count);
    service.CancelNotification(std::to_string(device.Pending().front().id));
    EXPECT_EQ(device.Pending().size(), count - 1);
}

TEST(RateUs, OnlyTheLatestRequestsLinkOpensOnYes) {
    engine::ScriptedConfirmationDialog dialog;
    engine::RecordingLinkOpener links;
    DeviceRateUsService service(dialog, links);
    service.RequestRateUs({"T", "B", "Yes", "No", "https://store.example/first"});
    service.RequestRateUs({"T", "B", "Yes", "No", "https://store.example/second"});
    // Both requests were made before any answer. The No opens nothing, and the one link opened
    // after the Yes is the second request's.
    EXPECT_TRUE(dialog.Answer(engine::DialogAnswer::No));
    EXPECT_TRUE(links.Opened().empty());
    EXPECT_TRUE(dialog.Answer(engine::DialogAnswer::Yes));
    EXPECT_EQ(links.Opened(), (std::vector<std::string>{"https://store.example/second"}));
    EXPECT_EQ(dialog.Requests()[0].title, "T");
}

} // namespace
} // namespace app
