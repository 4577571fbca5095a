/*
 * Covers the small device services a game leans on: the data folder, pause and quit events,
 * notifications, confirmation dialogs, device identity and the clock. Each is driven without a
 * user or a screen, through scripted answers, a manual clock and preferences held in memory. Event
 * order matters most in the lifecycle tests, where listeners append to one shared list that is
 * compared as a whole.
 */
#include "engine/device/app_lifecycle.hpp"
#include "engine/device/confirmation_dialog.hpp"
#include "engine/device/data_folder.hpp"
#include "engine/device/device_clock.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/notifications.hpp"
#include "engine/device/temp_folder.hpp"
#include "runtime/errors.hpp"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace engine {
namespace {

using runtime::DateTime;
using runtime::TimeSpan;

TEST(DataFolder, TheCommandLineOverridesTheDefault) {
    struct Case {
        std::vector<const char*> argv;
        std::optional<std::string> folder;
    };
    // Both spellings are accepted, a trailing slash is dropped and the last of several wins. An
    // option that merely begins with the same letters is not taken for it.
    const Case cases[] = {
        {{"game"}, std::nullopt},
        {{"game", "--data-dir", "/tmp/a/"}, "/tmp/a"},
        {{"game", "--data-dir=/tmp/b", "--fast"}, "/tmp/b"},
        {{"game", "--data-dir", "x", "--data-dir", "y"}, "y"},
        {{"game", "--data-directory", "x"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDataDirArgument(static_cast<int>(c.argv.size()), c.argv.data()), c.folder)
            << c.argv.size();
    // An option without a value is an error rather than a silent fall back to the default folder.
    const char* missing[] = {"game", "--data-dir"};
    EXPECT_THROW(ParseDataDirArgument(2, missing), runtime::ArgumentException);
    const char* empty[] = {"game", "--data-dir="};
    EXPECT_THROW(ParseDataDirArgument(2, empty), runtime::ArgumentException);

    testing::TempFolder temp;
    std::string wanted = temp.Path("nested/data");
    const char* argv[] = {"game", "--data-dir", wanted.c_str()};
    // The missing parent folder is created as well.
    EXPECT_EQ(ResolveDataFolder(3, argv, "Org", "App"), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST(Lifecycle, PauseComesFirstAndEachChangeIsRaisedOnce) {
    AppLifecycle lifecycle;
    std::vector<std::string> order;
    auto a = lifecycle.PauseChanged.Subscribe([&](bool p) { order.push_back(p ? "pause" : "resume"); });
    auto b = lifecycle.QuitRequested.Subscribe([&] { order.push_back("quit"); });
    lifecycle.SetPaused(true);
    lifecycle.SetPaused(true);
    lifecycle.SetPaused(false);
    // Quitting raises a pause first, so listeners that save on pause get their turn before the
    // game ends. The second request raises nothing.
    lifecycle.RequestQuit();
    lifecycle.RequestQuit();
    EXPECT_EQ(order, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
}

TEST(Lifecycle, ATerminationSignalIsPickedUpByTheLoop) {
    InstallTerminationSignalHandlers();
    AppLifecycle lifecycle;
    std::vector<std::string> order;
    auto a = lifecycle.PauseChanged.Subscribe([&](bool p) { order.push_back(p ? "pause" : "resume"); });
    auto b = lifecycle.QuitRequested.Subscribe([&] { order.push_back("quit"); });
    // raise returns only after the handler has run, so the flag is already set on the next line.
    std::raise(SIGTERM);
    EXPECT_TRUE(order.empty()); // the handler only leaves a flag
    lifecycle.PollSignals();
    // The first poll took the signal, so this one must not raise it again.
    lifecycle.PollSignals();
    EXPECT_EQ(order, (std::vector<std::string>{"pause", "quit"}));
    // Handlers belong to the whole process; leaving them in place would affect the tests that run
    // later.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

TEST(Notifications, ScheduledOnRegisteredChannelsAndCancelled) {
    DesktopNotifications notifications;
    notifications.RegisterChannel({"default", "Generic Channel", "Generic notifications", 3});
    LocalNotification n{"default", DateTime(2024, 1, 1, 9, 0, 0), "Come back", "Flowers wait", "icon_0",
                        "icon_1"};
    int first = notifications.Schedule(n);
    int second = notifications.Schedule(n);
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    notifications.Cancel(first);
    // Cancelling an id that was never given out is ignored.
    notifications.Cancel(12345);
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].id, second);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Pending().empty());
    // This channel was not registered, and scheduling on it throws.
    n.channelId = "game_events";
    EXPECT_THROW(notifications.Schedule(n), runtime::ArgumentException);
}

TEST(Dialog, ScriptedAnswersArriveOnceEachInOrder) {
    ScriptedConfirmationDialog dialog;
    std::vector<DialogAnswer> answers;
    // An answer scripted in advance is used up by the next Show. The second dialog finds none left
    // and waits until Answer is called.
    dialog.Script(DialogAnswer::Yes);
    dialog.Show({"Rate us", "Like it?", "Yes", "No"}, [&](DialogAnswer a) { answers.push_back(a); });
    dialog.Show({"Again", "", "Yes", "No"}, [&](DialogAnswer a) { answers.push_back(a); });
    EXPECT_EQ(dialog.Waiting(), 1);
    EXPECT_TRUE(dialog.Answer(DialogAnswer::No));
    // Nothing is waiting any more, so the answer is turned down and no callback runs twice.
    EXPECT_FALSE(dialog.Answer(DialogAnswer::No));
    EXPECT_EQ(answers, (std::vector<DialogAnswer>{DialogAnswer::Yes, DialogAnswer::No}));
    EXPECT_EQ(dialog.Requests().at(0).title, "Rate us");
}

TEST(Device, IdStaysForTheInstallationAndNamesAreReported) {
    MemoryPreferences prefs;
    DesktopDevice device("Petal Rush", "1.2.3", prefs);
    std::string id = device.DeviceId();
    EXPECT_EQ(id.size(), 32u);
    // The id lives in the preferences, not in the object, so another device over the same
    // preferences reports the same one.
    EXPECT_EQ(DesktopDevice("Petal Rush", "1.2.3", prefs).DeviceId(), id);
    EXPECT_EQ(device.ProductName(), "Petal Rush");
    EXPECT_EQ(device.ApplicationVersion(), "1.2.3");
    EXPECT_EQ(device.PlatformName(), "Linux");
    device.Vibrate();
    EXPECT_EQ(device.Vibrations(), 1);
}

TEST(DeviceClock, LocalTimeIsUtcPlusTheOffset) {
    // 22:30 plus three hours is 01:30 on the next day, so the date has to carry over too.
    ManualDeviceClock clock(DateTime(2024, 3, 1, 22, 30, 0), TimeSpan(3, 0, 0));
    EXPECT_EQ(clock.LocalNow(), DateTime(2024, 3, 2, 1, 30, 0));
    EXPECT_EQ(clock.LocalNow().Kind(), runtime::DateTimeKind::Local);
    SystemDeviceClock system;
    EXPECT_EQ((system.LocalNow() - system.UtcNow()).Ticks() / TimeSpan::TicksPerMinute,
              system.UtcOffset().Ticks() / TimeSpan::TicksPerMinute);
}

} // namespace
} // namespace engine
