// The location records through their serializers and the profile's JSON.
#include "engine/device/trusted_clock.hpp"
#include "game/location/save/location_serializers.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/save_components.hpp"
#include "location_fixture.hpp"
#include "runtime/json/text.hpp"

using namespace game;

namespace location_test {

namespace {

// Each test starts from the same configuration: two locations and the upgrades "counter" (row 0)
// and "shelf" (row 1). The tests pick rows by position in locationRows and upgradeRows, so a new
// row belongs after these.
class LocationSaveTest : public LocationTest {
protected:
    LocationSaveTest() {
        MakeLocation("Location01", "unlocked");
        MakeLocation("Location02", "Location01_M2");
        MakeUpgradeModel("counter", 3, 60);
        MakeUpgradeModel("shelf", 2);
        Build();
    }

    /// The record written as the profile holds it and read back as a new object.
    template <typename T>
    std::shared_ptr<app::IProfileSegmentData> RoundTrip(const std::shared_ptr<T>& record) {
        // The record goes out through the interface pointer, the same type it is read back as, so
        // its concrete type has to be recoverable from the text itself.
        const std::string text = runtime::json::Write(
            globals.Serializer().Write(std::static_pointer_cast<app::IProfileSegmentData>(record)));
        written = text;
        return globals.Serializer().Deserialize<std::shared_ptr<app::IProfileSegmentData>>(text);
    }

    // Late in the year 9999: ticks far beyond 2^53.
    const runtime::DateTime late{9999, 12, 31, 23, 59, 59, 999, runtime::DateTimeKind::Utc};
    // Stands still at `late`, which must be declared above it because members are initialised in
    // order. A time stamped by a serializer can then be compared exactly.
    engine::ManualTrustedClock clock{late};
    app::JsonGlobals globals;
    std::string written;
};

TEST_F(LocationSaveTest, LocationDataRoundTripKeepsUpgradesDeliveriesMissionAndExactTicks) {
    const UpgradeModel& counter = *upgradeRows[0];
    const UpgradeModel& shelf = *upgradeRows[1];
    ecs::Entity& delivering = AddUpgrade(counter, 2);
    delivering.Set<CDelivery>(3);
    auto& timer = delivering.Add<CGlobalTimer>();
    timer.Start = late.AddSeconds(-100);
    // A double of this size steps by 512 ticks, so a number passing through one would lose its odd
    // last digit. End is one tick before `late`, and the mission's StartTime below is three
    // before.
    timer.End = late.AddTicks(-1);
    ecs::Entity& timerOnly = AddUpgrade(shelf, 1);
    timerOnly.Add<CGlobalTimer>().End = late; // a timer without a delivery is not restored
    Game().Set<CCurrentMissionIndex>(7);
    Game().Set<CReplayCount>(2);
    auto& info = Game().Add<CActiveMissionInfo>();
    info.MissionId = app::DbEntityId("Location01_M1");
    info.StartTime = late.Ticks() - 3;
    info.HasInfinityLives = true;
    info.MissionIndex = 7;

    CurrentLocationDataSerializer serializer(Game(), clock, data);
    auto record = RoundTrip(std::static_pointer_cast<LocationData>(serializer.Serialize()));
    // Serialize also leaves the clock's time in the context, not just in the record.
    EXPECT_EQ(Game().Get<CLocationSerializationTime>()->Value, late);
    EXPECT_NE(written.find(std::to_string(late.Ticks() - 3)), std::string::npos) << written;

    // Emptying the context first means that whatever is found below came from the record.
    Game().RemoveAll();
    serializer.Deserialize(record);
    EXPECT_EQ(Game().GetTicks<CLocationSerializationTime>(), late.Ticks());
    EXPECT_EQ(Game().GetInt<CCurrentMissionIndex>(), 7);
    EXPECT_EQ(Game().GetInt<CReplayCount>(), 2);
    const auto* restored = Game().Get<CActiveMissionInfo>();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->MissionId, app::DbEntityId("Location01_M1"));
    EXPECT_EQ(restored->StartTime, late.Ticks() - 3);
    EXPECT_TRUE(restored->HasInfinityLives);
    EXPECT_EQ(restored->MissionIndex, 7);

