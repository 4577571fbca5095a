/*
 * Drives a resource storage through its loaders: an address picks the loader, an asset pulls in
 * its bundle and that bundle's dependencies, and frames run until the request completes. Ownership
 * decides how long results stay cached, so the tests share assets between owners, then unload or
 * cancel and look at the caches and the worker queue. Other tests cover the choice between local
 * and remote manifests, dependency cycles, a loader that needs no bundles, a plain folder, and
 * scenes whose loading is recorded by a stub.
 */
#include "engine/bundles/loaded_bundles.hpp"
#include "framework/debug/restart_services.hpp"
#include "framework/resources/resource_exceptions.hpp"
#include "framework/resources/resource_fixture.hpp"
#include "runtime/log.hpp"

namespace framework::testing {
namespace {

// Joins a bundle loader and an asset loader in one storage over the packed chain a, b, c. The
// storage is the last member and the routine manager sits in the base class, so the storage is
// destroyed first and its pointer to the manager stays valid until then.
class BundleAssetTest : public ResourceTest {
protected:
    void SetUp() override {
        manifest = PackLocalBundles();
        // Must be the same sub-folder that PackLocalBundles writes to.
        local = std::make_shared<LocalFolderBundleLoader>(folder / "bundles", manifest);
        assets = std::make_shared<EngineResourceFromBundleLoader>();
        storage.RegisterResourceLoader(local, ResourceStorage::LoaderType::Local);
        storage.RegisterResourceLoader(assets, ResourceStorage::LoaderType::None);
    }

    std::shared_ptr<BundleManifest> manifest;
    std::shared_ptr<LocalFolderBundleLoader> local;
    std::shared_ptr<EngineResourceFromBundleLoader> assets;
    ResourceStorage storage{&routines, 4};
};

TEST_F(BundleAssetTest, LoadsAnAssetFromARealBundleWithItsDependencies) {
    auto owner = std::make_shared<ResourceOwner>();
    // The capture has to exist before the request, because the warning is logged inside the
    // LoadResource call itself.
    runtime::LogCapture log;
    // The bundle holds "assets/a.txt", so this spelling also shows that assets are found
    // regardless of case. The warning keeps the spelling of the request.
    auto request =
        storage.LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://Assets/A.txt");
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Warning,
                     "Silent download warning: Bundle dependency Bundle://a will be downloaded for resource "
                     "Assets/A.txt"));
    EXPECT_FALSE(request.IsCompleted());
    RunUntilCompleted(request);

    EXPECT_EQ(request.Error(), std::nullopt);
    ASSERT_TRUE(request.Resource());
    EXPECT_EQ(request.Resource()->Text(), "from a");
    // The request names an asset of bundle a only; b comes in as a dependency of a, and c as a
    // dependency of b.
    for (const char* bundle : {"Bundle://a", "Bundle://b", "Bundle://c"}) {
        EXPECT_TRUE(local->IsCached(bundle)) << bundle;
    }
    // Dependencies come before the bundles that need them: a needs b and b needs c, which gives c,
    // b, a.
    EXPECT_EQ(storage.GetAllBundlesForResources({"EngineResourceFromBundle://assets/a.txt"}),
              (std::vector<std::string>{"Bundle://c", "Bundle://b", "Bundle://a"}));

    // Now that the bundles are cached, an immediate load of another asset of the bundle works.
    auto second = storage.LoadResourceImmediately<engine::TextContent>(
        owner, "EngineResourceFromBundle://assets/a2.txt");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Text(), "also a");

    // Taken before the unload, so that the same object can be asked afterwards whether it was
    // unloaded.
    auto text = request.Resource();
    // One call gives up everything this owner requested, the asset loaded immediately as well as
    // the one loaded over frames.
    storage.UnloadForOwner(owner);
    EXPECT_TRUE(text->IsUnloaded());
    EXPECT_FALSE(local->IsCached("Bundle://a"));
    EXPECT_FALSE(assets->IsCached("EngineResourceFromBundle://Assets/A.txt"));
    EXPECT_TRUE(storage.Queue().Waiting().empty());
    EXPECT_TRUE(storage.Queue().Running().empty());
}

