/*
 * Follows asset bundles through their whole life: packing to bytes, parsing with a checksum,
 * loading assets, caching by version, downloading and unloading. Most tests start from the same
 * small packed archive, and file or network work is stepped by hand until it reports that it is
 * done. Asynchronous failures are read from the operation's error text, while the direct calls
 * throw. The download test ties the parts together, as its result depends on the checksum, the
 * cache contents and the number of requests the local server has seen.
 */
#include "engine/bundles/asset_bundle.hpp"
#include "engine/bundles/bundle_cache.hpp"
#include "engine/bundles/bundle_download.hpp"
#include "engine/bundles/loaded_bundles.hpp"
#include "runtime/errors.hpp"
#include "support/loopback_http_server.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Gives the same bytes on each call. The tests rely on this when they take the checksum from one
// call and the archive from another.
std::vector<std::uint8_t> Sample() {
    return engine::PackBundle(
        {{"Texts/Hello.txt", "text", Bytes("hello")}, {"icon.png", "image", {1, 2, 3}}});
}

// Steps the operation as a game loop would, and gives up after ten seconds so that a stuck one
// fails the test instead of hanging it. A failed ASSERT here returns from this helper only, not
// from the test that called it.
void AdvanceUntilDone(engine::SteppedOperation& operation) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!operation.IsDone() && std::chrono::steady_clock::now() < limit) {
        operation.Advance();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(operation.IsDone());
}

