/*
 * Runs the resource storage against a loopback HTTP server and a temporary folder, for bundles
 * with dependencies, plain text and images. A test starts a request on the storage, drives it with
 * RunUntilCompleted, and then looks at the resource or error, at what is cached and at the
 * requests the server saw. Failure tests also check that nothing half-loaded stays behind. Tests
 * of damaged remote bundles change the manifest or the served bytes before calling Start, which
 * builds the storage and loaders from them.
 */
#include "engine/web/web_request.hpp"
#include "framework/resources/resource_exceptions.hpp"
#include "framework/resources/resource_fixture.hpp"
#include "framework/resources/web_request_loader.hpp"
#include "support/loopback_http_server.hpp"

namespace framework::testing {
namespace {

// Given to bundle a only. That makes a the one versioned bundle, so it alone is kept in the
// on-disk cache between loads.
constexpr const char* HashA = "000000000000000000000000000000a1";

/// Bundles a -> b -> c served by a loopback server and described only by the remote manifest.
class RemoteBundleTest : public ResourceTest {
protected:
    void SetUp() override {
        cache = std::make_unique<engine::BundleCache>(folder / "cache");
        manifest = std::make_shared<BundleManifest>();
        const auto served = folder / "served";
        manifest->BundleInfos.push_back(
            PackTextBundle(served, "a", {{"assets/a.txt", "from a"}}, {"b"}, HashA));
        manifest->BundleInfos.push_back(PackTextBundle(served, "b", {{"assets/b.txt", "from b"}}, {"c"}));
        manifest->BundleInfos.push_back(PackTextBundle(served, "sub/c", {{"assets/c.txt", "from c"}}, {}));
        // The third bundle is listed as "sub/c", so the dependency must use that full name for the
        // lookup to find it.
        manifest->BundleInfos[1].Dependencies = {"sub/c"};
        for (const auto& info : manifest->BundleInfos) {
            // Served under the same file name the loader builds from the manifest. It contains
            // hash and checksum, so changing either later changes the path requested.
            server.Set("/bundles/" + info.FileName(), ReadFile(served / info.FileName()));
        }
        manifest->RestoreIndex();
    }

    // Separate from SetUp so that a test can alter the manifest or the server's replies first.
    void Start() {
        storage = std::make_unique<ResourceStorage>(&routines, 3, cache.get());
        remote = std::make_shared<WebRequestBundleLoader>(server.Url("/bundles"), std::nullopt, manifest);
        storage->RegisterResourceLoader(remote, ResourceStorage::LoaderType::Remote);
        storage->RegisterResourceLoader(std::make_shared<EngineResourceFromBundleLoader>(true),
                                        ResourceStorage::LoaderType::None);
    }

    /// Loads the asset of a; expects a failure naming `expected`, and caches left sound.
    void ExpectAssetFails(const std::string& expected) {
        auto owner = std::make_shared<ResourceOwner>();
        auto request =
            storage->LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://assets/a.txt");
        RunUntilCompleted(request);
        EXPECT_FALSE(request.Resource());
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(request.Error());
        EXPECT_NE(request.Error()->find(expected), std::string::npos) << *request.Error();
        // A failed request must give up its place in the queue, or later loads would be held up by
        // it.
        EXPECT_TRUE(storage->Queue().Waiting().empty());
        EXPECT_TRUE(storage->Queue().Running().empty());
        // Dependencies that did load may still be held for this owner, so they are released before
        // the cache is checked.
        storage->UnloadForOwner(owner);
        for (const auto& info : manifest->BundleInfos) {
            EXPECT_FALSE(remote->IsCached("Bundle://" + info.Name)) << info.Name;
        }
    }

