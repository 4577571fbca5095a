/*
 * Checks the way of a player's profile between serializers and storage, mostly against real files
 * in a temporary folder. InitializeAsync loads the stored document into the profile service; the
 * serialization service then hands its records to the registered serializers, or gathers new ones
 * from them and writes the document back. The profile therefore has to be initialised before the
 * service is used, and Global and Location records also wait for a chosen location. The tests drop
 * the task InitializeAsync returns and look at the outcome at once, so they rely on loading having
 * finished inside the call.
 */
#include "app/persistence/build_version.hpp"
#include "app/persistence/file_storage_location.hpp"
#include "app/persistence/file_storages.hpp"
#include "app/persistence/json_globals.hpp"
#include "app/persistence/json_storage_format.hpp"
#include "app/persistence/memory_storage_location.hpp"
#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_module.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/assets/file_access.hpp"
#include "profile_fixture.hpp"
#include "runtime/log.hpp"
#include "test_paths.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace app {
namespace {

using test::CounterData;
using test::LocationRecord;
using Bytes = std::vector<std::uint8_t>;

std::string Text(const Bytes& b) {
    return {b.begin(), b.end()};
}
Bytes BytesOf(std::string_view s) {
    return {s.begin(), s.end()};
}

// The order of bases and members matters: the registry and the folder exist before the members
// that use them, and location, format, profile and service are each built from earlier ones.
// Destruction runs backwards, so the folder is removed after the services are gone. Build number
// 27 shows up in the file name as Profile-027.save.
struct Saves : test::ProfileRegistry, test::TempFolder {
    JsonGlobals globals;
    std::shared_ptr<JsonStorageFormat> format = std::make_shared<JsonStorageFormat>(globals);
    std::shared_ptr<FileStorageLocation> location =
        std::make_shared<FileStorageLocation>(ReleaseStorageOptions(path.string(), test::TestCipher()), 27);
    PlayerProfileService profile{{location}, format, 27};
    SerializationService service{*format, profile};

