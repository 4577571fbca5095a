// The locations service over a fake save service and an in-memory profile.
#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_service.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/location/api/migration_service.hpp"
#include "game/location/location_state_bindings.hpp"
#include "game/location/save/location_records.hpp"
#include "game/location/service/location_timers.hpp"
#include "game/location/service/locations_module.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/shell/api/core_components.hpp"
#include "location_fixture.hpp"
#include "profile_fake.hpp"

using namespace game;

namespace location_test {

namespace {

/// Records what the service asks of the save; location parts are the profile's.
class FakeSerialization final : public app::ISerializationService {
public:
    // Keeps a reference to the fixture's pointer, not a copy of it, so a test may put a new
    // document in profile.document and the fake works on that one from then on. The pointer must
    // outlive the fake.
    explicit FakeSerialization(std::shared_ptr<app::IProfileData>& document)
        : _document(document) {}
    const std::string& LocationToLoad() const override { return locationToLoad; }
    void SetLocationToLoad(std::string id) override { locationToLoad = std::move(id); }
    // Notes one combination only, the game-loading tag with Write; other tags and operations leave
    // writesBlocked as it was.
    void EnableTag(const app::SerializationTag& tag, app::Operation operation, bool enabled) override {
        if (tag == app::SerializationTag::DisableByGameLoading() && operation == app::Operation::Write)
            writesBlocked = !enabled;
    }
    // Makes the list of parts on first use and leaves a part with the same id untouched, so adding
    // a location twice keeps its stored record.
    void AddLocation(const std::string& locationId, bool) override {
        auto& parts = _document->Locations();
        if (!parts)
            parts.emplace();
        for (const auto& part : *parts)
            if (part->Id() == locationId)
                return;
        parts->push_back(std::make_shared<app::ProfileLocationJsonData>(locationId));
    }
    void RemoveLocation(const std::string&) override {}
    std::vector<std::string> ActiveLocationIds() const override {
        std::vector<std::string> ids;
        if (_document->Locations())
            for (const auto& part : *_document->Locations())
                ids.push_back(part->Id());
        return ids;
    }
    void Resolve(runtime::di::Container&) override {}
    void Serialize() override { ++serialized; }
    void Deserialize() override {}
    void ResetAllProgress() override {}

    std::string locationToLoad;
    bool writesBlocked = false;
    int serialized = 0;

private:
    std::shared_ptr<app::IProfileData>& _document;
};

// The service is built with the fixture, before a test has made its rows, so a test calls Build()
// and then service.Initialize() before asking it anything.
class LocationsServiceTest : public LocationTest {
protected:
    /// A location part in the profile whose record says the player is at `missionIndex`.
    void StoreMissionIndex(const std::string& locationId, int missionIndex) {
        serialization.AddLocation(locationId, false);
        for (const auto& part : *profile.document->Locations())
            if (part->Id() == locationId) {
                auto record = std::make_shared<LocationData>();
                record->MissionIndex = missionIndex;
                // Replaces the part's whole segment list, so a second call for the same location
                // sets a new index rather than adding another record.
                part->Data() = app::SegmentList{record};
            }
    }
    ecs::Entity& Entity(const std::string& id) { return service.GetLocation(app::DbEntityId(id)); }
    bool Unlocked(const std::string& id) { return service.IsUnlocked(app::DbEntityId(id)); }
    bool Passive(const std::string& id) { return Entity(id).Has<CPassiveIncomeEnabled>(); }

