/*
 * Checks the path from a manifest to loaded assets. The manifest maps addresses and labels to
 * files, file access reads them, and the asset system picks a loader by the entry's type and
 * shares the result among handles. The provider sits on top and groups its loads by category so
 * that they can be released together. Most tests work on files held in memory and watch the loaded
 * and handle counts to show that nothing stays held after a release or a failure; the last one
 * reads a real folder.
 */
#include "engine/assets/asset_provider.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The tests depend on its details: "ui" carries two labels, "Tables" spans two types, and the
// labels are not in alphabetical order, so sorting them would show.
const char* const Manifest = R"({
  "labels": ["Tables", "Sprites", "Music"],
  "assets": [
    {"address": "shop", "type": "sound", "file": "audio/shop.wav", "labels": ["Music"]},
    {"address": "items", "type": "text", "file": "tables/items.json", "labels": ["Tables"]},
    {"address": "ui", "type": "atlas", "file": "atlas/ui.json", "labels": ["Sprites", "Tables"]},
    {"address": "levels", "type": "text", "file": "tables/levels.json", "labels": ["Tables"]},
    {"address": "broken", "type": "sound", "file": "audio/missing.wav"}
  ]
})";

struct Sound {
    std::string bytes;
};

struct Atlas {
    std::string sheet;
    std::string texture;
};

class Assets : public testing::Test {
protected:
    // Holds no audio/missing.wav, so the "broken" entry parses but fails when its file is read.
    static MemoryFileAccess Files() {
        MemoryFileAccess files;
        files.Add("manifest.json", Manifest);
        files.Add("audio/shop.wav", "RIFF...");
        files.Add("tables/items.json", R"({"items": []})");
        files.Add("tables/levels.json", R"({"levels": []})");
        files.Add("atlas/ui.json", R"({"texture": "ui.png"})");
        files.Add("atlas/ui.png", "PNG");
        return files;
    }

    // No loader is registered for "text": the system brings its own, which is how TextAsset loads
    // work here.
    Assets() {
        system.RegisterLoader<Sound>("sound", [this](const AssetSource& source) {
            ++soundLoads;
            return std::make_shared<Sound>(Sound{source.Read()});
        });
        system.RegisterLoader<Atlas>("atlas", [](const AssetSource& source) {
            // The second file is found next to the asset's own, so atlas/ui.json leads to
            // atlas/ui.png.
            return std::make_shared<Atlas>(Atlas{source.Read(), source.ReadBeside("ui.png")});
        });
    }

    // Must stay above the system, which is constructed from it; members are initialised in the
    // order they are declared.
    MemoryFileAccess files = Files();
    AssetSystem system{files, "manifest.json"};
    int soundLoads = 0;
};

TEST(AssetManifest, KeepsTheOrderOfEntriesAndLabels) {
    const auto manifest = AssetManifest::Parse(Manifest, "manifest.json");
    EXPECT_EQ(manifest.Labels(), (std::vector<std::string>{"Tables", "Sprites", "Music"}));
    std::vector<std::string> tables;
    for (const auto* entry : manifest.WithLabel("Tables")) {
        tables.push_back(entry->address);
    }
    EXPECT_EQ(tables, (std::vector<std::string>{"items", "ui", "levels"}));
    EXPECT_EQ(manifest.Get("ui").file, "atlas/ui.json");
    EXPECT_EQ(manifest.Find("UI"), nullptr); // addresses are exact
    EXPECT_THROW(manifest.Get("nothing"), runtime::KeyNotFoundException);
    EXPECT_TRUE(manifest.WithLabel("Unknown").empty());
}

// Pairs each faulty manifest with the place its error must name. A repeated address is blamed on
// the second entry, a label missing from the top list on the entry that uses it, and JSON that
// does not parse on "text".
TEST(AssetManifest, MistakesNameTheFileAndTheField) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"labels": []})", "assets"},
        {R"({"assets": [{"address": "a", "type": "text"}]})", "assets[0].file"},
        {R"({"assets": [{"address": "a", "type": "text", "file": "a"}, {"address": "a", "type": "text", "file": "b"}]})",
         "assets[1].address"},
        {R"({"labels": ["A"], "assets": [{"address": "a", "type": "text", "file": "a", "labels": ["B"]}]})",
         "assets[0].labels"},
        {R"({"assets": [)", "text"},
    };
    for (const auto& [json, field] : cases) {
        SCOPED_TRACE(json);
        try {
            AssetManifest::Parse(json, "content/manifest.json");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const runtime::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find("content/manifest.json: " + field), std::string::npos)
                << error.what();
        }
    }
}