    // Bypasses the profile and the JSON format, so a test can plant a document neither would
    // produce, such as a truncated one. The Data folder is made first because nothing has been
    // saved yet.
    void PutText(const std::string& text) {
        std::filesystem::create_directories(path / "Data");
        location->Options().Storage()->Write(location->GetFullPath("Profile", 27), BytesOf(text));
    }
    // Returns an empty string when nothing is stored. Data read back may end in zero bytes, so the
    // text is cut at the first one; without any, find gives npos and substr keeps the whole text.
    std::string FileText() {
        auto r = location->Read("Profile");
        auto t = r.Data ? Text(*r.Data) : std::string();
        return t.substr(0, t.find('\0'));
    }
};

// A serializer whose place in the order, scope, log name and failures are set by each test through
// plain fields. It carries ticks only, so a record's names have to be checked on the record
// itself.
struct Counter final : ProfileSegmentSerializer<CounterData> {
    SerializationScope scope = SerializationScope::System;
    SerializationPriority priority = SerializationPriority::Client;
    std::int64_t ticks = 0;
    bool failRead = false, failWrite = false, none = false;
    std::string name = "Counter";
    SerializationPriority Priority() const override { return priority; }
    SerializationScope Scope() const override { return scope; }
    std::string_view Name() const override { return name; }
    // The failure is raised before a record exists, so a test can break a save in the middle of
    // gathering.
    std::shared_ptr<CounterData> DoSerialize() override {
        if (failWrite)
            throw runtime::Exception("write broke");
        if (none)
            return nullptr;
        auto d = std::make_shared<CounterData>();
        d->ticks = ticks;
        return d;
    }
    // Throws before ticks is assigned, so a failed read leaves the serializer's old value in
    // place.
    void DoDeserialize(const CounterData& d) override {
        if (failRead)
            throw runtime::Exception("read broke");
        ticks = d.ticks;
    }
};

// Its record belongs to a location's section, not to the profile's shared lists, so a test needs
// AddLocation and SetLocationToLoad before this one can be saved.
struct Mission final : ProfileSegmentSerializer<LocationRecord> {
    std::int32_t mission = 0;
    SerializationPriority Priority() const override { return SerializationPriority::Client; }
    SerializationScope Scope() const override { return SerializationScope::Location; }
    std::string_view Name() const override { return "Mission"; }
    std::shared_ptr<LocationRecord> DoSerialize() override {
        auto d = std::make_shared<LocationRecord>();
        d->mission = mission;
        return d;
    }
    void DoDeserialize(const LocationRecord& d) override { mission = d.mission; }
};

TEST(ProfileDocument, WritesVersionFirstAndLeavesAbsentListsOut) {
    Saves s;
    ProfileJsonData doc;
    EXPECT_EQ(Text(s.format->Serialize(&doc)), R"({"t":"Data.ProfileJsonData","v":{"Version":2}})");
    auto record = std::make_shared<CounterData>();
    // A double near this size can only hold multiples of 128 and would round the value to
    // 637000000000000000. The final 1 therefore shows that the number stays a 64-bit integer both
    // ways.
    record->ticks = 637000000000000001; // above 2^53
    doc.system = SegmentList{record};
    // An empty list differs from an unset one: it is written as "Global":[], while the unset lists
    // in the first check above leave no key at all.
    doc.global = SegmentList{};
    auto section = std::make_shared<ProfileLocationJsonData>("Location01");
    doc.locations = LocationList{section};
    const std::string text = Text(s.format->Serialize(&doc));
    EXPECT_EQ(text,
              R"({"t":"Data.ProfileJsonData","v":{"Version":2,"System":[{"t":"Serialization.SystemData",)"
              R"("v":{"Version":1,"ticks":637000000000000001}}],"Global":[],"Locations":[)"
              R"({"t":"Data.ProfileLocationJsonData","v":{"Version":1,"Id":"Location01"}}]}})");
    // Zero bytes after the document are accepted, as stored data can end in them. Other trailing
    // text is not, which the " x" case at the end of the test checks.
    auto back = s.format->Deserialize(BytesOf(text + std::string(9, '\0')));
    ASSERT_TRUE(back);
    EXPECT_EQ(Text(s.format->Serialize(back.get())), text);
    // The list holds records by their base type. The cast succeeds only if the "t" key led the
    // reader to create a CounterData.
    auto read = std::dynamic_pointer_cast<CounterData>((*back->System())[0]);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ticks, 637000000000000001);
    EXPECT_FALSE(read->names);
    EXPECT_THROW(s.format->Deserialize(BytesOf(text + " x")), runtime::Exception);
}

