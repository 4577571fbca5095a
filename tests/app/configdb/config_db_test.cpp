/*
 * Tests the table database, from JSON documents to linked rows. The fixture registers the models
 * with their marks, Build turns a list of documents into labelled text assets and runs
 * JsonCtxBuilder over them, and Failure returns the error text of such a build. The last test
 * skips JSON and gives rows made in code to MemoryCtxBuilder or straight to DbContext. References
 * between rows are raw pointers set during the build, so they hold only while the rows they point
 * to are alive.
 */
#include "app/assets/asset_provider.hpp"
#include "app/configdb/context_builder.hpp"
#include "app/configdb/db_context.hpp"
#include "app/configdb/db_errors.hpp"
#include "app/configdb/db_marks.hpp"
#include "app/configdb/db_types.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/file_access.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace app {
namespace {

// LocationModel points to missions before MissionModel is defined.
struct MissionModel;
struct StationGroupModel;

struct LocationModel final : IDbEntity {
    DbEntityId Id() const override { return _id; }
    DbEntityId _id;
    // Not a column: the build fills it with the missions whose _locationId is this row's id.
    std::vector<MissionModel*> Missions;
};

struct MissionModel final : IDbEntity {
    DbEntityId Id() const override { return _id; }
    DbEntityId _id;
    DbEntityId _locationId;
    int Goal = 0;
    // Registered without DataMember, so a value in a document must not reach it and the 5 has to
    // survive.
    int Unmarked = 5;
};

struct StationGroupModel final : IDbEntity {
    DbEntityId Id() const override { return _id; }
    DbEntityId _id;
};

struct StationModel final : IDbEntity {
    DbEntityId Id() const override { return _id; }
    DbEntityId _id;
    DbEntityId _groupId;
    // Found through _groupId; stays null when that id is empty.
    StationGroupModel* Group = nullptr;
};

struct LogicConfig final : IDbEntity {
    // There is no id column, so all rows share the one id. The table is meant to hold a single
    // row, read with Unique.
    DbEntityId Id() const override { return DbEntityId::Single; }
    float Speed = 0;
};

// Records the reported values in order and returns a finished task, so reporting does not hold up
// the build.
class Progress final : public foundation::IProgressAsync<float> {
public:
    runtime::Task<> ReportAsync(float value, runtime::CancellationToken) override {
        values.push_back(value);
        return runtime::Task<>::CompletedTask();
    }
    std::vector<float> values;
};

struct ConfigDb : ::testing::Test {
    ConfigDb() {
        auto m = registry->Module("App");
        RegisterDbTypes(m);
        auto g = registry->Module("Game");
        // The Table reference on _id collects rows of another table. Which rows belong to a
        // location is decided by the ForeignKey mark on MissionModel::_locationId below.
        g.Class<LocationModel>("Game.Configs.Locations.LocationModel")
            .Implements<IDbEntity>()
            .Field("_id", &LocationModel::_id)
            .With<DataMember>()
            .Attr<DbReference>(DbReference::Table("Missions", &LocationModel::Missions));
        g.Class<MissionModel>("Game.Configs.Locations.MissionModel")
            .Implements<IDbEntity>()
            .Field("_id", &MissionModel::_id)
            .With<DataMember>()
            .Field("_locationId", &MissionModel::_locationId)
            .With<DataMember>()
            .With<ForeignKey>(typeid(LocationModel))
            .Field("Goal", &MissionModel::Goal)
            .With<DataMember>()
            .Field("Unmarked", &MissionModel::Unmarked);
        g.Class<StationGroupModel>("Game.Configs.Stations.StationGroupModel")
            .Implements<IDbEntity>()
            .Field("_id", &StationGroupModel::_id)
            .With<DataMember>();
        // The Single reference works the other way round: this row holds the id in _groupId, and
        // the build looks up the one group it names.
        g.Class<StationModel>("Game.Configs.Stations.StationModel")
            .Implements<IDbEntity>()
            .Field("_id", &StationModel::_id)
            .With<DataMember>()
            .Field("_groupId", &StationModel::_groupId)
            .With<DataMember>()
            .Attr<DbReference>(DbReference::Single("Group", &StationModel::Group, "_groupId"));
        // Speed is registered through a getter and a setter instead of a member pointer, so the
        // reader must handle both kinds.
        g.Class<LogicConfig>("Game.Configs.Models.LogicConfig")
            .Implements<IDbEntity>()
            .Property(
                "Speed", [](const LogicConfig& c) { return c.Speed; },
                [](LogicConfig& c, float v) { c.Speed = v; })
            .With<DataMember>();
    }