TEST(FileAccess, RefusesPathsOutsideTheContent) {
    MemoryFileAccess files;
    files.Add("a/b.txt", "x");
    EXPECT_EQ(files.ReadAll("a/b.txt"), "x");
    EXPECT_THROW(files.ReadAll("a/c.txt"), runtime::KeyNotFoundException);
    // Empty, absolute, climbing and drive-letter paths. Even Exists throws for them instead of
    // answering false.
    for (const char* path : {"", "/etc/passwd", "../secret", "a/../../b", "C:/x"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(files.Exists(path), runtime::ArgumentException);
    }
    // Only a whole ".." segment climbs; a name that merely starts with two dots is allowed.
    EXPECT_NO_THROW(CheckContentPath("a/..b/c"));
}

TEST_F(Assets, LoadsOfOneAddressShareTheAssetUntilTheLastRelease) {
    auto first = system.Load<Sound>("shop");
    auto second = system.Load<Sound>("shop");
    EXPECT_EQ(first.asset, second.asset);
    EXPECT_EQ(first.asset->bytes, "RIFF...");
    EXPECT_EQ(soundLoads, 1);
    // The asset is shared but the handles are not: each load must be paired with its own release.
    EXPECT_NE(first.handle, second.handle);

    system.Release(first.handle);
    EXPECT_TRUE(system.IsLoaded("shop"));
    system.Release(second.handle);
    EXPECT_FALSE(system.IsLoaded("shop"));
    // A handle works once. Releasing it again, or releasing a default one, throws instead of
    // lowering another holder's count.
    EXPECT_THROW(system.Release(second.handle), runtime::InvalidOperationException);
    EXPECT_THROW(system.Release(AssetHandle()), runtime::InvalidOperationException);

    system.Load<Sound>("shop");
    EXPECT_EQ(soundLoads, 2); // loaded afresh after its release
}

TEST_F(Assets, LoadsByLabelFollowTheManifestAndTheRequestedKind) {
    auto texts = system.LoadByLabel<TextAsset>("Tables");
    ASSERT_EQ(texts.assets.size(), 2u); // the atlas carries the label too, but is not text
    EXPECT_EQ(texts.assets[0]->address, "items");
    EXPECT_EQ(texts.assets[1]->address, "levels");
    auto atlases = system.LoadByLabel<Atlas>("Tables");
    ASSERT_EQ(atlases.assets.size(), 1u);
    EXPECT_EQ(atlases.assets[0]->texture, "PNG");
    // One handle covers everything the label load returned, so this drops both texts, while "ui"
    // stays loaded through the atlas handle.
    system.Release(texts.handle);
    EXPECT_FALSE(system.IsLoaded("items"));
    EXPECT_TRUE(system.IsLoaded("ui"));
    // An unknown label is an error here, although the manifest's own WithLabel returns an empty
    // list for it.
    EXPECT_THROW(system.LoadByLabel<TextAsset>("Nothing"), runtime::KeyNotFoundException);
}

TEST_F(Assets, AFailedLoadHoldsNothing) {
    EXPECT_THROW(system.Load<Sound>("nowhere"), runtime::KeyNotFoundException);
    // The address exists, but its entry is text, so the requested type does not match.
    EXPECT_THROW(system.Load<Sound>("items"), runtime::InvalidCastException);
    EXPECT_THROW(system.Load<Sound>("broken"), runtime::KeyNotFoundException); // its file is missing
    // Covers all three failures above: an entry or handle left behind by any of them would show in
    // these counts.
    EXPECT_EQ(system.LoadedCount(), 0u);
    EXPECT_EQ(system.HandleCount(), 0u);

    AssetManifest manifest = AssetManifest::Parse(
        R"({"assets": [{"address": "font", "type": "font", "file": "f.ttf"}]})", "m.json");
    AssetSystem bare(files, std::move(manifest));
    // Nothing is registered for "font" yet, so the load fails before any file matters.
    EXPECT_THROW(bare.Load<Sound>("font"), runtime::InvalidOperationException);
    // The "text" type already has its loader, and a second registration for a type is refused.
    EXPECT_THROW(bare.RegisterLoader<TextAsset>("text", [](const AssetSource&) { return nullptr; }),
                 runtime::InvalidOperationException);
    // A loader that returns null counts as a failed load, so callers do not receive an empty
    // asset.
    bare.RegisterLoader<Sound>("font", [](const AssetSource&) { return std::shared_ptr<Sound>(); });
    EXPECT_THROW(bare.Load<Sound>("font"), runtime::InvalidOperationException);
}

TEST_F(Assets, UnloadingACategoryReleasesOnlyItsLoads) {
    AssetProvider provider(system);
    provider.Load<Sound>("shop", AssetCategory::Level);
    // With no category given, a load counts as Persistent, as this one and the second "shop" do.
    EXPECT_EQ(provider.LoadText("items"), R"({"items": []})");
    provider.LoadByLabel<TextAsset>("Tables", AssetCategory::Level);
    provider.Load<Sound>("shop"); // also held for the whole run
    EXPECT_EQ(provider.LoadCount(AssetCategory::Persistent), 2u);
    // Counts loads, not assets: "shop" is one and the label load is one, though it brings in both
    // "items" and "levels".
    EXPECT_EQ(provider.LoadCount(AssetCategory::Level), 2u);

    provider.Unload("level"); // categories are exact
    EXPECT_EQ(provider.LoadCount(AssetCategory::Level), 2u);
    provider.Unload(AssetCategory::Level);
    EXPECT_EQ(provider.LoadCount(AssetCategory::Level), 0u);
    // "shop" and "items" were loaded in both categories, so their persistent loads keep them;
    // "levels" had only the level load.
    EXPECT_TRUE(system.IsLoaded("shop"));
    EXPECT_TRUE(system.IsLoaded("items"));
    EXPECT_FALSE(system.IsLoaded("levels"));

    provider.Dispose();
    EXPECT_EQ(system.LoadedCount(), 0u);
    EXPECT_EQ(system.HandleCount(), 0u);
}

// The inner block ends the provider's life before the final check, which shows that its destructor
// releases what it still holds.
TEST_F(Assets, ProviderLoadsOfSeveralAddressesAreAllOrNothing) {
    {
        AssetProvider provider(system);
        const std::vector<std::string> addresses{"items", "levels"};
        const auto texts = provider.Load<TextAsset>(addresses, "Menu");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1]->address, "levels");

        const std::vector<std::string> failing{"shop", "nowhere"};
        // "shop" can be loaded but "nowhere" cannot, so the load of "shop" is undone and the
        // category keeps the two texts it had.
        EXPECT_THROW(provider.Load<Sound>(failing, "Menu"), runtime::KeyNotFoundException);
        EXPECT_EQ(provider.LoadCount("Menu"), 2u);
        EXPECT_FALSE(system.IsLoaded("shop"));

        try {
            provider.Load<Sound>("");
            ADD_FAILURE() << "accepted an empty key";
        } catch (const runtime::ArgumentException& error) {
            EXPECT_STREQ(error.what(), "key is null or empty");
        }
    }
    EXPECT_EQ(system.HandleCount(), 0u); // the provider released everything when it ended
}

