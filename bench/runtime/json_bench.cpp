// The bare parser beside mapping the same text into a registered record type.
#include "runtime/json/serializer.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace runtime;

struct Entry {
    std::string Id;
    std::int64_t Ticks = 0;
    double Amount = 0;
    int Count = 0;
    bool Active = false;
    std::vector<int> Levels;
    std::string Note;
};
struct Document {
    int Version = 1;
    std::vector<Entry> Entries;
};

// The registry member comes first and the constructor registers both types before the first
// Serialize call, which is passed no registry of its own.
struct Fixture {
    ScopedTypeRegistry registry;
    std::string text;
    Fixture() {
        auto m = registry->Module("Bench");
        m.Class<Entry>("Bench.Entry")
            .Field("Id", &Entry::Id)
            .Field("Ticks", &Entry::Ticks)
            .Field("Amount", &Entry::Amount)
            .Field("Count", &Entry::Count)
            .Field("Active", &Entry::Active)
            .Field("Levels", &Entry::Levels)
            .Field("Note", &Entry::Note);
        m.Class<Document>("Bench.Document")
            .Field("Version", &Document::Version)
            .Field("Entries", &Document::Entries);
        Document doc;
        // The text is refreshed only when i is a multiple of 50, so its size lags behind the
        // entries and the loop ends just after a refresh: one entry at i = 0, 51 at i = 50, and so
        // on past 100 KiB.
        for (int i = 0; text.size() < 100 * 1024; ++i) {
            // Entry 3 gets Amount 3.75, Count 3, Active true and Levels 3, 4, 5. The ticks lie
            // above 2^53, where a double can't hold every integer, and the note brings in
            // non-ASCII text.
            doc.Entries.push_back({"item_" + std::to_string(i),
                                   637134336000000000 + i * 7919LL,
                                   i * 1.25,
                                   i % 17,
                                   i % 3 == 0,
                                   {i, i + 1, i + 2},
                                   "Роза и тюльпан"});
            if (i % 50 == 0)
                text = json::JsonSerializer().Serialize(doc);
        }
        text = json::JsonSerializer().Serialize(doc);
    }
};

// Built once on the first call; each benchmark calls this before its timed loop, so the set-up
// stays out of the figures.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_JsonParse(benchmark::State& state) {
    auto& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(json::Parse(f.text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_JsonParse);

void BM_JsonParseAndMap(benchmark::State& state) {
    auto& f = Shared();
    json::JsonSerializer s;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.Deserialize<Document>(f.text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_JsonParseAndMap);

// The tree is parsed once before the loop, leaving only the mapping from tree to records in the
// measured time.
void BM_JsonMapTreeOnly(benchmark::State& state) {
    auto& f = Shared();
    json::JsonSerializer s;
    auto tree = json::Parse(f.text);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.Read<Document>(tree));
}
BENCHMARK(BM_JsonMapTreeOnly);

void BM_JsonWrite(benchmark::State& state) {
    auto& f = Shared();
    json::JsonSerializer s;
    auto doc = s.Deserialize<Document>(f.text);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.Serialize(doc));
}
BENCHMARK(BM_JsonWrite);

} // namespace