    /// Text assets labelled "DbConfigs", in this order.
    runtime::Task<std::shared_ptr<IDbContext>>
    Build(const std::vector<std::pair<std::string, std::string>>& docs, Progress* progress = nullptr) {
        // For "Logic" the loop appends an entry with the address "Logic", the file "Logic.json"
        // and the label "DbConfigs". The closing brackets are added only when the text is parsed.
        std::string manifest = R"({"labels": ["DbConfigs"], "assets": [)";
        for (std::size_t i = 0; i < docs.size(); ++i) {
            // The failure test builds "Bad" again and again in one fixture, so the new text has to
            // replace the old one.
            files.Add(docs[i].first + ".json", docs[i].second);
            manifest += (i ? "," : "") + std::string(R"({"address": ")") + docs[i].first +
                        R"(", "type": "text", "file": ")" + docs[i].first +
                        R"(.json", "labels": ["DbConfigs"]})";
        }
        // Torn down in reverse order of creation, since the builder was made from the provider and
        // the provider from the system.
        builder.reset();
        provider.reset(); // before the system it releases into
        system = std::make_unique<engine::AssetSystem>(files,
                                                       engine::AssetManifest::Parse(manifest + "]}", "test"));
        provider = std::make_unique<LabeledAssetProvider>(*system);
        builder = std::make_unique<JsonCtxBuilder>(*provider);
        // The builder is a member and not a local, so it outlives this call and is still there
        // while the returned task is in use.
        return builder->BuildAsync(progress);
    }

    // Returns the error as text so that a test can search it. A build that succeeds gives "no
    // failure", which matches none of the expected messages.
    std::string Failure(const std::vector<std::pair<std::string, std::string>>& docs) {
        try {
            Build(docs).Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no failure";
    }

    runtime::ScopedTypeRegistry registry;
    engine::MemoryFileAccess files;
    // Members are destroyed in reverse order, so the builder goes before the provider and the
    // provider before the system.
    std::unique_ptr<engine::AssetSystem> system;
    std::unique_ptr<LabeledAssetProvider> provider;
    std::unique_ptr<JsonCtxBuilder> builder;
};

// The type name is shorter than the registered "Game.Configs.Locations.LocationModel"; the reader
// must still find the class.
const std::pair<std::string, std::string> kLocations{
    "Locations",
    R"({"$type": "Locations.LocationModel", "$value": [{"_id": "Location01"}, {"_id": "Location02"}]})"};
// Tries the reader's tolerance: "type" without the dollar sign, "goal" in lower case, a value for
// the unmarked member, an unknown member "Extra" and a null Goal.
const std::pair<std::string, std::string> kMissions{"Missions",
                                                    R"({"type": "Configs.Locations.MissionModel", "$value": [
        {"_id": "m1", "_locationId": "Location01", "goal": 3, "Unmarked": 9, "Extra": 1},
        {"_id": "m2", "_locationId": "Location02"},
        {"_id": "m3", "_locationId": "Location01", "Goal": null}]})"};

TEST_F(ConfigDb, LoadsTablesFillsReferencesAndReportsEveryStep) {
    Progress progress;
    auto db = Build({kLocations,
                     kMissions,
                     {"Logic", R"({"$type": "Models.LogicConfig", "$value": [{"Speed": 900}]})"}},
                    &progress)
                  .Result();
    // Three documents give an opening 0 and then five equal steps of 0.2.
    EXPECT_EQ(progress.values, (std::vector<float>{0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f}));

    const auto& location = db->Get<LocationModel>(DbEntityId("Location01"));
    // m1 and m3 name Location01 and m2 names Location02, so two missions are linked, in document
    // order.
    ASSERT_EQ(location.Missions.size(), 2u);
    EXPECT_EQ(location.Missions[0]->_id.ToString(), "m1");
    EXPECT_EQ(location.Missions[1]->_id.ToString(), "m3");
    EXPECT_EQ(location.Missions[0]->Goal, 3);     // key matched ignoring case
    EXPECT_EQ(location.Missions[0]->Unmarked, 5); // not a table member
    // The null in the document leaves the member at its default of 0.
    EXPECT_EQ(db->Get<MissionModel>(DbEntityId("m3")).Goal, 0);
    EXPECT_EQ(location.Missions[0], &db->Get<MissionModel>(DbEntityId("m1"))); // a link into the table
    EXPECT_EQ(db->Unique<LogicConfig>().Speed, 900.f);
    EXPECT_EQ(db->AllTables().size(), 3u);
    // The type is registered, but no document supplied a table for it.
    EXPECT_THROW(db->All<StationModel>(), DbFrameworkException);
}