    testsupport::LoopbackHttpServer server;
    // The storage receives a raw pointer to this cache. Declared later, it is destroyed first, so
    // the pointer stays valid for its whole life.
    std::unique_ptr<engine::BundleCache> cache;
    std::shared_ptr<BundleManifest> manifest;
    std::unique_ptr<ResourceStorage> storage;
    std::shared_ptr<WebRequestBundleLoader> remote;
};

TEST_F(RemoteBundleTest, DownloadsBundlesIntoTheVersionCacheAndLoadsTheAsset) {
    Start();
    const auto hash = *engine::Hash128::Parse(HashA);
    // Same bundle name, different hash: a stale version must not count as present, so the status
    // still asks for a download.
    cache->Store("a", *engine::Hash128::Parse("000000000000000000000000000000ff"), Bytes("old version"));
    EXPECT_EQ(storage->GetBundleStatus("Bundle://a"), ResourceStorage::BundleStatus::RemoteDownload);

    auto owner = std::make_shared<ResourceOwner>();
    auto request =
        storage->LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://assets/a.txt");
    RunUntilCompleted(request);
    ASSERT_TRUE(request.Resource()) << request.Error().value_or("");
    EXPECT_EQ(request.Resource()->Text(), "from a");
    // One download each for a, b and sub/c.
    EXPECT_EQ(server.Requests().size(), 3u);
    // The list holds just the new hash, so storing the current version removed the old one.
    EXPECT_EQ(cache->CachedVersions("a"), std::vector<engine::Hash128>{hash});
    EXPECT_EQ(storage->GetBundleStatus("Bundle://a"), ResourceStorage::BundleStatus::Unpacked);

    // A later load of the versioned bundle comes from the cache; the unversioned ones download again.
    storage->UnloadForOwner(owner);
    auto again = storage->LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://assets/a.txt");
    RunUntilCompleted(again);
    ASSERT_TRUE(again.Resource());
    // Bundle a comes from disk while b and sub/c are fetched again: 3 + 2 = 5.
    EXPECT_EQ(server.Requests().size(), 5u);
}

TEST_F(RemoteBundleTest, AWrongChecksumFailsTheRequestAndCachesNothing) {
    auto& a = manifest->BundleInfos[0];
    // Read before the checksum is changed, because FileName() includes it and would afterwards
    // point to a file that does not exist.
    const auto body = ReadFile(folder / "served" / a.FileName());
    // Flipping the lowest bit always gives a different value, so the check is sure to fail.
    a.Crc ^= 1;
    // The unchanged bytes are offered under the new name, so the download itself succeeds and only
    // the checksum comparison can fail.
    server.Set("/bundles/" + a.FileName(), body);
    Start();
    ExpectAssetFails("CRC mismatch");
    EXPECT_TRUE(cache->CachedVersions("a").empty());
}

TEST_F(RemoteBundleTest, ADroppedConnectionFailsTheRequest) {
    const auto& b = manifest->BundleInfos[1];
    const auto body = ReadFile(folder / "served" / b.FileName());
    // The last value ends the reply halfway through the body, so the client gets an incomplete
    // bundle.
    server.Set("/bundles/" + b.FileName(), {200, body, {}, body.size() / 2});
    Start();
    ExpectAssetFails("");
    // The server comes back: the same storage now loads the asset.
    server.Set("/bundles/" + b.FileName(), body);
    auto owner = std::make_shared<ResourceOwner>();
    auto request =
        storage->LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://assets/a.txt");
    RunUntilCompleted(request);
    // The failed attempt left neither a queue entry nor a cached failure that would block the
    // retry.
    EXPECT_TRUE(request.Resource());
}

TEST_F(RemoteBundleTest, ABundlePathThatLeavesItsFolderFailsWithoutARequest) {
    // The bundle's name and b's dependency on it change together, and the index is rebuilt;
    // otherwise the load would stop at an unknown bundle before the path check.
    manifest->BundleInfos[2].Name = "../c";
    manifest->BundleInfos[1].Dependencies = {"../c"};
    manifest->RestoreIndex();
    Start();
    ExpectAssetFails("leaves the bundle folder");
    // Other bundles may still be requested, so the check is that no request line contains the
    // parent path, not that there were none.
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.find(".."), std::string::npos) << request;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "c"));
}

TEST_F(ResourceTest, ALocalBundleThatLeavesItsFolderOrHasAWrongChecksumFails) {
    auto manifest = std::make_shared<BundleManifest>();
    // This file really exists next to the bundle folder, so the load fails because of the path
    // rule and not because the file is missing.
    manifest->BundleInfos.push_back(PackTextBundle(folder, "outside", {{"o.txt", "o"}}, {}));
    manifest->BundleInfos.push_back(PackTextBundle(folder / "bundles", "wrong", {{"w.txt", "w"}}, {}));
    manifest->BundleInfos.push_back(PackTextBundle(folder / "bundles" / "sub", "good", {{"g.txt", "g"}}, {}));
    manifest->BundleInfos[0].Name = "../outside";
    manifest->BundleInfos[1].Crc ^= 1;
    // The counterpart to "../outside": a name with a subfolder stays inside the bundle folder and
    // has to load.
    manifest->BundleInfos[2].Name = "sub/good";
    manifest->RestoreIndex();
    ResourceStorage storage(&routines, 2);
    auto local = std::make_shared<LocalFolderBundleLoader>(folder / "bundles", manifest);
    storage.RegisterResourceLoader(local, ResourceStorage::LoaderType::Local);
    auto owner = std::make_shared<ResourceOwner>();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Bundle://../outside", "leaves the bundle folder"}, {"Bundle://wrong", "CRC mismatch"}};
    for (const auto& [url, expected] : cases) {
        auto request = storage.LoadResource<engine::AssetBundle>(owner, url);
        RunUntilCompleted(request);
        ASSERT_TRUE(request.Error()) << url;
        EXPECT_NE(request.Error()->find(expected), std::string::npos) << *request.Error();
        EXPECT_FALSE(local->IsCached(url));
    }
    // Uses the same storage and owner after two failures, which shows that they did not disturb
    // it.
    auto good = storage.LoadResource<engine::AssetBundle>(owner, "Bundle://sub/good");
    RunUntilCompleted(good);
    ASSERT_TRUE(good.Resource());
    EXPECT_TRUE(good.Resource()->Contains("g.txt"));
}