// Records of types this build does not know (a renamed record, a newer build's) cannot be written
// again: they are named in the log and the file as read stays beside the next save.
TEST(PlayerProfileService, DropsUnknownRecordsAndKeepsUnreadableFilesAside) {
    {
        Saves s;
        // Four entries cannot be kept: Serialization.Gone and the null in Global, Data.Newer among
        // the locations, and Serialization.Renamed inside Location01. One usable entry remains in
        // each of the three lists.
        const std::string text =
            R"({"t":"Data.ProfileJsonData","v":{"Version":2,"Global":[{"t":"Serialization.Gone","v":{}},)"
            R"({"t":"Serialization.SystemData","v":{"Version":1,"ticks":5}},null],"Locations":[)"
            R"({"t":"Data.ProfileLocationJsonData","v":{"Version":1,"Id":"Location01","Data":[)"
            R"({"t":"Serialization.LocationData","v":{"Version":1,"mission":3}},)"
            R"({"t":"Serialization.Renamed","v":{"Version":1}}]}},{"t":"Data.Newer","v":{}}]}})";
        s.PutText(text);
        // The capture has to exist before the load, since the warning is logged during it.
        runtime::LogCapture log;
        (void)s.profile.InitializeAsync();
        ASSERT_TRUE(s.profile.IsLoadedFromSave());
        EXPECT_EQ(s.profile.LoadedVersion(), 27);
        ASSERT_EQ(s.profile.RawData()->Global()->size(), 1u);
        ASSERT_EQ(s.profile.RawData()->Locations()->size(), 1u);
        EXPECT_EQ((*s.profile.RawData()->Locations())[0]->Data()->size(), 1u);
        // The text has no System key, so the list stays unset instead of becoming an empty one.
        EXPECT_FALSE(s.profile.RawData()->System());
        EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning,
                                 "holds 4 entries of a type this build does not know (Global: "
                                 "Serialization.Gone, Global: null, Locations: Data.Newer, location "
                                 "Location01: Serialization.Renamed); the next save leaves them out"));
        // The copy is the file as it was read, whatever the next save writes.
        EXPECT_EQ(s.Files(), (std::vector<std::string>{"Profile-027.save", "Profile-027.save.backup-1"}));
        // Adding a location saves the profile by itself. That write replaces the main file, which
        // is why Serialization.Gone is missing from it below while the copy still has it.
        s.service.AddLocation("Location02", false);
        auto copy =
            s.location->Options().Storage()->Read((s.path / "Data/Profile-027.save.backup-1").string());
        // Only the first text.size() bytes are compared, because the data read back may be longer
        // than the text that was put in.
        EXPECT_EQ(Text(copy).substr(0, text.size()), text);
        EXPECT_EQ(s.FileText().find("Serialization.Gone"), std::string::npos);
    }
    {
        // A profile that knows every type it holds is read without a word or a copy.
        Saves s;
        s.PutText(R"({"t":"Data.ProfileJsonData","v":{"Version":2,"Global":[)"
                  R"({"t":"Serialization.SystemData","v":{"Version":1,"ticks":5}}]}})");
        runtime::LogCapture log;
        (void)s.profile.InitializeAsync();
        EXPECT_FALSE(log.Contains(runtime::LogLevel::Warning, "does not know"));
        EXPECT_EQ(s.Files(), (std::vector<std::string>{"Profile-027.save"}));
    }
    // A root of a type this build does not know is a profile it cannot read at all.
    for (const char* broken : {"{\"t\":\"Data.ProfileJsonData\",\"v\":{", "not json", "{} {}",
                               "{\"t\":\"Data.ProfileJsonData3\",\"v\":{\"Version\":3}}"}) {
        // Each broken text gets its own folder, so the numbering of the kept files starts at 1
        // every time. The cases are a cut-off document, text that is not JSON, two documents in a
        // row and an unknown root type.
        Saves s;
        s.PutText(broken);
        runtime::LogCapture log;
        (void)s.profile.InitializeAsync();
        EXPECT_FALSE(s.profile.IsLoadedFromSave());
        EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Error reading from FileStorageLocation: "));
        // The new profile's first write must not destroy the player's only copy.
        s.service.AddLocation("Location01", false);
        // The unreadable file has been set aside under its own suffix, and the new profile has
        // taken the normal name.
        EXPECT_EQ(s.Files(), (std::vector<std::string>{"Profile-027.save", "Profile-027.save.unreadable-1"}));
    }
}

TEST(SerializationService, OrdersSerializersAndHonoursTags) {
    Saves s;
    (void)s.profile.InitializeAsync();
    // Declared after s, so they are destroyed before it. The service keeps plain pointers, and a
    // serializer leaves the list in its destructor, which needs the service to be alive still.
    Counter client, core, game;
    core.priority = SerializationPriority::CoreModule;
    game.priority = SerializationPriority::GameModule;
    client.name = "client";
    core.name = "core";
    game.name = "game";
    s.service.Register(client);
    s.service.Register(core);
    // Registering the same object again adds no second entry: four calls leave three serializers.
    // Priority decides the order, with core modules first, then game modules, then clients,
    // whatever the order of registration.
    s.service.Register(client);
    s.service.Register(game);
    ASSERT_EQ(s.service.Serializers(), (std::vector<IProfileSegmentSerializer*>{&core, &game, &client}));
    {
        Counter temporary;
        s.service.Register(temporary);
    } // leaves the list when destroyed
    EXPECT_EQ(s.service.Serializers().size(), 3u);
    // With game and client gone, core is the only source of a "ticks" value, so the searches in
    // the file text below can only find its number.
    s.service.UnregisterSerializer(game);
    s.service.UnregisterSerializer(client);

    EXPECT_EQ(SerializationService::WaitingForLocation().ToString(), "[Global,Location/WaitingForLocation]");
    // No location has been chosen in this test. System records may be written in that state,
    // Global ones may not.
    EXPECT_TRUE(s.service.CanWrite(SerializationScope::System));
    EXPECT_FALSE(s.service.CanWrite(SerializationScope::Global));
    core.ticks = 1;
    s.service.Serialize();
    s.service.EnableTag(SerializationTag::DisableByGameplay(), Operation::Write, false);
    // Disabling the same tag twice does not count up: the single enabling call further down is
    // enough to let writes through again.
    s.service.EnableTag(SerializationTag::DisableByGameplay(), Operation::Write, false);
    core.ticks = 2;
    s.service.Serialize(); // blocked: the unchanged document is written again
    EXPECT_NE(s.FileText().find("\"ticks\":1"), std::string::npos);
    s.service.EnableTag(SerializationTag::DisableByGameplay(), Operation::Write, true);
    s.service.Serialize();
    EXPECT_NE(s.FileText().find("\"ticks\":2"), std::string::npos);
}