TEST_F(ConfigDb, DocumentFailuresNameTheDocumentAndTheCause) {
    struct Case {
        std::string document;
        std::string message;
    };
    // Row numbers start at 0, so the bad Goal in the second row is reported as row 1. The document
    // that is just null gets past the reader and fails later, when the collection is checked.
    const std::vector<Case> cases = {
        {R"([1])", "Bad: StartObject required but found StartArray"},
        {R"({"$type": "Nowhere.Thing", "$value": []})", "Bad: Cannot detect class from Json 'Nowhere.Thing'"},
        {R"({"$type": "Locations.MissionModel", "$value": null})", "must be an array but found Null"},
        {R"({"$type": "Locations.MissionModel", "$value": [], "more": 1})", "Unexpected member 'more'"},
        {R"({"$type": "Locations.MissionModel", "$value": [{"_id": "m1"}, {"_id": "m2", "Goal": "many"}]})",
         "Bad: row 1: [MissionModel.Goal] "},
        {R"(null)", "Collection Bad is invalid: Items array is null!"},
    };
    for (const auto& c : cases) {
        const std::string message = Failure({{"Bad", c.document}});
        // Searches instead of comparing, as some expected texts are only a part of the message.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    // The second document repeats the first, type and rows alike. The build must refuse it and not
    // merge the two.
    EXPECT_NE(
        Failure({kLocations, {"MoreLocations", kLocations.second}, kMissions}).find("already been added"),
        std::string::npos);
    // A table reached through a reference must exist, even when empty.
    EXPECT_EQ(Failure({kLocations}), "Collection for type Game.Configs.Locations.MissionModel is not found!");
}

TEST_F(ConfigDb, LookupsReferencesAndIds) {
    auto group = std::make_shared<StationGroupModel>();
    group->_id = DbEntityId("g1");
    auto linked = std::make_shared<StationModel>();
    linked->_id = DbEntityId("s1");
    linked->_groupId = DbEntityId("g1");
    auto loose = std::make_shared<StationModel>();
    loose->_id = DbEntityId("s1"); // the same id: every lookup fails, not only the first
    MemoryCtxBuilder builder(
        {DbCollection::Of<StationGroupModel>({group}), DbCollection::Of<StationModel>({linked, loose})});
    // The two stations with the id "s1" do not stop the build; the clash shows only when a station
    // is looked up by id.
    auto db = builder.BuildAsync(nullptr).Result();
    EXPECT_EQ(linked->Group, group.get());
    EXPECT_EQ(loose->Group, nullptr); // no group id: left alone
    EXPECT_THROW(db->Get<StationModel>(DbEntityId("s1")), runtime::ArgumentException);
    // TryGet returns null for an id that is missing, but duplicate ids make it throw as Get does.
    EXPECT_THROW(db->TryGet<StationModel>(DbEntityId("s1")), runtime::ArgumentException);
    try {
        db->Get<StationGroupModel>(DbEntityId("g2"));
        FAIL();
    } catch (const DbFrameworkException& e) {
        EXPECT_STREQ(e.what(), "Cannot find StationGroupModel id='g2'");
    }
    EXPECT_EQ(db->TryGet<StationGroupModel>(DbEntityId("g2")), nullptr);

    // Unlike an empty group id, one that names no row is an error, raised as soon as the context
    // is constructed.
    auto broken = std::make_shared<StationModel>();
    broken->_id = DbEntityId("s2");
    broken->_groupId = DbEntityId("nope");
    // The inner catch compares the message and throws again, so that the outer macro can check the
    // type.
    EXPECT_THROW(
        {
            try {
                DbContext(
                    {DbCollection::Of<StationGroupModel>({group}), DbCollection::Of<StationModel>({broken})});
            } catch (const DbBuilderException& e) {
                EXPECT_STREQ(e.what(), "[StationModel] Cannot find 'StationGroupModel' item with id='nope'");
                throw;
            }
        },
        DbBuilderException);

    // Both rows have the same id, yet the context accepts them; only Unique objects to the count.
    DbContext twoRows(
        {DbCollection::Of<LogicConfig>({std::make_shared<LogicConfig>(), std::make_shared<LogicConfig>()})});
    try {
        twoRows.Unique<LogicConfig>();
        FAIL();
    } catch (const DbFrameworkException& e) {
        EXPECT_STREQ(e.what(), "Cannot get unique item LogicConfig: expected 1 entity, but found 2");
    }

    // An id cannot be made from empty text. The empty id comes from the default constructor and
    // hashes to 0.
    EXPECT_THROW(DbEntityId(""), runtime::ArgumentNullException);
    EXPECT_EQ(DbEntityId(), DbEntityId::Empty);
    EXPECT_EQ(DbEntityId::Empty.Hash(), 0u);
    // Ids are ordered by character code and not alphabetically: "B" is 66 and "a" is 97.
    EXPECT_LT(DbEntityId("B"), DbEntityId("a"));
    EXPECT_NE(DbEntityId("Soft"), DbEntityId("soft"));
    EXPECT_TRUE(DbEntityId("Soft").EqualsIgnoreCase(DbEntityId("soft")));
}

} // namespace
} // namespace app
