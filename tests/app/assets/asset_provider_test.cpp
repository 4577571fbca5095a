/*
 * Tests how LabeledAssetProvider books loads under categories and how it finds a sprite through
 * the atlas table. The fixture builds an asset system from a four-entry manifest and in-memory
 * files, then registers loaders of its own that make the sprites in code. The tests load, unload
 * and load again, and read the effect from the load counts, from what the system still holds and
 * from the number of atlas reads. Sprite loads need InitializeAsync first.
 */
#include "app/assets/asset_provider.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/file_access.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

std::vector<engine::Sprite> Sprites(std::vector<std::string> names) {
    std::vector<engine::Sprite> sprites;
    for (auto& name : names) {
        engine::Sprite sprite;
        sprite.name = std::move(name);
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

struct Assets : ::testing::Test {
    Assets()
        : system(files, engine::AssetManifest::Parse(R"({"labels": [], "assets": [
              {"address": "AtlasInfoConfig", "type": "atlasinfo", "file": "atlas_info.json"},
              {"address": "Icons", "type": "spriteatlas", "file": "icons"},
              {"address": "Sliced", "type": "slices", "file": "sliced"},
              {"address": "Note", "type": "text", "file": "note.txt"}]})",
                                                     "test")) {
        files.Add("atlas_info.json", R"({"_atlasInfo": [
            {"isSpriteAtlas": true, "atlasName": "Icons", "spriteName": "Icon_Bank_Soft_1"},
            {"isSpriteAtlas": false, "atlasName": "Sliced", "spriteName": "Tray"},
            {"isSpriteAtlas": false, "atlasName": "Sliced", "spriteName": "Pot"}]})");
        // The two sprite loaders below ignore their source, so the content of these files plays no
        // part.
        files.Add("icons", "");
        files.Add("sliced", "");
        files.Add("note.txt", "hello");
        RegisterAssetLoaders(system);
        // Counts its runs, so a test can tell a cached sprite from a second read. The "(Copy)"
        // endings are the suffix that the lookup has to drop.
        system.RegisterLoader<SpriteAtlas>("spriteatlas", [this](const engine::AssetSource&) {
            ++atlasReads;
            return std::make_shared<SpriteAtlas>(
                SpriteAtlas{Sprites({"Icon_Bank_Soft_1(Copy)", "Icon_Bank_Hard_1(Copy)"})});
        });
        system.RegisterLoader<SpriteArray>("slices", [](const engine::AssetSource&) {
            return std::make_shared<SpriteArray>(SpriteArray{Sprites({"Tray", "Pot"})});
        });
    }
    // Declared before system, whose constructor takes it.
    engine::MemoryFileAccess files;
    engine::AssetSystem system;
    int atlasReads = 0;
};

TEST_F(Assets, CategoriesRecordEveryLoadAndUnloadOnlyTheirOwn) {
    LabeledAssetProvider provider(system);
    EXPECT_THROW(provider.LoadAsync<engine::TextAsset>("").Result(), runtime::ArgumentException);
    EXPECT_THROW(provider.LoadByLabelAsync<engine::TextAsset>(AssetLabel{""}).Result(),
                 runtime::ArgumentException);
    // Refused requests must leave no record. "Persistent" is the category of a load that names
    // none.
    EXPECT_EQ(provider.LoadCount("Persistent"), 0u);

    EXPECT_EQ(provider.LoadAsync<engine::TextAsset>("Note").Result()->text, "hello");
    provider.LoadAsync<engine::TextAsset>("Note", "level").Result();
    runtime::LogCapture log;
    EXPECT_THROW(
        provider.LoadAsync<engine::TextAsset>(std::vector<std::string>{"Note", "Missing"}, "Level").Result(),
        runtime::KeyNotFoundException);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Error loading asset 'Missing': "));
    EXPECT_EQ(provider.LoadCount("Level"), 2u); // the failed load stays recorded

    provider.Unload("Level");
    EXPECT_EQ(provider.LoadCount("Level"), 0u);
    EXPECT_EQ(provider.LoadCount("level"), 1u); // categories compare exactly
    // "Note" was loaded under three categories, so dropping "Level" must not release it. It goes
    // once "Persistent" and "level" are unloaded too.
    EXPECT_TRUE(system.IsLoaded("Note"));
    provider.Unload("Persistent");
    provider.Unload("level");
    EXPECT_FALSE(system.IsLoaded("Note"));
    EXPECT_TRUE(provider.PreloadAsync({}).IsCompletedSuccessfully());
}

TEST_F(Assets, SpritesComeFromTheirAtlasAndStayCachedAcrossUnload) {
    LabeledAssetProvider provider(system);
    // The atlas table is not read yet, so even a sprite listed in it cannot be found.
    EXPECT_THROW(provider.LoadAsync<engine::Sprite>("Tray").Result(), runtime::InvalidOperationException);
    provider.InitializeAsync().Result();

    // A sprite atlas matches ignoring case and drops the copies' suffix; one read caches the whole atlas.
    auto soft = provider.LoadAsync<engine::Sprite>("icon_bank_soft_1").Result();
    EXPECT_EQ(soft->name, "Icon_Bank_Soft_1");
    provider.Unload("Persistent");
    // This sprite has no row in atlas_info.json. It can come only from the cache that the first
    // read filled, which Unload must therefore leave alone.
    EXPECT_EQ(provider.LoadAsync<engine::Sprite>("Icon_Bank_Hard_1").Result()->name, "Icon_Bank_Hard_1");
    EXPECT_EQ(atlasReads, 1);

    // A sliced texture matches exactly on first load, but caches what it read.
    try {
        provider.LoadAsync<engine::Sprite>("tray").Result();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Sprite 'tray' not found in atlas 'Sliced'!");
    }
    // The failed load had already cached the atlas, and the cache ignores case, so the same
    // request now succeeds.
    EXPECT_EQ(provider.LoadAsync<engine::Sprite>("tray").Result()->name, "Tray");
    try {
        // With neither a cached sprite nor a row in the table, the message names the table and not
        // an atlas.
        provider.LoadAsync<engine::Sprite>("Ghost").Result();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Sprite 'Ghost' is not found in 'AtlasInfoConfig' asset!");
    }
}

TEST(AtlasInfoConfig, SpriteNamesEqualButForCaseFailTheMap) {
    AtlasInfoConfig config({{true, "A", "Rose"}, {true, "B", "rose"}});
    EXPECT_THROW(config.TryGetAtlas("Rose"), runtime::ArgumentException);
    // The second call must throw as well: a failed first lookup must not leave a half-filled map
    // that later calls would answer from.
    EXPECT_THROW(config.TryGetAtlas("Rose"), runtime::ArgumentException);
}

} // namespace
} // namespace app
