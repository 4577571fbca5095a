/*
 * Builds sample profile documents and the serializers that can take their records back.
 * SampleProfile fills a document made by the given storage format with system, global and location
 * records, and its variant number decides which optional parts are present. RecordSinks returns
 * one serializer for each record class used in those samples, under the scope where the sample
 * places it. A record class added to one side needs adding to the other to keep the two matched.
 */
#include "save_records.hpp"

#include "app/persistence/json_storage_format.hpp"
#include "game/economy/api/finance_global_data.hpp"
#include "game/economy/collections/collections_data.hpp"
#include "game/location/save/location_records.hpp"
#include "game/shell/save/global_records.hpp"
#include "game/tutorial/api/tutorial_global_data.hpp"

#include <string>

namespace fuzz {
namespace {

// Holds the last record read for one record class. Until a record arrives the pointer is null, and
// that null is what DoSerialize hands back; a second record replaces the first.
template <typename T>
class Sink final : public app::ProfileSegmentSerializer<T> {
public:
    explicit Sink(app::SerializationScope scope)
        : _scope(scope) {}
    app::SerializationPriority Priority() const override { return app::SerializationPriority::Client; }
    app::SerializationScope Scope() const override { return _scope; }
    std::string_view Name() const override { return "FuzzSink"; }

protected:
    std::shared_ptr<T> DoSerialize() override { return _last; }
    // Keeps a copy, so the next save writes back what was read, as the game's serializers do.
    void DoDeserialize(const T& record) override { _last = std::make_shared<T>(record); }

private:
    app::SerializationScope _scope;
    std::shared_ptr<T> _last;
};

} // namespace

// Variant 0 has no life-spent time, upgrade timer or active mission. Variant 1 adds these and
// marks the tutorial passed, 2 adds the second location and the unlocked cat, and 3 also sets the
// flag in the active mission. Higher numbers change only parity and the values computed from the
// variant.
std::shared_ptr<app::IProfileData> SampleProfile(const app::IStorageFormat& format, int variant) {
    using app::DbEntityId;
    auto document = format.CreateNew();

    auto system = std::make_shared<game::SystemData>();
    system->AllowEcsSerialization = variant % 2 == 0;
    document->System() = app::SegmentList{system};

    auto global = std::make_shared<game::GlobalData>();
    global->GameStartTime = 638700000000000000 + variant;
    global->SerializationTime = 638700000600000000;
    global->AppliedGDPR = true;
    global->CatUnlocked = variant > 1;
    global->LastLivesSpentTime = variant > 0 ? 638700000300000000 : 0;

    auto tutorial = std::make_shared<game::TutorialGlobalData>();
    tutorial->TutorialPassed = variant > 0;
    tutorial->PassedTutorialSteps = std::vector<std::string>{"1", "2", "5"};

    auto finance = std::make_shared<game::FinanceGlobalData>();
    finance->PurchaseTime = std::vector<game::TimeItem>{{DbEntityId("Pack_Starter"), 638700000100000000}};
    finance->ActiveItems = std::vector<DbEntityId>{DbEntityId("Pack_Starter"), DbEntityId("Lives_Small")};

    auto collections = std::make_shared<game::CollectionsData>();
    collections->Collections = {{1, 3, 2, 1}, {2, 0, 0, 0}};
    collections->Items = {{11, 4}, {12, 65535}};

    auto locations = std::make_shared<game::LocationsGlobalData>();
    // Created with one element, because front() on an empty vector is undefined.
    locations->Locations = std::vector<game::LocationGlobalData>(1);
    locations->Locations->front().Id = DbEntityId("Location01");
    locations->Locations->front().LastPassiveIncomeTime = 638700000200000000;

    document->Global() = app::SegmentList{global, tutorial, finance, collections, locations};

    // An empty list is put in place first, since the loop below appends through it.
    document->Locations() = app::LocationList{};
    // Variants 0 and 1 give Location01 alone; 2 and 3 give Location01 and Location02. The id is
    // built with a fixed zero, so the pattern holds for single digits.
    for (int i = 1; i <= (variant > 1 ? 2 : 1); ++i) {
        const std::string id = "Location0" + std::to_string(i);
        auto progress = std::make_shared<game::LocationData>();
        // For example, variant 3 gives 7 in the first location and 11 in the second.
        progress->MissionIndex = 4 * i + variant;
        progress->ReplayCount = variant;
        progress->SerializationTime = 638700000500000000;
        game::UpgradeData upgrade;
        upgrade.Id = DbEntityId(id + "_Counter");
        upgrade.Lvl = 2;
        upgrade.DeliveryLevel = 3;
        if (variant > 0) {
            // The timer must exist before its fields are written through the arrow.
            upgrade.TimerData.emplace();
            upgrade.TimerData->StartUTC = 638700000400000000;
            upgrade.TimerData->EndUTC = 638700000700000000;
        }
        progress->StationUpgrades = std::vector<game::UpgradeData>{upgrade};
        if (variant > 0)
            progress->ActiveMission =
                game::ActiveMissionData{DbEntityId(id + "_Mission05"), 638700000400000000, variant > 2, 5};
        // The section gets the same id that prefixes its upgrade and mission ids, which keeps the
        // records of two locations distinct.
        auto section = format.CreateLocationData(id);
        section->Data() = app::SegmentList{progress};
        document->Locations()->push_back(section);
    }
    return document;
}

// The caller owns the sinks, and each call makes new ones, so no record carries over from an
// earlier set.
std::vector<std::unique_ptr<app::IProfileSegmentSerializer>> RecordSinks() {
    using app::SerializationScope;
    std::vector<std::unique_ptr<app::IProfileSegmentSerializer>> sinks;
    sinks.push_back(std::make_unique<Sink<game::SystemData>>(SerializationScope::System));
    sinks.push_back(std::make_unique<Sink<game::GlobalData>>(SerializationScope::Global));
    sinks.push_back(std::make_unique<Sink<game::TutorialGlobalData>>(SerializationScope::Global));
    sinks.push_back(std::make_unique<Sink<game::FinanceGlobalData>>(SerializationScope::Global));
    sinks.push_back(std::make_unique<Sink<game::CollectionsData>>(SerializationScope::Global));
    sinks.push_back(std::make_unique<Sink<game::LocationsGlobalData>>(SerializationScope::Global));
    sinks.push_back(std::make_unique<Sink<game::LocationData>>(SerializationScope::Location));
    return sinks;
}

} // namespace fuzz
