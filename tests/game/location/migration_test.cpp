// The conversion of profiles written before version 21.
#include "game/economy/api/finance_global_data.hpp"
#include "game/location/save/location_records.hpp"
#include "game/location/save/migration_service.hpp"
#include "game/tutorial/api/tutorial_global_data.hpp"
#include "profile_fake.hpp"

#include <gtest/gtest.h>

using namespace game;

namespace location_test {

namespace {

// Hands out three fixed step ids and counts the requests, so a case can tell whether the migration
// asked for the ids at all.
class StepIds final : public ITutorialStepIds {
public:
    runtime::Task<std::vector<std::string>> LoadTutorialStepIdsAsync() override {
        ++loads;
        co_return std::vector<std::string>{"01", "02", "05"};
    }
    int loads = 0;
};

// Shares ownership of the two global records with the document that Fill builds, so a test reads
// what the migration changed in them directly, without searching the document's lists.
struct Profile {
    std::shared_ptr<TutorialGlobalData> tutorial = std::make_shared<TutorialGlobalData>();
    std::shared_ptr<FinanceGlobalData> finance = std::make_shared<FinanceGlobalData>();
};

/// A profile whose first location part is at `missionIndex`, with the tutorial and finance records.
Profile Fill(FakeProfile& profile, int missionIndex) {
    Profile records;
    auto& document = static_cast<app::ProfileJsonData&>(*profile.document);
    auto record = std::make_shared<LocationData>();
    record->MissionIndex = missionIndex;
    auto first = std::make_shared<app::ProfileLocationJsonData>("Location01");
    first->data = app::SegmentList{record};
    // The second part keeps a default record. The cases vary just the first part's index, and the
    // expected outcome follows that one.
    auto second = std::make_shared<app::ProfileLocationJsonData>("Location02");
    second->data = app::SegmentList{std::make_shared<LocationData>()};
    document.locations = app::LocationList{first, second};
    // Two tags are present beforehand, so the test also shows that the migration appends to the
    // list and keeps what was there, in its order.
    records.finance->DisplayTags =
        std::vector<DisplayTag>{DisplayTag("StarterPack"), DisplayTag("AutoWatering")};
    document.global = app::SegmentList{records.tutorial, records.finance};
    return records;
}

// A missing list gives no names. value_or returns a vector by value, and the range-for keeps that
// temporary alive until the loop ends.
std::vector<std::string> Names(const std::optional<std::vector<DisplayTag>>& tags) {
    std::vector<std::string> names;
    for (const auto& tag : tags.value_or(std::vector<DisplayTag>{}))
        names.push_back(tag.ToString());
    return names;
}

TEST(LocationMigration, AnEarlyPlayerStartsAfreshALaterOneKeepsProgressAndPassesTheTutorial) {
    struct Case {
        int version;
        int missionIndex;
        bool deleted;
        bool migrated;
    };
    // The rows sit on both sides of the two limits: at version 20, index 3 deletes the profile and
    // index 4 converts it, while version 21 is left alone even at index 0.
    const Case cases[] = {
        {20, 3, true, false},
        {20, 4, false, true},
        {21, 0, false, false},
        {27, 9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", index " << c.missionIndex);
        FakeProfile profile;
        StepIds steps;
        Profile records = Fill(profile, c.missionIndex);
        // Compared with the profile's document after the run: a converted player must still have
        // this same object, not a rebuilt one.
        auto kept = profile.document;
        MigrationService migration(profile, steps);
        migration.TryMigrate(c.version).Result();
        EXPECT_EQ(profile.deleted, c.deleted ? 1 : 0);
        EXPECT_EQ(records.tutorial->TutorialPassed, c.migrated);
        EXPECT_EQ(steps.loads, c.migrated ? 1 : 0);
        if (c.migrated) {
            EXPECT_EQ(profile.document, kept);
            EXPECT_EQ(records.tutorial->PassedTutorialSteps, (std::vector<std::string>{"01", "02", "05"}));
        }
        // Both version 20 rows expect the five added tags, the deleted profile's included, so
        // adding them does not depend on the mission index.
        const std::vector<std::string> expectedTags =
            c.version < 21
                ? std::vector<std::string>{"StarterPack",         "AutoWatering",    "ResetCustomerTimers",
                                           "CloseAllOrders",      "MovementSpeedUp", "MissionIncomeBoost",
                                           "InstantMissionTimers"}
                : std::vector<std::string>{"StarterPack", "AutoWatering"};
        EXPECT_EQ(Names(records.finance->DisplayTags), expectedTags);
    }
}

TEST(LocationMigration, AProfileWithoutLocationsOrGlobalRecordsIsLeftAlone) {
    FakeProfile profile;
    StepIds steps;
    MigrationService migration(profile, steps);
    migration.TryMigrate(5).Result();
    auto& document = static_cast<app::ProfileJsonData&>(*profile.document);
    auto record = std::make_shared<LocationData>();
    // Index 6 at version 5 would count as a later player, so what holds the conversion back in the
    // second run is the absent global list.
    record->MissionIndex = 6;
    auto part = std::make_shared<app::ProfileLocationJsonData>("Location01");
    part->data = app::SegmentList{record};
    document.locations = app::LocationList{part};
    migration.TryMigrate(5).Result();
    EXPECT_EQ(profile.deleted, 0);
    EXPECT_EQ(steps.loads, 0);
    // The migration must not create the global list in order to have somewhere to write.
    EXPECT_FALSE(document.global.has_value());
}

} // namespace

} // namespace location_test
