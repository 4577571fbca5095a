/*
 * Follows upgrades from the first start of a location to a delivered level. One test runs the
 * systems that create upgrade entities, set lock flags and buy free levels; another cuts back
 * delivery timers that are too long. The last takes ended deliveries through a tutorial step, the
 * grant and the popup. Entities carry the state between systems: the level, a lock flag, the level
 * being delivered and its timer.
 */
#include "../play/location_play_fixture.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/location_windows.hpp"
#include "game/location/api/upgrade_extensions.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "game/location/systems/upgrade_systems.hpp"
#include "game/location/upgrades/upgrades_controller.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "runtime/tasks/task_scope.hpp"

namespace {

using game::CDelivery;
using game::CGlobalTimer;
using game::CUpgradeLocked;
using game::CUpgradeLvl;

class UpgradeSystemsTest : public location_play_test::LocationPlayTest {
protected:
    UpgradeSystemsTest() {
        lockScreen = &world.CreateObject("Lock").AddComponent<game::LockScreenView>();
        upgrades = std::make_shared<game::UpgradesController>(Game(), clock);
        // The bindings have to be in place before finance resolves from this container.
        container.Bind<game::IUpgradesController>().FromInstance(upgrades);
        container.Bind<game::UpgradeProcessor, game::IRewardProcessor>()
            .FromMethod([this](runtime::di::Container&) {
                // Runs when the container first needs the processor, not here. It uses the same
                // controller as the tests, and the single instance is shared afterwards.
                return std::make_shared<game::UpgradeProcessor>(*upgrades, Game());
            })
            .AsSingle();
        finance->Resolve(container);
        screens.Register(location);
        screens.Register(popup);
        // The last element of the stack is the top screen, so the tests begin with the location
        // screen on top.
        screens.stack.push_back(location);
    }

    /// A level of `model` with a price of one coin.
    static void Price(game::UpgradeModel& model, int level) {
        // Level numbers start at 1 and the vector at 0, so level 3 is index 2. A number outside
        // the model's levels makes at() throw.
        model._levels.at(static_cast<std::size_t>(level - 1))
            ._prices.push_back(std::make_shared<game::SoftCurrencyPrice>(1));
    }

    ecs::Entity* Upgrade(const char* id) {
        return game::CUpgradeExtensions::GetUpgrade(Game(), app::DbEntityId(id));
    }
    int Level(const char* id) { return Upgrade(id)->Get<CUpgradeLvl>()->GetValue(); }

    engine::World world;
    game::LockScreenView* lockScreen = nullptr;
    std::shared_ptr<game::UpgradesController> upgrades;
    location_play_test::FakeScreens screens;
    location_play_test::ScriptedTutorial tutorial;
    std::shared_ptr<location_play_test::FakeScreen<game::LocationScreen>> location =
        std::make_shared<location_play_test::FakeScreen<game::LocationScreen>>();
    std::shared_ptr<location_play_test::FakeScreen<game::IDeliveredOrderScreen>> popup =
        std::make_shared<location_play_test::FakeScreen<game::IDeliveredOrderScreen>>();
    // Declared last and so destroyed first, before the screens, tutorial and controller that its
    // tasks may still use.
    runtime::TaskScope tasks;
};

// A location without saved upgrades: one entity per configured upgrade at level 0, lock flags from
// their conditions, and free immediate levels bought one per pass until a price or a delivery stops it.
TEST_F(UpgradeSystemsTest, AFirstStartMakesLocksAndBuysTheFreeLevels) {
    auto& freebie = MakeUpgradeModel("free", 3);
    Price(freebie, 3);
    auto& slow = MakeUpgradeModel("slow", 2, 60);
    auto& locked = MakeUpgradeModel("locked", 2);
    locked._unlockConditions.push_back(std::make_shared<game::MissionUnlockCondition>(4));
    auto& saved = MakeUpgradeModel("saved", 3);
    (void)slow;
    (void)saved;
    MakeLocation("Location01", "", 1);
    BuildLocation();
    // Added before the systems start, at level 2 of 3, as if it came from a save. Its free third
    // level is bought in the first pass.
    AddUpgrade(data.Get<game::UpgradeModel>(app::DbEntityId("saved")), 2);

    game::UpgradeInitializeSystem init(Game(), locations);
    game::UpgradeUnlockSystem unlock(Game());
    game::UpgradeAutoBuySystem autoBuy(Game(), *upgrades, *finance, tasks);
    // As a feature start does: subscriptions first, then the initialize steps in order.
    unlock.Activate();
    autoBuy.Activate();
    // The order matters: entities must exist before locks are set, and locks must be set before
    // anything is bought, or "locked" would gain a free level.
    init.Initialize();
    unlock.Initialize();
    autoBuy.Initialize();

    ASSERT_NE(Upgrade("slow"), nullptr);
    EXPECT_EQ(Game().AllOf<game::CUpgrade>().ToArray().size(), 4u) << "the saved one keeps its entity";
    EXPECT_TRUE(Upgrade("locked")->Has<CUpgradeLocked>());
    EXPECT_FALSE(Upgrade("free")->Has<CUpgradeLocked>());
    // Level 2 is free as well, but one pass buys a single level per upgrade, so it has to wait for
    // the next.
    EXPECT_EQ(Level("free"), 1);
    EXPECT_EQ(Level("saved"), 3);
    EXPECT_EQ(Level("slow"), 0) << "a delivery is never bought for free";
    EXPECT_EQ(Level("locked"), 0);
    // More passes than needed: the second level takes one, and the rest show that the price on
    // level 3 really stops the buying.
    for (int frame = 0; frame < 4; ++frame) {
        unlock.Execute();
        autoBuy.Execute();
    }
    EXPECT_EQ(Level("free"), 2) << "the third level has a price";

    // Reaching the mission of the condition unlocks and buys it in the next step.
    Game().Set<game::CCurrentMissionIndex>(4);
    // The unlock runs before the purchase, so both happen within the same step.
    unlock.Execute();
    autoBuy.Execute();
    EXPECT_FALSE(Upgrade("locked")->Has<CUpgradeLocked>());
    EXPECT_EQ(Level("locked"), 1);
}

TEST_F(UpgradeSystemsTest, ADeliveryTimerLongerThanItsLevelIsCutBack) {
    auto& model = MakeUpgradeModel("lamps", 2, 2 * 3600);
    Build();
    const runtime::DateTime now = clock.UtcNow();
    ecs::Entity& far = AddUpgrade(model, 0);
    far.Set<CDelivery>(1);
    // Ten hours for a level that takes two. The second entity has one hour left, within the limit,
    // and must not be stretched to two.
    game::EntityEx::Set<CGlobalTimer>(far, now, now.AddSeconds(10 * 3600));
    ecs::Entity& near = AddUpgrade(model, 0);
    near.Set<CDelivery>(1);
    game::EntityEx::Set<CGlobalTimer>(near, now, now.AddSeconds(3600));

    game::UpgradeDeliveryTimeFixSystem fix(Game(), clock);
    fix.Initialize();
    // The timer started at the current moment, so the new end is two hours from now. The warning
    // gives the old length, 10 x 3600 = 36000 seconds.
    EXPECT_EQ(far.Get<CGlobalTimer>()->End, now.AddSeconds(2 * 3600));
    EXPECT_EQ(near.Get<CGlobalTimer>()->End, now.AddSeconds(3600));
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Warning, "Fix delivery time for lamps Location01/1: 36000.00 sec"));
}