TEST_F(ResourceTest, DownloadsDataThroughTheWebLoader) {
    testsupport::LoopbackHttpServer server;
    server.Set("/greeting", "hello over the wire");
    // The body has 100 characters but the reply ends after 5, so the load must fail instead of
    // yielding a short text.
    server.Set("/cut", {200, std::string(100, 'x'), {}, 5});
    WebRequestSettings settings;
    settings.Headers["X-Game"] = "test";
    ResourceStorage storage(&routines, 2);
    auto web = std::make_shared<WebRequestLoader>(settings);
    web->RegisterResourceCreator<engine::TextContent>(std::make_shared<StringDataCreator>());
    // One creator per resource type: a second one for the same type is refused, not swapped in.
    EXPECT_THROW(web->RegisterResourceCreator<engine::TextContent>(std::make_shared<StringDataCreator>()),
                 ResourceSystemException);
    storage.RegisterResourceLoader(web, ResourceStorage::LoaderType::None);
    auto owner = std::make_shared<ResourceOwner>();

    auto request = storage.LoadResource<engine::TextContent>(owner, server.Url("/greeting"));
    RunUntilCompleted(request);
    ASSERT_TRUE(request.Resource()) << request.Error().value_or("");
    EXPECT_EQ(request.Resource()->Text(), "hello over the wire");
    EXPECT_NE(server.Requests().at(0).find("X-Game: test"), std::string::npos);
    // A web download cannot finish within the call, so the immediate form throws instead of
    // waiting.
    EXPECT_THROW(storage.LoadResourceImmediately<engine::TextContent>(owner, server.Url("/greeting")),
                 runtime::InvalidOperationException);
    // With no creator for this type the call itself throws; no request is returned that could
    // carry the error.
    EXPECT_THROW(storage.LoadResource<engine::BinaryContent>(owner, server.Url("/greeting")),
                 DataCreatorResourceSystemException);

    // The first path was never set on the server, the second is cut short. Both must end with an
    // error on the request and no cache entry.
    for (const char* path : {"/missing", "/cut"}) {
        auto failed = storage.LoadResource<engine::TextContent>(owner, server.Url(path));
        RunUntilCompleted(failed);
        EXPECT_FALSE(failed.Resource()) << path;
        ASSERT_TRUE(failed.Error()) << path;
        EXPECT_FALSE(web->IsCached(server.Url(path)));
    }
    // This extra pointer keeps the object alive after its owner lets go, so the test can see that
    // unloading marks the object itself.
    auto text = request.Resource();
    storage.UnloadForOwner(owner);
    EXPECT_TRUE(text->IsUnloaded());
}

TEST_F(ResourceTest, TexturesComeFromImageBytesAndBadBytesFailTheRequest) {
    testsupport::LoopbackHttpServer server;
    // Width and height differ, so a swap of the two would show in the height check.
    const auto png = engine::EncodePng(engine::Image(2, 3, {10, 20, 30, 255}));
    server.Set("/image.png", std::string(png.begin(), png.end()));
    server.Set("/broken.png", "not an image");
    ResourceStorage storage(&routines, 2);
    auto web = std::make_shared<WebRequestLoader>();
    web->RegisterResourceCreator<engine::ImageContent>(std::make_shared<TextureDataCreator>());
    storage.RegisterResourceLoader(web, ResourceStorage::LoaderType::None);
    auto owner = std::make_shared<ResourceOwner>();

    auto image = storage.LoadResource<engine::ImageContent>(owner, server.Url("/image.png"));
    RunUntilCompleted(image);
    ASSERT_TRUE(image.Resource()) << image.Error().value_or("");
    EXPECT_EQ(image.Resource()->Image().height, 3);
    // The download succeeds here; the failure comes from turning the bytes into an image, and it
    // has to reach the request in the same way.
    auto broken = storage.LoadResource<engine::ImageContent>(owner, server.Url("/broken.png"));
    RunUntilCompleted(broken);
    EXPECT_FALSE(broken.Resource());
    ASSERT_TRUE(broken.Error());
    // An error while creating the resource must free the running slot just as a network error
    // does.
    EXPECT_TRUE(storage.Queue().Running().empty());
    EXPECT_FALSE(web->IsCached(server.Url("/broken.png")));
}

TEST(WebRequestSettings, ApplyMethodTimeoutAndRedirects) {
    WebRequestSettings settings;
    settings.Method = WebRequestMethod::Post;
    settings.Timeout = 2.6f;
    settings.RedirectsLimit = 3;
    // This request is only configured and read back, never sent, so nothing has to listen at the
    // address.
    engine::WebRequest request("http://127.0.0.1:1/");
    ApplyWebRequestSettings(&settings, request);
    EXPECT_EQ(request.Method(), "POST");
    // The timeout is held in whole units: 2.6 becomes 3, so the fraction is not simply cut off.
    EXPECT_EQ(request.Timeout(), 3);
    EXPECT_EQ(request.RedirectLimit(), 3);
    engine::WebRequest untouched("http://127.0.0.1:1/");
    // Null settings are allowed and leave the request's defaults in place: GET and 32 redirects.
    ApplyWebRequestSettings(nullptr, untouched);
    EXPECT_EQ(untouched.Method(), "GET");
    EXPECT_EQ(untouched.RedirectLimit(), 32);
}

} // namespace
} // namespace framework::testing