TEST_F(BundleAssetTest, TheRestartUnloadsEveryBundleTheLoaderOpenedWithItsObjects) {
    auto loaded = std::make_shared<engine::LoadedBundles>();
    // Tracking is switched on before the first request, so that the bundles opened by it are
    // recorded.
    local->TrackLoadedBundles(loaded);
    auto owner = std::make_shared<ResourceOwner>();
    auto request =
        storage.LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://assets/a.txt");
    RunUntilCompleted(request);
    ASSERT_TRUE(request.Resource());
    // One asset of bundle a opens the whole chain, hence three bundles.
    ASSERT_EQ(loaded->All().size(), 3u);
    // Kept aside because the unload leaves All() empty, and the bundles still have to be asked for
    // their state.
    auto bundles = loaded->All();

    LoadedBundlesUnloader(loaded).UnloadAllBundles();
    for (const auto& bundle : bundles)
        EXPECT_TRUE(bundle->IsUnloaded()) << bundle->Name();
    // The asset goes down with its bundle even though its owner never gave it up.
    EXPECT_TRUE(request.Resource()->IsUnloaded());
    EXPECT_TRUE(loaded->All().empty());
}

TEST_F(BundleAssetTest, EveryOwnerOfAnAssetOwnsItsBundles) {
    auto first = std::make_shared<ResourceOwner>();
    auto second = std::make_shared<ResourceOwner>();
    auto third = std::make_shared<ResourceOwner>();
    const std::string url = "EngineResourceFromBundle://assets/a.txt";
    auto one = storage.LoadResource<engine::TextContent>(first, url);
    auto two = storage.LoadResource<engine::TextContent>(second, url); // joins the worker
    RunUntilCompleted(one);
    // Only the first request was waited for; the second is complete too because one worker serves
    // both, and both get the same object.
    ASSERT_TRUE(two.IsCompleted());
    EXPECT_EQ(one.Resource(), two.Resource());
    auto three = storage.LoadResource<engine::TextContent>(third, url); // from the cache
    ASSERT_TRUE(three.IsCompleted());
    auto text = three.Resource();

    // Two of three owners leave. The third got the asset straight from the cache and never named a
    // bundle, yet a and even the indirect dependency c must stay, so a cache hit has to pass
    // bundle ownership on as well.
    storage.UnloadForOwner(first);
    storage.UnloadForOwner(second);
    EXPECT_FALSE(text->IsUnloaded());
    EXPECT_TRUE(local->IsCached("Bundle://a"));
    EXPECT_TRUE(local->IsCached("Bundle://c"));
    // With the last owner gone, nothing holds the asset or the far end of the dependency chain any
    // longer.
    storage.UnloadForOwner(third);
    EXPECT_TRUE(text->IsUnloaded());
    EXPECT_FALSE(local->IsCached("Bundle://c"));
}

TEST_F(BundleAssetTest, LoadsGoOnForOwnersLeftWhenTheFirstIsUnloaded) {
    auto first = std::make_shared<ResourceOwner>();
    auto second = std::make_shared<ResourceOwner>();
    const std::string url = "EngineResourceFromBundle://assets/a.txt";
    auto one = storage.LoadResource<engine::TextContent>(first, url);
    auto two = storage.LoadResource<engine::TextContent>(second, url);
    // No frame has run yet, so the load is still pending and the unload cancels this owner's
    // request. A canceled request counts as completed too, while the shared load carries on for
    // the second owner.
    storage.UnloadForOwner(first);
    EXPECT_TRUE(one.IsCompleted());
    EXPECT_TRUE(one.IsCanceled());
    RunUntilCompleted(two);
    EXPECT_EQ(two.Error(), std::nullopt);
    ASSERT_TRUE(two.Resource());
    EXPECT_EQ(two.Resource()->Text(), "from a");
    storage.UnloadForOwner(second);
    EXPECT_FALSE(local->IsCached("Bundle://a"));
}

TEST_F(BundleAssetTest, CancelingTheLastRequestCancelsTheBundleRequests) {
    auto owner = std::make_shared<ResourceOwner>();
    auto request =
        storage.LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://assets/a.txt");
    // Cancellation is not a failure: the request reports itself canceled, and its error stays
    // empty.
    request.CancelLoading();
    EXPECT_TRUE(request.IsCanceled());
    EXPECT_EQ(request.Error(), std::nullopt);
    // A second cancel on the same request has to be harmless.
    request.CancelLoading();
    // Gives routines left over from the canceled load a chance to run, so the checks below see the
    // settled state and would notice a bundle arriving late.
    for (int i = 0; i < 20; ++i) {
        time.Frame();
    }
    EXPECT_TRUE(storage.Queue().Waiting().empty());
    EXPECT_TRUE(storage.Queue().Running().empty());
    EXPECT_FALSE(local->IsCached("Bundle://a"));
}

