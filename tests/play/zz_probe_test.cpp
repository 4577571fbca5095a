/*
 * Drives the game from consent through the hub, the shop, the add-lives button and back, printing
 * the screen stack, the lock state with its lockers, and the Play button's position to stderr
 * after each stage. The test body asserts only that start-up and consent succeed; the rest is
 * output to read.
 */
#include "journey_fixture.hpp"
#include "engine/input/input.hpp"
#include "game/shell/states/location_scope.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include <iostream>
namespace {
class ProbeTest : public play::JourneyFixture {
protected:
    void Report(const char* what) {
        auto& lock = *App().Resolve<game::LocationScope>()->Container().Resolve<game::LockScreenView>();
        std::string lockers; for (auto& l : lock.Lockers()) lockers += l.ToString() + " ";
        std::cerr << what << ": stack " << dynamic_cast<ui::ScreenManager&>(Screens()).ToString() << " locked " << lock.IsLocked() << " [" << lockers << "] play at " << host->ScreenPositionOf(std::string(Hub) + "/Play").x << "," << host->ScreenPositionOf(std::string(Hub) + "/Play").y << "\n";
    }
};
TEST_F(ProbeTest, EscapeThenPlay) {
    ASSERT_TRUE(Start({.drawing = false}));
    ASSERT_TRUE(ConsentAndHub());
    host->Step(60);
    Report("hub");
    host->Tap(std::string(Hub) + "/Upgrade");
    host->Step(30);
    Report("shop");
    host->Tap("UiRoot/CurrencyPanel/Lives/Add");
    // Reports after every 2 steps, 12 in all, so a lock held only briefly after the tap still
    // appears in the output.
    for (int i = 0; i < 6; ++i) { host->Step(2); Report("lives add"); }
    host->Step(60);
    Report("later");
    host->PressKey(engine::Key::Escape);
    host->Step(60);
    Report("shop closed");
    Report("resized");
    host->PressKey(engine::Key::Escape);
    host->Step(30);
    Report("escaped");
    host->Tap(std::string(Hub) + "/Play");
    host->Step(60);
    Report("played");
}
}