// Ended deliveries are finished one at a time while the location screen is on top, after a running
// tutorial step: the level is granted, the delivery stays recorded until then, and the popup is shown
// with the level; the input stays locked until the popup has gone.
TEST_F(UpgradeSystemsTest, EndedDeliveriesAreGrantedOneByOneWithTheirPopup) {
    auto& balloons = MakeUpgradeModel("balloons", 2, 60);
    auto& ribbons = MakeUpgradeModel("ribbons", 2, 60);
    Build();
    for (auto* model : {&balloons, &ribbons}) {
        ecs::Entity& entity = AddUpgrade(*model, 0);
        // With a delivery time of 60 seconds the call returns false: the level is recorded as on
        // its way and not granted yet.
        ASSERT_FALSE(upgrades->BeginUpgrade(entity, 1));
    }
    game::UpgradeDeliverySystem delivery(Game(), screens, *lockScreen, tutorial, *finance, tasks);
    delivery.Initialize();
    EXPECT_FALSE(delivery.IsProcessing()) << "both timers still run";

    // An ended delivery is an entity that still has CDelivery but no timer any more. Both become
    // ready together, which lets the test see that they are handled in turn.
    Upgrade("balloons")->Remove<CGlobalTimer>();
    Upgrade("ribbons")->Remove<CGlobalTimer>();
    screens.stack.push_back(popup); // another window over the location screen
    delivery.Execute();
    EXPECT_FALSE(delivery.IsProcessing());
    screens.stack.pop_back();

    tutorial.BeginStep();
    // The location screen is on top again, so the work begins and locks the input, then waits for
    // the tutorial step before granting anything.
    delivery.Execute();
    EXPECT_TRUE(delivery.IsProcessing());
    EXPECT_TRUE(lockScreen->IsLocked());
    EXPECT_TRUE(Upgrade("balloons")->Has<CDelivery>()) << "kept for a save made while the step runs";
    EXPECT_EQ(Level("balloons"), 0);

    tutorial.EndStep();
    // The waiting work resumes inside EndStep, with no further Execute: the level is granted, the
    // record removed and the popup opened.
    EXPECT_EQ(Level("balloons"), 1);
    EXPECT_FALSE(Upgrade("balloons")->Has<CDelivery>());
    ASSERT_EQ(screens.Shows<game::IDeliveredOrderScreen>(), 1);
    auto args = std::dynamic_pointer_cast<game::DeliveredOrderScreenArgs>(screens.lastArgs);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->Model, &balloons);
    EXPECT_EQ(args->LevelNumber, 1);

    // An Execute while the popup is open starts nothing new, although "ribbons" has been ready all
    // along.
    delivery.Execute();
    EXPECT_EQ(Level("ribbons"), 0) << "the second waits for the first popup";
    screens.stack.pop_back(); // the player closes the popup
    // The work waits for the popup from frame to frame, so it takes a tick after the closing to
    // notice and release the lock.
    screens.frames.Tick(0.016, 0.016);
    EXPECT_FALSE(delivery.IsProcessing());
    EXPECT_FALSE(lockScreen->IsLocked());

    // No tutorial step is running this time, so one Execute grants the level and opens the second
    // popup.
    delivery.Execute();
    EXPECT_EQ(Level("ribbons"), 1);
    EXPECT_EQ(screens.Shows<game::IDeliveredOrderScreen>(), 2);
    screens.stack.pop_back();
    screens.frames.Tick(0.016, 0.016);
    EXPECT_FALSE(delivery.IsProcessing());
}

} // namespace
