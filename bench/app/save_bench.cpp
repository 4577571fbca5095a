// Building and encrypting a late-game save: the document filled from its records, written as JSON and
// encrypted into the file's bytes, everything before the disk sync.
#include "app/persistence/cipher_settings.hpp"
#include "app/persistence/file_storages.hpp"
#include "app/persistence/json_globals.hpp"
#include "app/persistence/json_storage_format.hpp"
#include "app/persistence/profile_type_keys.hpp"
#include "app/persistence/register_persistence_types.hpp"
#include "foundation/register_types.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace app;

// Stands in for the larger records of a late game: balances, upgrades, deliveries, quests.
struct Entry {
    std::string id;
    std::int64_t ticks = 0;
    double amount = 0;
    std::int32_t level = 0;
    bool claimed = false;
};

// The single vector carries nearly all of the record's weight, so the size of a save grows in step
// with the number of entries.
struct BigRecord final : ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    std::vector<Entry> entries;
};

struct Fixture {
    // Declared first and so destroyed last: the format, the globals and the record all go before
    // the registry their types were registered in.
    runtime::ScopedTypeRegistry registry;
    std::unique_ptr<JsonGlobals> globals;
    std::unique_ptr<JsonStorageFormat> format;
    std::unique_ptr<EncryptedFileStorage> storage;
    // One record is shared by every slot Document fills, so building a document copies pointers
    // and not entries.
    std::shared_ptr<BigRecord> record = std::make_shared<BigRecord>();

    explicit Fixture(int entries) {
        runtime::RegisterTypes(*registry);
        foundation::RegisterTypes(*registry);
        RegisterPersistenceTypes(*registry);
        auto m = registry->Module("Bench.Persistence");
        m.Struct<Entry>("Bench.Persistence.Entry")
            .Field("id", &Entry::id)
            .Field("ticks", &Entry::ticks)
            .Field("amount", &Entry::amount)
            .Field("level", &Entry::level)
            .Field("claimed", &Entry::claimed);
        RegisterProfileRecord<BigRecord>(m, "Serialization.LocationsGlobalData")
            .Field("entries", &BigRecord::entries);
        globals = std::make_unique<JsonGlobals>();
        // The format is built on the globals, which are declared above it and therefore outlive
        // it.
        format = std::make_unique<JsonStorageFormat>(*globals);
        storage = std::make_unique<EncryptedFileStorage>(
            CipherSettings{"BenchPassword001", "BenchSaltValue02", "BenchInitVector03"});
        // The values depend on i alone, so each run writes the same data. Entry 3 is "Upgrade3",
        // 638000000000000003 ticks, 38.25, level 3, not claimed. Ticks of this size are beyond
        // what a double holds exactly.
        for (int i = 0; i < entries; ++i)
            record->entries.push_back(
                {"Upgrade" + std::to_string(i), 638000000000000000 + i, i * 12.75, i % 9, i % 2 == 0});
    }

    // Places the record eight times: once in system, three times in global and once in each of
    // Location01 to Location04. With 100 entries that makes 800 written entries.
    std::shared_ptr<ProfileJsonData> Document() const {
        auto doc = std::make_shared<ProfileJsonData>();
        doc->system = SegmentList{record};
        doc->global = SegmentList{record, record, record};
        // The list has to be assigned before the loop, which reaches through it with the arrow to
        // add sections.
        doc->locations = LocationList{};
        for (int l = 0; l < 4; ++l) {
            auto section = std::make_shared<ProfileLocationJsonData>("Location0" + std::to_string(l + 1));
            section->data = SegmentList{record};
            doc->locations->push_back(section);
        }
        return doc;
    }
};

void BM_BuildAndEncryptLateGameSave(benchmark::State& state) {
    // Filling the fixture stays outside the timed loop; the document, its JSON and the encoding
    // are inside.
    Fixture f(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto doc = f.Document();
        auto json = f.format->Serialize(doc.get());
        auto file = f.storage->Encode(json);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
// Nine records of N entries each: 100 gives about 70 KB of JSON, 400 about 280 KB.
BENCHMARK(BM_BuildAndEncryptLateGameSave)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