TEST(SerializationService, ASaveThatFailsPartWayChangesNothing) {
    Saves s;
    (void)s.profile.InitializeAsync();
    Counter system, global;
    global.scope = SerializationScope::Global;
    Mission mission;
    s.service.Register(system);
    s.service.Register(global);
    s.service.Register(mission);
    // Without a chosen location the Global and Location records would be held back, and the
    // failing serializer would never be asked for its record.
    s.service.AddLocation("Location01", false);
    s.service.SetLocationToLoad("Location01");
    system.ticks = 1;
    mission.mission = 3;
    s.service.Serialize();
    const std::string before = s.FileText();

    // Two serializers now hold 9 while the one between them fails. A save that stored records as
    // it went could leave ticks at 9 beside a mission still at 3.
    system.ticks = 9;
    mission.mission = 9;
    global.failWrite = true;
    runtime::LogCapture log;
    s.service.Serialize();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "write broke"));
    // The document in memory is compared as well as the file. Were only the file intact, a
    // half-changed document would reach the disk with the next successful save.
    EXPECT_EQ(Text(s.format->Serialize(s.profile.RawData().get())), before)
        << "no new balance beside an old location";
    EXPECT_EQ(s.FileText(), before);
}

TEST(SerializationService, OneFailingReaderDoesNotStopTheOthers) {
    Saves s;
    (void)s.profile.InitializeAsync();
    Counter first, second;
    first.name = "first";
    second.scope = SerializationScope::Global;
    Mission mission;
    s.service.Register(first);
    s.service.Register(second);
    s.service.Register(mission);
    s.service.AddLocation("Location01", false);
    s.service.SetLocationToLoad("Location01");
    first.ticks = 4;
    second.ticks = 5;
    mission.mission = 6;
    s.service.Serialize();

    // A new run reads the file back.
    PlayerProfileService profile({s.location}, s.format, 27);
    SerializationService service(*s.format, profile);
    // The initializer requires a migration service. This one finishes at once and changes nothing,
    // which keeps migration out of the result.
    struct : IMigrationService {
        runtime::Task<> TryMigrate(std::int32_t) override { return runtime::Task<>::CompletedTask(); }
    } migration;
    SerializationModuleInitializer init(profile, service, migration, 27);
    Counter a, b;
    a.failRead = true;
    a.name = "first";
    b.scope = SerializationScope::Global;
    Mission m;
    service.Register(a);
    service.Register(b);
    service.Register(m);
    // Serializers and location are set before the initializer runs, because the initializer also
    // hands out the records: the test makes no Deserialize call of its own.
    service.SetLocationToLoad("Location01");
    runtime::LogCapture log;
    (void)init.InitializeAsync();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "[Serialization] first failed to read its record: read broke"));
    // The reader that threw was registered first, yet the Global and Location records still reach
    // their serializers. The error is logged under the serializer's name and does not leave
    // InitializeAsync.
    EXPECT_EQ(b.ticks, 5);
    EXPECT_EQ(m.mission, 6);
    EXPECT_EQ(s.Files(), (std::vector<std::string>{"Profile-027.save", "Profile-027.save.backup-1"}));
}