TEST_F(BundleAssetTest, UninitCancelsEveryRequestAndEmptiesTheCaches) {
    auto owner = std::make_shared<ResourceOwner>();
    // One request is finished and the next has not run a single frame, so the shutdown meets both
    // a cached bundle and a load still under way.
    auto done = storage.LoadResource<engine::AssetBundle>(owner, "Bundle://c");
    RunUntilCompleted(done);
    auto pending =
        storage.LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://assets/a.txt");
    storage.StartInit();
    // Takes effect within the call: the checks that follow run before another frame passes.
    storage.StartUninit();
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_TRUE(done.Resource()->IsUnloaded());
    EXPECT_FALSE(local->IsCached("Bundle://c"));
    EXPECT_TRUE(storage.Queue().Waiting().empty());
    EXPECT_TRUE(storage.Queue().Running().empty());
    // Nothing is checked after these frames; they let routines of the canceled load resume once
    // more, which must not throw.
    time.Frame(3);
}

TEST_F(BundleAssetTest, RefusesBadRequestsBeforeAnyLoadStarts) {
    auto owner = std::make_shared<ResourceOwner>();
    // Runs the call and turns a ResourceSystemException into its text. A call that does not throw
    // gives "no error", which matches none of the expected messages; exceptions of other types are
    // not caught here.
    auto message = [&](auto call) {
        try {
            call();
        } catch (const ResourceSystemException& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { storage.LoadResource<engine::TextContent>(nullptr, "Bundle://a"); }),
              "Owner can not be null");
    EXPECT_EQ(message([&] { storage.UnloadForOwner(nullptr); }), "Owner can not be null");
    EXPECT_EQ(message([&] { storage.LoadResource<engine::TextContent>(owner, ""); }),
              "Resource name can not be null or empty");
    EXPECT_EQ(message([&] { storage.LoadResource<engine::TextContent>(owner, "ftp://host/x"); }),
              "Loader to process request not found for uri: ftp://host/x");
    // The scheme has a loader here, unlike ftp above, so the refusal comes from the search for a
    // bundle named zz and has its own message.
    EXPECT_EQ(message([&] { storage.LoadResource<engine::AssetBundle>(owner, "Bundle://zz"); }),
              "Not found bundle loader for bundle zz");
    EXPECT_EQ(
        message([&] { storage.LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://zz"); }),
        "Not found bundle loader for asset zz");
    // An immediate load cannot wait for files, so the asset's bundle must already be cached. This
    // check relies on nothing having loaded bundle a so far.
    EXPECT_EQ(message([&] {
                  storage.LoadResourceImmediately<engine::TextContent>(
                      owner, "EngineResourceFromBundle://assets/a.txt");
              }),
              "Can't load EngineResourceFromBundle://assets/a.txt. Bundle a not loaded in cache");
    // Bundles themselves are refused with InvalidOperationException, so the type is checked here
    // instead of going through the helper.
    EXPECT_THROW(storage.LoadResourceImmediately<engine::AssetBundle>(owner, "Bundle://a"),
                 runtime::InvalidOperationException);

    // Stays pending through the next two checks, since no frame runs before RunUntilCompleted;
    // both clashes need a request under way.
    auto bundle = storage.LoadResource<engine::AssetBundle>(owner, "Bundle://c");
    // The same owner asking for the same address and type again is a duplicate, not a second share
    // in the load.
    EXPECT_EQ(message([&] { storage.LoadResource<engine::AssetBundle>(owner, "Bundle://c"); }),
              "Request already created uri: Bundle://c");
    // A new owner rules out the duplicate case above, so what remains is the clash between the
    // pending bundle type and the text type.
    EXPECT_EQ(message([&] {
                  storage.LoadResource<engine::TextContent>(std::make_shared<ResourceOwner>(), "Bundle://c");
              }),
              "Request of another type already created uri: Bundle://c");
    RunUntilCompleted(bundle);
    EXPECT_TRUE(bundle.Resource());
    EXPECT_EQ(message([&] {
                  auto other = std::make_shared<ResourceOwner>();
                  storage.LoadResource<engine::TextContent>(other, "EngineResourceFromBundle://assets/b.txt");
                  storage.LoadResource<engine::TextContent>(other, "EngineResourceFromBundle://assets/a.txt");
              }),
              "Request already created uri: Bundle://b");
}

TEST_F(ResourceTest, ChoosesTheBundleLoaderByTheManifests) {
    auto localManifest = std::make_shared<BundleManifest>();
    auto remoteManifest = std::make_shared<BundleManifest>();
    auto entry = [](std::string name, std::string hash, std::string language = {}, bool optional = false) {
        BundleInfo info(std::move(name));
        info.Hash = std::move(hash);
        info.Language = std::move(language);
        info.Optional = optional;
        return info;
    };
    // Each pair of entries covers one rule: "same" has equal hashes on both sides, "changed" has
    // h1 here and h2 remotely, "ru" and "en" differ in language, and "extra" is optional.
    localManifest->BundleInfos = {entry("same", "h1"), entry("changed", "h1"), entry("ru", "", "ru"),
                                  entry("extra", "", "", true)};
    remoteManifest->BundleInfos = {entry("same", "h1"), entry("changed", "h2"), entry("remote", "h3"),
                                   entry("en", "", "en")};
    localManifest->RestoreIndex();
    remoteManifest->RestoreIndex();
    ResourceStorage storage(&routines, 2);
    // No bundle is packed or loaded in this test; the answers come from the manifests alone.
    auto local = std::make_shared<LocalFolderBundleLoader>(folder, localManifest);
    auto remote =
        std::make_shared<WebRequestBundleLoader>("http://127.0.0.1:1", std::nullopt, remoteManifest);
    storage.RegisterResourceLoader(local, ResourceStorage::LoaderType::Local);
    storage.RegisterResourceLoader(remote, ResourceStorage::LoaderType::Remote);
    EXPECT_THROW(storage.RegisterResourceLoader(std::make_shared<LocalFolderBundleLoader>(folder, nullptr),
                                                ResourceStorage::LoaderType::Local),
                 runtime::ArgumentException);

    // Equal hashes favor the local copy. For "changed", h1 against h2 sends the request to the
    // remote loader, and the returned entry is the remote one. A bundle listed only remotely also
    // goes there.
    EXPECT_EQ(storage.GetBundlesLoaderForBundle("same").loader, local.get());
    EXPECT_EQ(storage.GetBundlesLoaderForBundle("changed").loader, remote.get());
    EXPECT_EQ(storage.GetBundlesLoaderForBundle("changed").bundleInfo->Hash, "h2");
    EXPECT_EQ(storage.GetBundlesLoaderForBundle("remote").loader, remote.get());
    // Local entries come first: same, changed, ru, with the optional "extra" left out. The remote
    // manifest then adds only "remote", because same and changed are already listed and "en" is
    // for another language.
    EXPECT_EQ(storage.GetAllBundles("ru"), (std::vector<std::string>{"Bundle://same", "Bundle://changed",
                                                                     "Bundle://ru", "Bundle://remote"}));
    EXPECT_EQ(storage.GetBundleStatus("Bundle://same"), ResourceStorage::BundleStatus::LocalUnpack);
    EXPECT_EQ(storage.GetBundleStatus("Bundle://remote"), ResourceStorage::BundleStatus::RemoteDownload);
}

TEST_F(ResourceTest, DependencyCyclesAreVisitedOnce) {
    auto manifest = std::make_shared<BundleManifest>();
    // These two bundles need each other and lie directly in the test folder, the path the loader
    // is given below.
    manifest->BundleInfos.push_back(PackTextBundle(folder, "a", {{"x.txt", "x"}}, {"b"}));
    manifest->BundleInfos.push_back(PackTextBundle(folder, "b", {{"y.txt", "y"}}, {"a"}));
    manifest->RestoreIndex();
    ResourceStorage storage(&routines, 2);
    storage.RegisterResourceLoader(std::make_shared<LocalFolderBundleLoader>(folder, manifest),
                                   ResourceStorage::LoaderType::Local);
    storage.RegisterResourceLoader(std::make_shared<EngineResourceFromBundleLoader>(true),
                                   ResourceStorage::LoaderType::None);
    // The walk goes from a to b, meets a again and stops, so b is listed first and then a.
    EXPECT_EQ(storage.GetAllBundlesForResources({"EngineResourceFromBundle://x.txt"}),
              (std::vector<std::string>{"Bundle://b", "Bundle://a"}));
    auto owner = std::make_shared<ResourceOwner>();
    // Listing the bundles is not enough: the load must finish as well, although neither bundle can
    // wait for the other to be loaded first.
    auto request = storage.LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://x.txt");
    RunUntilCompleted(request);
    ASSERT_TRUE(request.Resource());
    EXPECT_EQ(request.Resource()->Text(), "x");
}

TEST_F(ResourceTest, ADevelopmentLoaderAnswersBundleRequestsWithoutLoading) {
    ResourceStorage storage(&routines, 2);
    storage.RegisterResourceLoader(std::make_shared<EngineResourceFromBundleEditorLocalLoader>(),
                                   ResourceStorage::LoaderType::None);
    auto owner = std::make_shared<ResourceOwner>();
    auto bundle = storage.LoadResource<engine::AssetBundle>(owner, "Bundle://anything");
    // Complete on return, with no frame run. Having neither a resource nor an error is a valid
    // answer here, so callers must not take an empty bundle for a failure.
    EXPECT_TRUE(bundle.IsCompleted());
    EXPECT_FALSE(bundle.Resource());
    EXPECT_EQ(bundle.Error(), std::nullopt);
    EXPECT_FALSE(storage.LoadResourceImmediately<engine::AssetBundle>(owner, "Bundle://anything"));

    // Assets behave differently from bundles with this loader: a missing one completes with an
    // error, and the text names the asset without its scheme.
    auto asset = storage.LoadResource<engine::TextContent>(owner, "EngineResourceFromBundle://x.txt");
    RunUntilCompleted(asset);
    EXPECT_EQ(asset.Error(), std::optional<std::string>("Asset x.txt not loaded from bundle"));
}

TEST_F(ResourceTest, LoadsFromTheBuiltInFolder) {
    std::filesystem::create_directories(folder / "builtin" / "texts");
    std::ofstream(folder / "builtin" / "texts" / "hello.txt") << "hello";
    // Lies next to the built-in folder, so the "../secret.txt" address below points at a file that
    // does exist. The load has to fail because the path leaves the folder, not because the file is
    // missing.
    std::ofstream(folder / "secret.txt") << "secret";
    BuiltInResources builtIn(folder / "builtin");
    ResourceStorage storage(&routines, 2);
    auto loader = std::make_shared<EngineResourceFolderLoader>(builtIn);
    storage.RegisterResourceLoader(loader, ResourceStorage::LoaderType::None);
    auto owner = std::make_shared<ResourceOwner>();

    auto request = storage.LoadResource<engine::TextContent>(owner, "EngineResourceFolder://texts/hello.txt");
    RunUntilCompleted(request);
    ASSERT_TRUE(request.Resource());
    EXPECT_EQ(request.Resource()->Text(), "hello");
    // Another owner gets the very object that is already cached, not a second copy.
    EXPECT_EQ(storage.LoadResourceImmediately<engine::TextContent>(std::make_shared<ResourceOwner>(),
                                                                   "EngineResourceFolder://texts/hello.txt"),
              request.Resource());

    // One address climbs out of the folder, the other names a missing file. Both have to end as
    // ordinary failed requests whose error contains the full address, and neither may leave a
    // cache entry behind.
    for (const char* url :
         {"EngineResourceFolder://../secret.txt", "EngineResourceFolder://texts/none.txt"}) {
        auto failed = storage.LoadResource<engine::TextContent>(owner, url);
        RunUntilCompleted(failed);
        EXPECT_FALSE(failed.Resource()) << url;
        ASSERT_TRUE(failed.Error()) << url;
        EXPECT_NE(failed.Error()->find(url), std::string::npos);
        EXPECT_FALSE(loader->IsCached(url));
    }
    // The immediate load has no request to carry an error, so it throws instead. The path outside
    // the folder is reported as not found.
    try {
        storage.LoadResourceImmediately<engine::TextContent>(owner, "EngineResourceFolder://../secret.txt");
        FAIL();
    } catch (const ResourceSystemException& error) {
        EXPECT_EQ(std::string(error.what()), "You try to load 'EngineResourceFolder://../secret.txt' of type "
                                             "TextContent. This resource not found in project.");
    }
    // The failed loads by the same owner did not disturb the entry cached earlier.
    EXPECT_TRUE(loader->IsCached("EngineResourceFolder://texts/hello.txt"));
}

} // namespace
} // namespace framework::testing