// The process id and the clock reading in the name keep test runs from sharing a folder. Tests
// declare it first, so it is destroyed last, after the objects that work inside it.
struct TempFolder {
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("bundle-test-" + std::to_string(::getpid()) + "-" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

TEST(AssetBundle, PacksParsesAndLoadsByNameWithoutRegardToCase) {
    auto bundle = engine::AssetBundle::FromBytes("sample", Sample(), engine::Crc32(Sample()));
    EXPECT_TRUE(bundle->Contains("texts/hello.TXT"));
    // A folder part of a name is not an asset by itself.
    EXPECT_FALSE(bundle->Contains("texts"));
    EXPECT_EQ(bundle->AllAssetNames(), (std::vector<std::string>{"Texts/Hello.txt", "icon.png"}));

    auto text = bundle->LoadAsset<engine::TextContent>("TEXTS/hello.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "hello");
    // A repeated load hands back the same object, whatever case the name is written in.
    EXPECT_EQ(bundle->LoadAsset<engine::TextContent>("texts/hello.txt"), text);
    // Asking for the wrong type gives null rather than an exception.
    EXPECT_EQ(bundle->LoadAsset<engine::TextContent>("icon.png"), nullptr);
    auto icon = bundle->LoadAssetAsync("icon.png");
    // Nothing is loaded when the request is made; the first Advance does the work.
    EXPECT_FALSE(icon->IsDone());
    icon->Advance();
    ASSERT_TRUE(icon->Asset());
    EXPECT_EQ(dynamic_cast<engine::BinaryContent&>(*icon->Asset()).Type(), "image");

    // Passing true also unloads the objects already handed out. The pointer held in text stays
    // valid, but its contents are gone.
    bundle->Unload(true);
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_TRUE(text->IsUnloaded());
    EXPECT_EQ(text->Text(), "");
    EXPECT_FALSE(bundle->Contains("icon.png"));
}

TEST(AssetBundle, UnloadKeepingObjectsLeavesThemUsable) {
    auto bundle = engine::AssetBundle::FromBytes("sample", Sample());
    auto text = bundle->LoadAsset<engine::TextContent>("texts/hello.txt");
    bundle->Unload(false);
    EXPECT_FALSE(text->IsUnloaded());
    EXPECT_EQ(text->Text(), "hello");
}

TEST(AssetBundle, RefusesBrokenArchivesAndWrongChecksums) {
    auto good = Sample();
    EXPECT_THROW(engine::AssetBundle::FromBytes("b", good, engine::Crc32(good) + 1),
                 runtime::FormatException);
    // One byte short and, below, one byte too many are both refused: an archive must end exactly
    // where its contents do.
    auto cut = good;
    cut.resize(cut.size() - 1);
    EXPECT_THROW(engine::ParseBundle(cut), runtime::FormatException);
    auto extra = good;
    extra.push_back(0);
    EXPECT_THROW(engine::ParseBundle(extra), runtime::FormatException);
    EXPECT_THROW(engine::ParseBundle(Bytes("nonsense")), runtime::FormatException);
    // Lookups ignore case, so names that differ only in case would be ambiguous and are refused
    // when packing.
    EXPECT_THROW(engine::PackBundle({{"A", "text", {}}, {"a", "text", {}}}), runtime::ArgumentException);
    // The well-known check value of CRC-32 for these nine digits, which shows that the usual
    // variant is computed and not merely a self-consistent one.
    EXPECT_EQ(engine::Crc32(Bytes("123456789")), 0xCBF43926u);
}

TEST(AssetBundle, OpensFilesAsynchronously) {
    TempFolder folder;
    const auto path = folder.path / "sample.bundle";
    {
        // The inner scope closes the stream, so the bytes are on disk before the bundle is opened.
        auto bytes = Sample();
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto open = engine::AssetBundle::LoadFromFileAsync(path, engine::Crc32(Sample()));
    AdvanceUntilDone(*open);
    ASSERT_TRUE(open->Bundle()) << open->Error();
    EXPECT_TRUE(open->Bundle()->Contains("icon.png"));

    auto wrong = engine::AssetBundle::LoadFromFileAsync(path, 1);
    AdvanceUntilDone(*wrong);
    EXPECT_FALSE(wrong->Bundle());
    EXPECT_NE(wrong->Error().find("CRC mismatch"), std::string::npos);

    auto missing = engine::AssetBundle::LoadFromFileAsync(folder.path / "none.bundle");
    AdvanceUntilDone(*missing);
    EXPECT_FALSE(missing->Bundle());
    EXPECT_FALSE(missing->Error().empty());
}

TEST(BundleCache, KeepsVersionsAndClearsTheOthers) {
    TempFolder folder;
    engine::BundleCache cache(folder.path);
    const auto one = *engine::Hash128::Parse("0123456789abcdef0123456789ABCDEF");
    const auto two = *engine::Hash128::Parse("00000000000000000000000000000002");
    // Upper and lower case digits parse to the same hash, and it prints in lower case. Text that
    // is too short or holds a letter beyond f gives no hash.
    EXPECT_EQ(one.ToString(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(engine::Hash128::Parse("0123"));
    EXPECT_FALSE(engine::Hash128::Parse("g123456789abcdef0123456789abcdef"));

    cache.Store("ui/icons", one, Bytes("first"));
    cache.Store("ui/icons", two, Bytes("second"));
    // Storing a second version does not push out the first; older ones go only when they are
    // cleared explicitly.
    EXPECT_TRUE(cache.IsCached("ui/icons", one));
    EXPECT_TRUE(cache.IsCached("ui/icons", two));
    EXPECT_EQ(*cache.Read("ui/icons", two), Bytes("second"));
    EXPECT_TRUE(cache.ClearOtherCachedVersions("ui/icons", two));
    EXPECT_FALSE(cache.IsCached("ui/icons", one));
    EXPECT_EQ(cache.CachedVersions("ui/icons"), std::vector<engine::Hash128>{two});

    // Climbing out of the cache folder, absolute paths and an empty name are refused even for a
    // mere query.
    for (const char* name : {"../x", "a/../../x", "/etc/x", ""}) {
        EXPECT_THROW(cache.IsCached(name, one), runtime::ArgumentException) << name;
    }
    // Dots alone are no reason to refuse: this path resolves to a/c, which is still inside.
    EXPECT_TRUE(engine::StaysInsideFolder("a/./b/../c"));
}

TEST(BundleDownload, DownloadsChecksAndServesLaterLoadsFromTheCache) {
    TempFolder folder;
    engine::BundleCache cache(folder.path);
    testsupport::LoopbackHttpServer server;
    const auto bytes = Sample();
    server.Set("/sample", std::string(bytes.begin(), bytes.end()));
    const auto hash = *engine::Hash128::Parse("000000000000000000000000000000aa");

    // Flipping one bit guarantees a checksum that differs from the real one.
    engine::BundleDownload wrong(server.Url("/sample"), engine::Crc32(bytes) ^ 1,
                                 engine::BundleDownload::Version{&cache, "sample", hash});
    wrong.Send();
    AdvanceUntilDone(wrong);
    EXPECT_FALSE(wrong.Bundle());
    EXPECT_NE(wrong.Error().find("CRC mismatch"), std::string::npos);
    // A download that fails its check must not be stored, or later loads would be served the bad
    // copy.
    EXPECT_FALSE(cache.IsCached("sample", hash));

    engine::BundleDownload first(server.Url("/sample"), engine::Crc32(bytes),
                                 engine::BundleDownload::Version{&cache, "sample", hash});
    first.Send();
    AdvanceUntilDone(first);
    ASSERT_TRUE(first.Bundle()) << first.Error();
    EXPECT_FALSE(first.CameFromCache());
    EXPECT_TRUE(cache.IsCached("sample", hash));

    engine::BundleDownload again(server.Url("/sample"), engine::Crc32(bytes),
                                 engine::BundleDownload::Version{&cache, "sample", hash});
    again.Send();
    // Done straight after Send, with no Advance, because the cached copy answers it.
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(again.CameFromCache());
    ASSERT_TRUE(again.Bundle());
    // The failed attempt and the first good one each made a request; the cached load made none.
    EXPECT_EQ(server.Requests().size(), 2u);

    engine::BundleDownload missing(server.Url("/none"), 0);
    missing.Send();
    AdvanceUntilDone(missing);
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_FALSE(missing.Error().empty());
}

TEST(LoadedBundlesTest, UnloadAllUnloadsTheLiveBundlesOnceWithTheirObjectsAndForgetsTheDead) {
    engine::LoadedBundles loaded;
    auto first = engine::AssetBundle::FromBytes("first", Sample());
    auto second = engine::AssetBundle::FromBytes("second", Sample());
    auto gone = engine::AssetBundle::FromBytes("gone", Sample());
    loaded.Add(first);
    loaded.Add(gone);
    loaded.Add(second);
    loaded.Add(first);
    loaded.Add(nullptr);
    // This drops the last owner. The list does not keep its bundles alive, so the entry disappears
    // from All.
    gone.reset();
    // The order of adding is kept, while the repeated bundle counts once and null not at all.
    ASSERT_EQ(loaded.All(), (std::vector{first, second}));

    auto text = first->LoadAsset<engine::TextContent>("Texts/Hello.txt");
    loaded.UnloadAll(true);
    EXPECT_TRUE(first->IsUnloaded());
    EXPECT_TRUE(second->IsUnloaded());
    EXPECT_TRUE(text->IsUnloaded());
    EXPECT_TRUE(loaded.All().empty());
    loaded.Add(first); // an unloaded bundle is not listed again
    EXPECT_TRUE(loaded.All().empty());
}

} // namespace