// Preloading checks that each key is a known address or label but loads nothing. An empty list
// succeeds, and an unknown key is reported through the task, whose Result throws, not by the call
// itself.
TEST_F(Assets, DownloadingDependenciesHasNothingToFetch) {
    AssetProvider provider(system);
    EXPECT_TRUE(provider.PreloadAsync({}).IsCompletedSuccessfully());
    EXPECT_TRUE(provider.PreloadAsync({"shop", "Tables"}).IsCompletedSuccessfully());
    EXPECT_EQ(system.LoadedCount(), 0u);
    auto failed = provider.PreloadAsync({"nowhere"});
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), runtime::KeyNotFoundException);
}

TEST(SampleContent, TheBuiltManifestLoadsFromItsFolder) {
    // The folder comes from a macro that the build has to define as a path.
    FolderFileAccess files(PETAL_SAMPLE_CONTENT);
    AssetSystem system(files, "manifest.json");
    EXPECT_EQ(system.Manifest().Labels(),
              (std::vector<std::string>{"Sprites", "Effects", "Music", "Tables"}));
    for (const auto& entry : system.Manifest().Entries()) {
        EXPECT_TRUE(files.Exists(entry.file)) << entry.file;
    }
    EXPECT_EQ(system.Manifest().Get("sample@2x").type, "atlas");
    EXPECT_EQ(system.Manifest().Get("tap").file, "audio/tap.wav");
    AssetProvider provider(system);
    const auto tables = provider.LoadByLabel<TextAsset>("Tables");
    ASSERT_EQ(tables.size(), 1u);
    // Compared byte by byte, so this source and the table must use the same encoding for the match
    // to hold.
    EXPECT_NE(tables[0]->text.find("Добрый вечер!"), std::string::npos);
}

} // namespace
} // namespace engine