namespace framework::testing {
namespace {

// Records scene calls and hands out operations that stay unfinished until a test finishes them.
// Only the latest operation is kept, so a later load or unload replaces it.
class RecordingScenes final : public ISceneLoading {
public:
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& name,
                                                           LoadSceneMode mode) override {
        loaded.push_back(name);
        modes.push_back(mode);
        operation = std::make_shared<engine::AsyncOperation>();
        return operation;
    }
    std::shared_ptr<engine::AsyncOperation> UnloadSceneAsync(const std::string& name) override {
        unloaded.push_back(name);
        operation = std::make_shared<engine::AsyncOperation>();
        return operation;
    }
    std::vector<std::string> loaded, unloaded;
    std::vector<LoadSceneMode> modes;
    std::shared_ptr<engine::AsyncOperation> operation;
};

TEST_F(BundleAssetTest, LoadsASceneAfterItsBundles) {
    RecordingScenes scenes;
    storage.SetSceneLoading(&scenes);
    auto owner = std::make_shared<ResourceOwner>();
    auto target = std::make_shared<int>(0);
    bool done = false;
    // Sets the flag only after the inner routine has ended. Its inputs are parameters because
    // those are copied into the coroutine frame, whereas captures would stay in the lambda object.
    auto runner = [](engine::Routine inner, bool* finished) -> engine::Routine {
        co_yield inner;
        *finished = true;
    };
    routines.StartRoutine(
        target, runner(storage.LoadSceneFromBundleAsync(
                           owner, "EngineResourceFromBundle://scenes/level.scene", LoadSceneMode::Additive),
                       &done));
    // There is no request object to wait for here, so the loop watches the stub until the scene
    // load is asked for.
    for (int i = 0; i < 5000 && scenes.loaded.empty(); ++i) {
        time.Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The stub receives the bare name: "scenes/level.scene" loses its folder and its extension.
    ASSERT_EQ(scenes.loaded, std::vector<std::string>{"level"});
    EXPECT_EQ(scenes.modes, std::vector<LoadSceneMode>{LoadSceneMode::Additive});
    // The scene load has only just been asked for, so finding the whole chain cached shows that
    // the bundles came first.
    for (const char* bundle : {"Bundle://a", "Bundle://b", "Bundle://c"}) {
        EXPECT_TRUE(local->IsCached(bundle)) << bundle;
    }
    // The scene operation is still open, so the routine must keep waiting; it may end only after
    // Finish.
    time.Frame(2);
    EXPECT_FALSE(done);
    scenes.operation->Finish();
    time.Frame(2);
    EXPECT_TRUE(done);

    auto unload = storage.UnloadSceneAsync(owner, "EngineResourceFromBundle://scenes/level.scene");
    // Stepped by hand once, which is enough to reach the unload call. That operation is never
    // finished, and bundle a is still cached at this point.
    EXPECT_TRUE(unload.MoveNext());
    EXPECT_EQ(scenes.unloaded, std::vector<std::string>{"level"});
    EXPECT_TRUE(local->IsCached("Bundle://a"));

    auto wrongExtension = storage.LoadSceneFromBundleAsync(
        owner, "EngineResourceFromBundle://scenes/level.txt", LoadSceneMode::Single);
    // Creating the routine does not check the address; the refusal comes with the first step, so
    // only MoveNext is expected to throw.
    EXPECT_THROW(wrongExtension.MoveNext(), ResourceSystemException);
    auto notBundle =
        storage.LoadSceneFromBundleAsync(owner, "EngineResourceFolder://level.scene", LoadSceneMode::Single);
    try {
        notBundle.MoveNext();
        FAIL();
    } catch (const ResourceSystemException& error) {
        EXPECT_STREQ(
            error.what(),
            "Can't load scene from anything that is not a bundle (EngineResourceFolder://level.scene)");
    }
}

} // namespace
} // namespace framework::testing
