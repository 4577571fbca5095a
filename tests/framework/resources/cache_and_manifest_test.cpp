/*
 * Covers the memory cache, which keeps a resource for as long as some owner holds it, and the
 * bundle manifest, which finds bundles by name or by asset. For the cache, a recording destroyer
 * notes the order of destruction and asks the cache back during the call. The manifest tests fill
 * the bundle list directly and then go through lookup, merge and JSON.
 */
#include "framework/resources/bundle_manifest.hpp"
#include "framework/resources/resource_exceptions.hpp"
#include "framework/resources/resource_memory_cache.hpp"

#include <gtest/gtest.h>

namespace framework::testing {
namespace {

class RecordingDestroyer final : public IResourceDestroyer {
public:
    void DestroyResource(const std::string& name, const Resource& resource) override {
        destroyed.push_back(name);
        // Overwritten on each call, so it reflects the latest destruction. It stays false if the
        // cache drops its entry before calling the destroyer. The null check allows use without a
        // cache.
        foundDuringDestroy = cache && cache->Contains(name);
    }
    ResourceMemoryCache* cache = nullptr;
    std::vector<std::string> destroyed;
    bool foundDuringDestroy = false;
};

Resource Text(std::string text) {
    return std::make_shared<engine::TextContent>("t", std::move(text));
}

TEST(ResourceMemoryCache, DestroysAnEntryOnceItsLastOwnerLetsGo) {
    RecordingDestroyer destroyer;
    ResourceMemoryCache cache(200, destroyer);
    destroyer.cache = &cache;
    auto a = std::make_shared<ResourceOwner>();
    auto b = std::make_shared<ResourceOwner>();
    auto first = Text("first");
    cache.Add("x", first, a);
    // A second Add under a known name only adds an owner: the first resource stays, as the Get
    // below shows, and the entry now needs both a and b to let go.
    cache.Add("x", Text("second"), b);
    cache.Add("y", Text("y"), b);
    EXPECT_EQ(cache.Get(a, "x"), first);

    cache.RemoveForOwner(a.get());
    EXPECT_TRUE(cache.Contains("x"));
    EXPECT_TRUE(destroyer.destroyed.empty());
    cache.RemoveForOwner(b.get());
    // Releasing b removes the last owner of both entries, so x and y go in one call.
    EXPECT_EQ(destroyer.destroyed, (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(destroyer.foundDuringDestroy);
    cache.RemoveUnused();
    EXPECT_EQ(destroyer.destroyed.size(), 2u);

    try {
        cache.Get(a, "x");
        FAIL();
    } catch (const ResourceMemoryCacheException& error) {
        EXPECT_STREQ(error.what(), "Missing resource in cache. Resource name: x");
    }
    cache.Add("z", Text("z"), a);
    // RemoveAll ignores ownership: z is destroyed although a still holds it.
    cache.RemoveAll();
    EXPECT_EQ(destroyer.destroyed.back(), "z");
    EXPECT_EQ(cache.Count(), 0u);
}

TEST(BundleManifest, NamesFilesAndLooksUpInLowerCase) {
    BundleInfo ui("ui");
    ui.Hash = "H";
    ui.Crc = 7;
    // The file name joins name, hash and checksum with underscores; with neither of the last two
    // set, it is the bare name.
    EXPECT_EQ(ui.FileName(), "ui_H_7");
    EXPECT_EQ(BundleInfo("ui").FileName(), "ui");

    BundleManifest manifest;
    manifest.BundleInfos.push_back(ui);
    manifest.BundleInfos.push_back(BundleInfo("Upper"));
    manifest.BundleInfos[0].Assets = {"assets/icon.png"};
    // Lookups use an index, which has to be rebuilt after the list is edited by hand.
    manifest.RestoreIndex();
    EXPECT_EQ(manifest.GetBundle("UI").Name, "ui");
    EXPECT_EQ(manifest.GetBundleByAssetName("Assets/Icon.png").Name, "ui");
    // The query is lowered but the stored name is not, so a bundle listed with a capital letter is
    // found under neither spelling. Names must be stored in lower case.
    EXPECT_FALSE(manifest.IsBundleExists("Upper"));
    EXPECT_FALSE(manifest.IsBundleExists("upper"));
    EXPECT_THROW(manifest.GetBundle(""), runtime::ArgumentNullException);
    try {
        manifest.GetBundle("none");
        FAIL();
    } catch (const runtime::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Bundle none not't found in Manifest");
    }

    BundleManifest repeat;
    repeat.BundleInfos.push_back(BundleInfo("ui"));
    // The merged manifest brings a second "ui", and a duplicate name is refused rather than
    // replaced.
    EXPECT_THROW(manifest.Merge(repeat), runtime::ArgumentException);
}

TEST(BundleManifest, ReadsItsJsonFormBack) {
    BundleManifest manifest;
    BundleInfo info("a");
    // Larger than 2147483647, the signed 32-bit maximum, so a signed conversion anywhere on the
    // way through JSON would show.
    info.Crc = 4000000000u;
    info.Hash = "0123456789abcdef0123456789abcdef";
    info.Assets = {"x.txt"};
    info.Dependencies = {"b"};
    info.Size = 12;
    info.Language = "ru";
    info.Optional = true;
    manifest.BundleInfos.push_back(info);
    auto read = BundleManifest::FromJson(manifest.ToJson());
    ASSERT_EQ(read->BundleInfos.size(), 1u);
    EXPECT_EQ(read->BundleInfos[0].ToString(), info.ToString());
    // ToString prints neither the language nor the optional flag, so the comparison above would
    // miss them.
    EXPECT_EQ(read->BundleInfos[0].Language, "ru");
    EXPECT_TRUE(read->BundleInfos[0].Optional);
    // No RestoreIndex call is needed here: FromJson returns a manifest that is ready for lookups.
    EXPECT_TRUE(read->IsAssetExists("x.txt"));
    EXPECT_EQ(info.ToString(),
              "BundleInfo.Name = a\nBundleInfo.Crc = 4000000000\nBundleInfo.Hash = "
              "0123456789abcdef0123456789abcdef\nBundleInfo.Size = 12\nBundleInfo.AssetInfos.Count = "
              "1\n\tx.txt\nBundleInfo.Dependencies.Count = 1\nb\n");
}

} // namespace
} // namespace framework::testing
