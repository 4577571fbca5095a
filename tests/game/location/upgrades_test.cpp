// Buying upgrade levels: the delivery start and the grant through the finance processor.
#include "engine/device/trusted_clock.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/location/api/upgrade_extensions.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "game/location/location_state_bindings.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "location_fixture.hpp"

using namespace game;

namespace location_test {

namespace {

// Runs the real upgrades controller in a child container, with the fixture's game context and data
// and a clock that stands at a fixed time. BeginUpgrade and the finance processor's grant are
// tested as the two halves of one purchase.
class UpgradesTest : public LocationTest {
protected:
    UpgradesTest() {
        child = container.CreateChild();
        child->Bind<GameContext>().FromInstance(Game());
        child->Bind<engine::ITrustedClock>().FromInstance(clock);
        child->Bind<IGameData>().FromInstance(data);
        InstallLocationStateLocationBindings(*child);
        upgrades = child->Resolve<IUpgradesController>();
        // Comes after the bindings, because the finance processor is handed the finished child
        // container to resolve from.
        finance->Resolve(*child);
    }

    // Waiting on Result makes the grant finish before the next line and rethrows its failure here,
    // which the missing-upgrade check relies on.
    void Grant(const std::string& id, int level) {
        finance->ProcessAsync(std::make_shared<UpgradeReward>(app::DbEntityId(id), level)).Result();
    }

    // Members are built in this order and destroyed in reverse: the clock copies its start from
    // this value, and the controller and the container go away before the clock they were given.
    const runtime::DateTime now{2026, 3, 1, 8, 0, 0, runtime::DateTimeKind::Utc};
    engine::ManualTrustedClock clock{now};
    std::unique_ptr<runtime::di::Container> child;
    std::shared_ptr<IUpgradesController> upgrades;
};

TEST_F(UpgradesTest, ALevelComesAtOnceOrAfterItsDeliveryAndStaleRequestsChangeNothing) {
    UpgradeModel& model = MakeUpgradeModel("counter", 3, 0);
    // The list counts from zero, so index 1 is level 2: level 1 comes without a delivery and level
    // 2 takes 90 seconds.
    model._levels[1]._deliveryTime = 90;
    ecs::Entity& entity = AddUpgrade(model, 0);

    EXPECT_FALSE(upgrades->BeginUpgrade(entity, 2)) << "not the next level";
    EXPECT_TRUE(upgrades->BeginUpgrade(entity, 1)) << "no delivery time";
    EXPECT_FALSE(entity.Has<CGlobalTimer>());
    Grant("counter", 1);
    EXPECT_EQ(entity.GetInt<CUpgradeLvl>(), 1);

    EXPECT_FALSE(upgrades->BeginUpgrade(entity, 3));
    EXPECT_FALSE(entity.Has<CDelivery>());
    // False also means that a delivery has begun, the same answer as for a refused level, so the
    // components checked next tell the two cases apart.
    EXPECT_FALSE(upgrades->BeginUpgrade(app::DbEntityId("counter"), 2)) << "a delivery started";
    EXPECT_EQ(entity.GetInt<CDelivery>(), 2);
    ASSERT_TRUE(entity.Has<CGlobalTimer>());
    EXPECT_EQ(entity.Get<CGlobalTimer>()->Start, now);
    EXPECT_EQ(entity.Get<CGlobalTimer>()->End, now.AddSeconds(90));
    EXPECT_EQ(upgrades->GetNextLevel(entity)->_level, 2) << "the delivered level is not bought yet";
    EXPECT_DOUBLE_EQ(UpgradeExtensions::GetRemainDeliveryTimeSec(&entity, now.AddSeconds(30)), 60);

    EXPECT_FALSE(upgrades->BeginUpgrade(app::DbEntityId("nothing"), 1));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Entity with upgradeId=nothing not found!"));
}

TEST_F(UpgradesTest, AGrantEndsTheDeliveryAndRaisesOnlyToTheNextLevel) {
    UpgradeModel& model = MakeUpgradeModel("counter", 2, 60);
    ecs::Entity& entity = AddUpgrade(model, 0);
    ASSERT_FALSE(upgrades->BeginUpgrade(entity, 1));

    // Going from level 0 to 2 would skip a level, so the level stays, yet the running delivery is
    // ended all the same.
    Grant("counter", 2); // not the next level
    EXPECT_EQ(entity.GetInt<CUpgradeLvl>(), 0);
    EXPECT_FALSE(entity.Has<CDelivery>());
    EXPECT_FALSE(entity.Has<CGlobalTimer>());

    ASSERT_FALSE(upgrades->BeginUpgrade(entity, 1));
    Grant("counter", 1);
    EXPECT_EQ(entity.GetInt<CUpgradeLvl>(), 1);
    EXPECT_FALSE(entity.Has<CDelivery>());
    // No delivery was begun for level 2; the grant checks only that it is the next level.
    Grant("counter", 2);
    EXPECT_EQ(entity.GetInt<CUpgradeLvl>(), 2);
    // Level 2 is the last of this model's two levels, so there is no next one to offer or to
    // begin.
    EXPECT_EQ(upgrades->GetNextLevel(entity), nullptr);
    EXPECT_FALSE(upgrades->BeginUpgrade(entity, 3));

    try {
        Grant("missing", 1);
        ADD_FAILURE() << "no throw";
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Upgrade with id: 'missing' is missing!");
    }
    // The call itself stands outside the expectation, so the failure has to arrive through the
    // returned task and not as a direct throw.
    auto label = finance->GetLabelAsync(std::make_shared<UpgradeReward>(app::DbEntityId("counter"), 1));
    EXPECT_THROW(label.Result(), runtime::InvalidOperationException);
}

TEST_F(UpgradesTest, MaxLevelCountsLockedAndFinishedUpgradesAsDone) {
    EXPECT_TRUE(upgrades->IsMaxLvl()) << "no upgrades";
    ecs::Entity& done = AddUpgrade(MakeUpgradeModel("done", 2), 2);
    ecs::Entity& locked = AddUpgrade(MakeUpgradeModel("locked", 2), 0);
    // At level 0 of 2 this upgrade counts as done only because of the lock; clearing the flag
    // below turns the answer to false.
    locked.SetFlag<CUpgradeLocked>(true);
    EXPECT_TRUE(upgrades->IsMaxLvl());
    locked.SetFlag<CUpgradeLocked>(false);
    EXPECT_FALSE(upgrades->IsMaxLvl());
    EXPECT_EQ(upgrades->GetNextLevel(done), nullptr);
}

} // namespace

} // namespace location_test
