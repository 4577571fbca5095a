/*
 * Checks the upgrade rules that need only the game context and its entities, with no controller
 * involved. The context starts without a mission index or upgrade entities and the tests add them
 * step by step, so an expectation shows the effect of the change just before it. Unlocking is read
 * from a model's conditions, lookup from an entity's components, and remaining delivery time from
 * a timer and a delivery together.
 */
#include "game/location/api/upgrade_extensions.hpp"
#include "game/shell/api/core_components.hpp"
#include "location_fixture.hpp"

using namespace game;

namespace location_test {

namespace {

// Both conditions have to hold for an unlock. Mission number 2 is met by mission index 1 and not
// by index 0, so the number counts from one and the index from zero.
std::vector<std::shared_ptr<IUnlockCondition>> Conditions(int missionNumber, const std::string& upgradeId) {
    return {std::make_shared<MissionUnlockCondition>(missionNumber),
            std::make_shared<UpgradeUnlockCondition>(upgradeId)};
}

} // namespace

TEST_F(LocationTest, UnlockRuleReadsMissionIndexAndUpgradeEntities) {
    UpgradeModel& needed = MakeUpgradeModel("counter");
    UpgradeModel& gated = MakeUpgradeModel("balloons_time");
    gated._unlockConditions = Conditions(2, "counter");
    StationModel station;
    station._unlockConditions = Conditions(2, "counter");
    StationModel open;

    EXPECT_TRUE(UpgradeExtensions::IsUnlocked(open, Game()));
    EXPECT_TRUE(UpgradeExtensions::IsUnlocked(needed, Game()));
    // No index counts as the first mission, no upgrade entity as not bought.
    EXPECT_FALSE(UpgradeExtensions::IsUnlocked(gated, Game()));
    Game().Set<CCurrentMissionIndex>(1);
    EXPECT_FALSE(UpgradeExtensions::IsUnlocked(gated, Game()));

    ecs::Entity& counter = AddUpgrade(needed, 0);
    // The upgrade entity now exists, but at level 0, which still counts as not bought.
    EXPECT_FALSE(UpgradeExtensions::IsUnlocked(station, Game()));
    counter.Set<CUpgradeLvl>(1);
    EXPECT_TRUE(UpgradeExtensions::IsUnlocked(station, Game()));
    EXPECT_TRUE(UpgradeExtensions::IsUnlocked(gated, Game()));
    // A locked upgrade does not satisfy the condition, even though its level stays 1.
    counter.SetFlag<CUpgradeLocked>(true);
    EXPECT_FALSE(UpgradeExtensions::IsUnlocked(gated, Game()));
    counter.SetFlag<CUpgradeLocked>(false);
    Game().Set<CCurrentMissionIndex>(0);
    EXPECT_FALSE(UpgradeExtensions::IsUnlocked(station, Game()));
}

TEST_F(LocationTest, GetUpgradeNeedsBothComponentsAndMatchesTheIdExactly) {
    UpgradeModel& model = MakeUpgradeModel("Counter");
    // An entity that carries the upgrade without a level is passed over by the lookup.
    ecs::Entity& withoutLevel = Game().CreateEntity();
    withoutLevel.Set<CUpgrade>(&model);
    EXPECT_EQ(CUpgradeExtensions::GetUpgrade(Game(), app::DbEntityId("Counter")), nullptr);
    ecs::Entity& entity = AddUpgrade(model, 2);
    EXPECT_EQ(CUpgradeExtensions::GetUpgrade(Game(), app::DbEntityId("Counter")), &entity);
    EXPECT_EQ(CUpgradeExtensions::GetUpgrade(Game(), app::DbEntityId("counter")), nullptr);
}

TEST_F(LocationTest, RemainDeliveryTimeCountsOnlyARunningDelivery) {
    UpgradeModel& model = MakeUpgradeModel("counter");
    ecs::Entity& entity = AddUpgrade(model, 1);
    const runtime::DateTime now(2026, 1, 1, 12, 0, 0, runtime::DateTimeKind::Utc);
    EXPECT_EQ(UpgradeExtensions::GetRemainDeliveryTimeSec(nullptr, now), 0);
    EXPECT_EQ(UpgradeExtensions::GetRemainDeliveryTimeSec(&entity, now), 0);

    auto& timer = entity.Add<CGlobalTimer>();
    timer.Start = now;
    timer.End = now.AddSeconds(90);
    EXPECT_EQ(UpgradeExtensions::GetRemainDeliveryTimeSec(&entity, now), 0); // a timer without delivery
    entity.Set<CDelivery>(2);
    EXPECT_DOUBLE_EQ(UpgradeExtensions::GetRemainDeliveryTimeSec(&entity, now.AddSeconds(30)), 60);
    // An overdue delivery gives a negative rest, 90 - 100 = -10; the result is not cut off at 0.
    EXPECT_DOUBLE_EQ(UpgradeExtensions::GetRemainDeliveryTimeSec(&entity, now.AddSeconds(100)), -10);
    entity.Remove<CGlobalTimer>();
    EXPECT_EQ(UpgradeExtensions::GetRemainDeliveryTimeSec(&entity, now), 0);
}

} // namespace location_test