    FakeProfile profile;
    FakeSerialization serialization{profile.document};
    LocationsService service{Game(), data, serialization, profile};
};

TEST_F(LocationsServiceTest, StartsInTheGreatestSavedLocationTheConfigurationKnows) {
    MakeLocation("Location01", "unlocked");
    MakeLocation("Location02", "Location01_M1");
    Build();
    ASSERT_EQ(locationRows[0]->Missions.size(), 3u);
    struct Case {
        std::vector<std::string> saved;
        std::string expected;
    };
    // The cases in turn: nothing saved gives the first location; the greatest id wins though it is
    // listed first; "Location09" is greater still but has no row, so "Location01" is chosen.
    const std::vector<Case> cases = {
        {{}, "Location01"},
        {{"Location02", "Location01"}, "Location02"},
        {{"Location01", "Location09"}, "Location01"},
    };
    for (const Case& c : cases) {
        // A fresh document clears the parts of the case before, while the context is kept, so the
        // entity count after the loop covers all three starts.
        profile.document = std::make_shared<app::ProfileJsonData>();
        for (const auto& id : c.saved)
            serialization.AddLocation(id, false);
        service.Initialize();
        EXPECT_EQ(service.LocationId(), c.expected);
        EXPECT_EQ(service.GetSceneName(), c.expected + "Scene");
        EXPECT_EQ(serialization.locationToLoad, c.expected);
        const auto ids = serialization.ActiveLocationIds();
        EXPECT_NE(std::find(ids.begin(), ids.end(), c.expected), ids.end()) << "the part is added";
    }
    EXPECT_EQ(Game().AllOf<CLocation>().count(), 2) << "one entity per location, however often";
}

TEST_F(LocationsServiceTest, UnlockChainAndPassiveIncomeFollowStoredAndLiveIndices) {
    // The threshold counts missions from one while the index counts from zero: with 3, index 2
    // turns the income on and index 1 does not.
    MakeLocation("Location01", "unlocked").UnlockPassiveIncomeMissionNum = 3;
    MakeLocation("Location02", "Location01_M1").UnlockPassiveIncomeMissionNum = 1;
    MakeLocation("Location03", "Location02_M0");
    // No unlock mission at all, unlike the first location's "unlocked"; the next location hangs on
    // this one and stays shut too.
    MakeLocation("Location04", "");
    MakeLocation("Location05", "Location04_M0");
    Build();
    StoreMissionIndex("Location01", 0);
    service.Initialize();
    EXPECT_TRUE(Unlocked("Location01"));
    EXPECT_FALSE(Unlocked("Location02"));
    EXPECT_FALSE(Passive("Location01"));

    // The live index of the active location opens the next one; the stored index of the second (none
    // saved: -1) keeps the third shut.
    UnlockLocationsSystem system(Game(), service);
    system.Activate();
    // Index 2 is past Location01_M1, which opens the second location although the index stored for
    // the first is still 0.
    Game().Set<CCurrentMissionIndex>(2);
    system.Execute();
    EXPECT_TRUE(Unlocked("Location02"));
    EXPECT_FALSE(Unlocked("Location03"));
    EXPECT_TRUE(Passive("Location01"));
    EXPECT_FALSE(Passive("Location02")) << "stored index -1 stays below the threshold of 1";

    // The third location needs Location02_M0, and a stored index of 1 is past it. The record
    // changes outside the context, so the test asks for the update itself.
    StoreMissionIndex("Location02", 1);
    service.UpdateAvailableLocations();
    EXPECT_TRUE(Unlocked("Location03"));
    EXPECT_TRUE(Passive("Location02"));
    EXPECT_FALSE(Unlocked("Location04")) << "an empty unlock mission never opens";
    EXPECT_FALSE(Unlocked("Location05"));

    Game().Set<CCurrentMissionIndex>(1);
    system.Execute();
    EXPECT_FALSE(Passive("Location01")) << "cleared when the index falls below";
    EXPECT_TRUE(Unlocked("Location02")) << "never locked again";

    // An unload empties the context; the rule makes the entities again instead of failing.
    Game().RemoveAll();
    // RemoveAll also took the live index, so the third location opens here on the index of 1
    // stored for the second.
    service.UpdateAvailableLocations();
    EXPECT_EQ(Game().AllOf<CLocation>().count(), 5);
    EXPECT_TRUE(Unlocked("Location03"));
    EXPECT_THROW(service.IsUnlocked(app::DbEntityId("Nowhere")), runtime::KeyNotFoundException);
}

TEST_F(LocationsServiceTest, PastTheListARepeatingMissionIsChosenByTheIndexAlone) {
    // Ten missions, M0 to M9, of which M7, M8 and M9 repeat; the second location has two and none
    // that repeats.
    MakeLocation("Location01", "unlocked", 10, 3);
    MakeLocation("Location02", "Location01_M0", 2, 0);
    Build();
    service.Initialize();
    auto current = [&](int index) {
        Game().Set<CCurrentMissionIndex>(index);
        return service.GetCurrentMission()->_id.ToString();
    };
    EXPECT_EQ(current(-2), "Location01_M0");
    EXPECT_EQ(current(9), "Location01_M9");
    // The exact answers for indices 10 to 15. Another way of choosing would move a player with a
    // saved index to a different mission.
    const std::vector<std::string> expected = {"Location01_M7", "Location01_M9", "Location01_M7",
                                               "Location01_M9", "Location01_M8", "Location01_M9"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(current(10 + i), expected[static_cast<std::size_t>(i)]) << "index " << 10 + i;
    // Asked after index 15, so a choice that depended on earlier calls would show here. It also
    // leaves the live index at 14, past the list, for the next check.
    EXPECT_EQ(current(14), "Location01_M8") << "the same answer for the same index";
    EXPECT_TRUE(service.IsOnInfinityMission());

    Game().Set<CCurrentMissionIndex>(0);
    // Opened by hand, since SwitchToLocation refuses a location that is not unlocked and the live
    // index is back at 0.
    Entity("Location02").SetFlag<CUnlocked>(true);
    service.SwitchToLocation("Location02");
    EXPECT_EQ(current(5), "Location02_M1") << "no repeating mission: the last one again";
    // Being past the end is not enough: the location must also have a mission that repeats.
    EXPECT_FALSE(service.IsOnInfinityMission());
}

TEST_F(LocationsServiceTest, SwitchingChecksFirstThenSavesBlocksWritesAndStartsTheUnload) {
    MakeLocation("Location01", "unlocked");
    MakeLocation("Location02", "Location01_M2");
    Build();
    service.Initialize();
    int unloads = 0;
    // The hook is a plain function with a pointer handed back to it, so the lambda captures
    // nothing and reaches the counter through that pointer.
    service.SetSwitchHook([](void* count) { ++*static_cast<int*>(count); }, &unloads);
    std::vector<std::string> raised;
    auto connection = service.OnBeforeGoNextLevel.Subscribe(
        [&](const std::string& from, const std::string& to) { raised = {from, to}; });

    // A known but shut location and an unknown id throw different exceptions, and both refusals
    // come before any effect: no save, no event, no unload.
    EXPECT_THROW(service.SwitchToLocation("Location02"), runtime::InvalidOperationException);
    EXPECT_THROW(service.SwitchToLocation("Location77"), runtime::KeyNotFoundException);
    EXPECT_EQ(serialization.serialized, 0);
    EXPECT_EQ(unloads, 0);
    EXPECT_TRUE(raised.empty());

    // Index 3 is past Location01_M2. The update has to run before the switch, as it sets the
    // unlocked state that the switch checks.
    Game().Set<CCurrentMissionIndex>(3);
    service.UpdateAvailableLocations();
    service.SwitchToLocation("Location02");
    EXPECT_EQ(raised, (std::vector<std::string>{"Location01", "Location02"}));
    EXPECT_EQ(serialization.serialized, 1);
    EXPECT_TRUE(serialization.writesBlocked);
    EXPECT_EQ(serialization.locationToLoad, "Location02");
    EXPECT_EQ(service.LocationId(), "Location02");
    EXPECT_EQ(unloads, 1);
}

} // namespace

} // namespace location_test

namespace location_test {

namespace {

TEST_F(LocationsServiceTest, TheTimersListRunningDeliveriesAndTheIncomeOfOpenLocations) {
    // The references stay valid while more locations are added: the vector holds shared pointers,
    // so growing it moves the pointers and not the rows.
    auto& first = MakeLocation("Location01", "unlocked");
    first.PassiveIncome = std::make_shared<SoftCurrencyReward>(10);
    first.PassiveIncomePeriodSec = 600;
    auto& never = MakeLocation("Location02", "unlocked");
    never.PassiveIncome = std::make_shared<SoftCurrencyReward>(10);
    never.PassiveIncomePeriodSec = 600;
    MakeLocation("Location03", "unlocked"); // open, but without income
    auto& shut = MakeLocation("Location04", "");
    shut.PassiveIncome = std::make_shared<SoftCurrencyReward>(10);
    UpgradeModel& counter = MakeUpgradeModel("counter");
    UpgradeModel& lamp = MakeUpgradeModel("lamp");
    Build();
    service.Initialize();
    const runtime::DateTime now(2026, 1, 1, 12, 0, 0, runtime::DateTimeKind::Utc);
    // Collected 100 seconds ago with a period of 600, so 500 seconds remain.
    Entity("Location01").Set<CLastPassiveIncomeTime>(now.AddSeconds(-100));

    ecs::Entity& delivering = AddUpgrade(counter, 1);
    delivering.Set<CDelivery>(2);
    auto& timer = delivering.Add<CGlobalTimer>();
    timer.Start = now;
    timer.End = now.AddSeconds(90);
    AddUpgrade(lamp, 1).Set<CDelivery>(2); // no timer: not a running delivery

    LocationTimers timers(Game(), service);
    // The moment is passed in, so no clock is needed: the timer ends at 90 and is asked about at
    // 30, which leaves 60.
    EXPECT_EQ(timers.RemainDeliveryTimesSec(now.AddSeconds(30)), std::vector<double>{60});
    const auto income = timers.TimesToPassiveIncome(now);
    ASSERT_EQ(income.size(), 2u) << "only open locations with an income";
    EXPECT_EQ(income[0], runtime::TimeSpan::FromSeconds(500));
    EXPECT_LT(income[1].Ticks(), 0) << "never collected: due since long ago";
}

TEST_F(LocationsServiceTest, TheApplicationBindingsMakeOneServiceAndItsStart) {
    MakeLocation("Location01", "unlocked");
    Build();
    auto scope = container.CreateChild();
    // These four are what the fixture's own service was built from; the service resolved below is
    // a separate one over the same context and profile.
    scope->Bind<GameContext>().FromInstance(Game());
    scope->Bind<IGameData>().FromInstance(data);
    scope->Bind<app::ISerializationService>().FromInstance(serialization);
    scope->Bind<app::IPlayerProfileService>().FromInstance(profile);
    InstallLocationStateBindings(*scope);
    auto bound = scope->Resolve<LocationsService>();
    // Both types must resolve to the same object, or state set through one would be missing from
    // the other.
    EXPECT_EQ(bound.get(), scope->Resolve<ILocationsService>().get());
    EXPECT_NE(scope->Resolve<IMigrationService>(), nullptr);
    EXPECT_EQ(scope->ResolveAll<app::IProfileSegmentSerializer>().size(), 1u);
    EXPECT_NE(scope->Resolve<ILocationTimers>(), nullptr) << "the come-back notifications read it";
    scope->Resolve<LocationsModuleInitializer>()->InitializeAsync().Result();
    EXPECT_EQ(bound->LocationId(), "Location01");
    EXPECT_TRUE(bound->IsUnlocked(app::DbEntityId("Location01")));
    scope->Dispose();
}

} // namespace

} // namespace location_test