    const auto upgrades = Game().AllOf<CUpgrade>().ToArray();
    ASSERT_EQ(upgrades.size(), 2u);
    ecs::Entity& first = *upgrades[0];
    // Compared by address: reading must link the saved id back to the configuration's own row, not
    // to a copy.
    EXPECT_EQ(first.Get<CUpgrade>()->Value, &counter);
    EXPECT_EQ(first.GetInt<CUpgradeLvl>(), 2);
    EXPECT_EQ(first.GetInt<CDelivery>(), 3);
    ASSERT_TRUE(first.Has<CGlobalTimer>());
    EXPECT_EQ(first.Get<CGlobalTimer>()->Start, late.AddSeconds(-100));
    EXPECT_EQ(first.Get<CGlobalTimer>()->End.Ticks(), late.Ticks() - 1);
    ecs::Entity& second = *upgrades[1];
    EXPECT_EQ(second.GetInt<CUpgradeLvl>(), 1);
    EXPECT_FALSE(second.Has<CDelivery>());
    EXPECT_FALSE(second.Has<CGlobalTimer>());
}

TEST_F(LocationSaveTest, ReadingSkipsUnknownUpgradesAndKeepsTheReplayCountWhenNoneIsSaved) {
    auto record = std::make_shared<LocationData>();
    record->MissionIndex = 4;
    UpgradeData unknown;
    unknown.Id = app::DbEntityId("removed");
    unknown.Lvl = 2;
    UpgradeData known;
    known.Id = app::DbEntityId("shelf");
    // Timer data without a delivery, so the entity for "shelf" must come back with no
    // CGlobalTimer.
    known.TimerData = GlobalTimerData{};
    known.Lvl = 1;
    record->StationUpgrades = std::vector<UpgradeData>{unknown, known};
    // The context already holds three values the record lacks, and reading treats them
    // differently: the replay count stays at 5, while the serialization time and the active
    // mission are removed.
    Game().Set<CReplayCount>(5);
    Game().Set<CLocationSerializationTime>(late);
    Game().Add<CActiveMissionInfo>();

    CurrentLocationDataSerializer serializer(Game(), clock, data);
    serializer.Deserialize(RoundTrip(record));
    EXPECT_EQ(written.find("ReplayCount"), std::string::npos) << "an absent value is left out: " << written;
    EXPECT_EQ(Game().GetInt<CReplayCount>(), 5);
    EXPECT_EQ(Game().GetInt<CCurrentMissionIndex>(), 4);
    EXPECT_FALSE(Game().Has<CLocationSerializationTime>());
    EXPECT_FALSE(Game().Has<CActiveMissionInfo>());
    const auto upgrades = Game().AllOf<CUpgrade>().ToArray();
    // The record held two upgrades; "removed" has no configuration row and is passed over without
    // stopping the one after it.
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]->Get<CUpgrade>()->Value, upgradeRows[1].get());
    EXPECT_FALSE(upgrades[0]->Has<CGlobalTimer>());
}

TEST_F(LocationSaveTest, GlobalRecordKeepsCollectionTimesAndFindsOrMakesLocationEntities) {
    ecs::Entity& collected = Game().CreateEntity();
    collected.Set<CLocation>(locationRows[0].get());
    collected.Set<CLastPassiveIncomeTime>(late);
    // No collection time here. The text holds that as 0, which must read back as no component, not
    // as a date of zero ticks.
    Game().CreateEntity().Set<CLocation>(locationRows[1].get());

    LocationsGlobalDataSerializer serializer(Game(), data);
    auto record = RoundTrip(std::static_pointer_cast<LocationsGlobalData>(serializer.Serialize()));
    EXPECT_NE(written.find(R"("Id":"Location02","LastPassiveIncomeTime":0)"), std::string::npos) << written;

    // Into a context that still has the first location (collected since) and lacks the second.
    Game().RemoveAll();
    ecs::Entity& kept = Game().CreateEntity();
    kept.Set<CLocation>(locationRows[0].get());
    // Five seconds older than the record's time, so the check on `kept` shows the record's value
    // replacing the one in the context.
    kept.Set<CLastPassiveIncomeTime>(late.AddSeconds(-5));
    auto& typed = static_cast<LocationsGlobalData&>(*record);
    // An id without a configuration row, added after the round trip; it must make no entity, so
    // the count below stays at two.
    typed.Locations->push_back(LocationGlobalData{});
    typed.Locations->back().Id = app::DbEntityId("Gone");
    serializer.Deserialize(record);

    const auto locations = Game().AllOf<CLocation>().ToArray();
    ASSERT_EQ(locations.size(), 2u);
    // Same address: the existing entity is found by its location and updated, so the location does
    // not get a second one.
    EXPECT_EQ(locations[0], &kept);
    EXPECT_EQ(kept.GetDateTime<CLastPassiveIncomeTime>().Ticks(), late.Ticks());
    EXPECT_EQ(locations[1]->Get<CLocation>()->Value, locationRows[1].get());
    EXPECT_FALSE(locations[1]->Has<CLastPassiveIncomeTime>());
}

} // namespace

} // namespace location_test