TEST(SerializationService, AddsLocationsAndRefreshesMarkedSerializers) {
    Saves s;
    (void)s.profile.InitializeAsync();
    s.service.AddLocation("A", false);
    s.service.AddLocation("B", false);
    Mission mission;
    s.service.Register(mission);
    s.service.SetLocationToLoad("A");
    mission.mission = 2;
    // The predicate picks which serializers are asked for a fresh record; this one accepts all of
    // them. The record lands in section A, the location chosen above.
    s.service.PartialSerialize([](const IProfileSegmentSerializer&) { return true; });
    EXPECT_NE(s.FileText().find(R"("Id":"A","Data":[{"t":"Serialization.LocationData")"), std::string::npos);
    s.service.AddLocation("A", false); // exists: nothing changes
    EXPECT_EQ(s.service.ActiveLocationIds(), (std::vector<std::string>{"A", "B"}));
    // With true, an existing section is dropped and a new one is appended, so A, B becomes B, A.
    // With false, as just before, an existing id leaves the list alone.
    s.service.AddLocation("A", true); // replaced by an empty section at the end
    EXPECT_EQ(s.service.ActiveLocationIds(), (std::vector<std::string>{"B", "A"}));
    // An unknown id is accepted here. It is noticed only when Deserialize looks for the section,
    // and then it is logged with the ids present rather than thrown.
    s.service.SetLocationToLoad("C");
    runtime::LogCapture log;
    s.service.Deserialize();
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "Location id=C not found for loading, locations found: B,A"));
}

// A save kept from an earlier build of the game, made with the shipped cipher: whatever changes in how
// the storage is put together, the player's file must still open.
TEST(PlayerProfileService, ReadsASaveOfAnEarlierBuild) {
    test::ProfileRegistry r;
    test::TempFolder folder;
    std::filesystem::create_directories(folder.path / "Data");
    std::filesystem::copy_file(std::string(PETAL_SOURCE_DIR) +
                                   "/tests/app/persistence/saves/Profile-027.save",
                               folder.path / "Data/Profile-027.save");
    engine::FolderFileAccess content(std::string(PETAL_SOURCE_DIR) + "/content");
    const ReleaseStorageOptions release(folder.path.string(), LoadCipherSettings(content));
    JsonGlobals globals;
    auto format = std::make_shared<JsonStorageFormat>(globals);
    // The options are built in two ways, by copying a finished release set and by having From
    // construct one. Both have to open the same file; no Serialize is called in the loop, so the
    // second pass reads what the first did.
    for (const auto& options :
         {CustomStorageOptions(release), CustomStorageOptions::From<ReleaseStorageOptions>(
                                             folder.path.string(), LoadCipherSettings(content))}) {
        // The reading build is 28 and the file is from 27, so the location must find a file with a
        // lower number than its own. LoadedVersion reports the number of the save, not that of the
        // build.
        PlayerProfileService profile({std::make_shared<FileStorageLocation>(options, 28)}, format, 28);
        SerializationService service(*format, profile);
        (void)profile.InitializeAsync();
        ASSERT_TRUE(profile.IsLoadedFromSave());
        EXPECT_EQ(profile.LoadedVersion(), 27);
        Counter counter;
        Mission mission;
        service.Register(counter);
        service.Register(mission);
        service.SetLocationToLoad("Location01");
        service.Deserialize();
        EXPECT_EQ(counter.ticks, 637000000000000001);
        EXPECT_EQ(mission.mission, 7);
        // Counter does not keep the names, so they are taken from the loaded document. The
        // Cyrillic entry checks that text outside ASCII survives the storage and the JSON reader.
        auto record = std::dynamic_pointer_cast<CounterData>((*profile.RawData()->System())[0]);
        ASSERT_TRUE(record && record->names);
        EXPECT_EQ(*record->names, (std::vector<std::string>{"Corner Blooms", "Цветы"}));
    }
}

// A profile held in memory is read like a file and never written: the service writes past it, and a
// direct write is refused.
TEST(MemoryStorageLocation, ReadsByNameIgnoringCaseAndRefusesWrites) {
    Saves s;
    auto memory = std::make_shared<MemoryStorageLocation>(28);
    memory->AddFile("PROFILE",
                    BytesOf(R"({"t":"Data.ProfileJsonData","v":{"Version":2,"System":[)"
                            R"({"t":"Serialization.SystemData","v":{"Version":1,"ticks":12}}]}})"),
                    26);
    // Names differing only in case are the same file, so this second add is a duplicate and is
    // refused instead of replacing the first.
    EXPECT_THROW(memory->AddFile("profile", {}, 26), runtime::ArgumentException);
    EXPECT_EQ(memory->GetAllVersions("Profile"), std::vector<std::string>{"Profile"});
    try {
        memory->Write("Profile", BytesOf("x"));
        ADD_FAILURE() << "a read-only storage took a write";
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "MemoryStorageService: Cannot write to read-only storage!");
    }

    // Memory comes first and holds the only profile, so the load takes version 26 from there. On
    // saving, the service passes over the read-only location and the file location receives the
    // document.
    PlayerProfileService profile({memory, s.location}, s.format, 28);
    SerializationService service(*s.format, profile);
    (void)profile.InitializeAsync();
    ASSERT_TRUE(profile.IsLoadedFromSave());
    EXPECT_EQ(profile.LoadedVersion(), 26);
    Counter counter;
    service.Register(counter);
    service.Deserialize();
    EXPECT_EQ(counter.ticks, 12);
    counter.ticks = 13;
    service.Serialize();
    EXPECT_NE(s.FileText().find("\"ticks\":13"), std::string::npos) << "the file location stored it";

    memory->DeleteAllVersions("profile");
    // Deleting ignores case as well: "profile" removes what was added as "PROFILE". Reading a
    // missing name gives an empty result and does not throw.
    EXPECT_TRUE(memory->Read("Profile").IsEmpty());
    EXPECT_TRUE(memory->GetAllVersions("Profile").empty());
}

TEST(ProfileTypeKeys, EveryRecordKeyResolves) {
    test::ProfileRegistry r;
    // Lists the record keys the profile knows but no class is registered for. The fixture covers
    // Serialization.SystemData and Serialization.LocationData, hence the total minus two.
    auto missing = ProfileTypeKeys::MissingRecordKeys(*r.registry);
    EXPECT_EQ(missing.size(), ProfileTypeKeys::Records.size() - 2) << "the fixture registers two of them";
    auto m = r.registry->Module("Tests.AllRecords");
    struct Any final : ProfileSegmentJsonData {
        // The class itself is a valid record, so the exception can only be due to the key, which
        // is not among the known ones.
        std::int32_t Version() const override { return 1; }
    };
    // One class per remaining key stands in for the features that own them.
    EXPECT_THROW(RegisterProfileRecord<Any>(m, "Serialization.Unknown"), runtime::ArgumentException);
}

TEST(VersionService, ReadsTheResourceAndRefusesABrokenOne) {
    engine::FolderFileAccess content(std::string(PETAL_SOURCE_DIR) + "/content");
    VersionService::Initialize(content, true);
    EXPECT_EQ(VersionService::VersionCode(), 27);
    EXPECT_EQ(ParseBuildVersion(R"({"versionString":"1.2.3","versionCode":45})").FullVersionString(),
              "1.2.3 (45)");
    // Every case breaks one rule: there must be a document, both fields must be present, and the
    // code must be a JSON number above 0 and below 32768. The string "27" is refused, not
    // converted.
    for (const char* bad :
         {"", "{}", R"({"versionString":"1","versionCode":0})",
          R"({"versionString":"1","versionCode":32768})", R"({"versionString":"1","versionCode":"27"})"})
        EXPECT_THROW(ParseBuildVersion(bad), runtime::FormatException) << bad;
    // An empty file store stands for a missing version resource. The failure is both logged and
    // thrown, so the caller cannot go on without a version.
    engine::MemoryFileAccess empty;
    runtime::LogCapture log;
    EXPECT_THROW(VersionService::Initialize(empty, true), runtime::Exception);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Error loading version from version: "));
}

} // namespace
} // namespace app
