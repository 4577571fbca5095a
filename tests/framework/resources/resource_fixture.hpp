// A resource storage on a real routine manager, driven frame by frame, with three tiny bundles
// (a needs b, b needs c) packed into a temporary folder and a manifest describing them.
#pragma once

#include "engine/bundles/asset_bundle.hpp"
#include "framework/register_types.hpp"
#include "framework/resources/asset_loaders.hpp"
#include "framework/resources/bundle_loaders.hpp"
#include "framework/resources/resource_diagnostics.hpp"
#include "framework/resources/resource_storage.hpp"
#include "framework/routines/fake_time_provider.hpp"
#include "framework/routines/routine_manager.hpp"
#include "runtime/types/type_registry.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace framework::testing {

inline std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Packs one bundle of text entries into `folder/fileName` and returns its manifest entry.
inline BundleInfo PackTextBundle(const std::filesystem::path& folder, const std::string& name,
                                 const std::vector<std::pair<std::string, std::string>>& texts,
                                 std::vector<std::string> dependencies, std::string hash = {}) {
    std::vector<engine::BundleEntry> entries;
    BundleInfo info(name);
    for (const auto& [asset, text] : texts) {
        entries.push_back({asset, "text", Bytes(text)});
        info.Assets.push_back(asset);
    }
    // Checksum, size and file contents all come from this one buffer, so the manifest entry
    // matches the bytes on disk.
    const auto bytes = engine::PackBundle(entries);
    info.Crc = engine::Crc32(bytes);
    info.Hash = std::move(hash);
    info.Size = bytes.size();
    info.Dependencies = std::move(dependencies);
    // Takes the parent of the full path, so the target folder need not exist yet and a file name
    // with sub-folders works too.
    std::filesystem::create_directories((folder / info.FileName()).parent_path());
    std::ofstream file(folder / info.FileName(), std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return info;
}

// Reads in binary mode, so the bytes come back unchanged. A file that cannot be opened gives an
// empty string, just like an empty file.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class ResourceTest : public ::testing::Test {
protected:
    ResourceTest() {
        // Process id plus clock count keep the folders of tests running side by side apart.
        folder = std::filesystem::temp_directory_path() /
                 ("resources-test-" + std::to_string(::getpid()) + "-" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder);
        RegisterFrameworkTypes(*registry);
        ResourceManagerEventCollector::Reset();
        routines.SetTimeProvider(&time);
    }
    // Detaches the clock and clears the static event collector, so that events recorded here do
    // not reach the next test, then deletes the packed files.
    ~ResourceTest() override {
        routines.SetTimeProvider(nullptr);
        ResourceManagerEventCollector::Reset();
        std::filesystem::remove_all(folder);
    }

    /// The three local bundles and their manifest: a (asset "assets/a.txt") needs b, b needs c.
    std::shared_ptr<BundleManifest> PackLocalBundles() {
        auto manifest = std::make_shared<BundleManifest>();
        manifest->BundleInfos.push_back(PackTextBundle(
            folder / "bundles", "a",
            {{"assets/a.txt", "from a"}, {"assets/a2.txt", "also a"}, {"scenes/level.scene", "{}"}}, {"b"}));
        manifest->BundleInfos.push_back(
            PackTextBundle(folder / "bundles", "b", {{"assets/b.txt", "from b"}}, {"c"}));
        manifest->BundleInfos.push_back(
            PackTextBundle(folder / "bundles", "c", {{"assets/c.txt", "from c"}}, {}));
        // Comes after the last entry is added, so that the index covers all three bundles.
        manifest->RestoreIndex();
        return manifest;
    }

    /// Frames until the request completes (file reads and transfers take real time).
    void RunUntilCompleted(const std::shared_ptr<ResourceLoadingOperation>& request, int maxFrames = 5000) {
        // Fake time moves one frame per turn, and the real sleep lets file reads advance: 5000
        // turns of 200 microseconds give them at least a second. A request that is already
        // complete costs no frame.
        for (int i = 0; i < maxFrames && !request->IsCompleted(); ++i) {
            time.Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // A fatal failure here returns from this helper only; the calling test goes on, so it
        // still has to check the resource itself.
        ASSERT_TRUE(request->IsCompleted()) << request->Uri();
    }
    template <typename T>
    void RunUntilCompleted(const LoadingOperation<T>& request) {
        RunUntilCompleted(request.Untyped());
    }

    // Members are destroyed from the last to the first, so the routine manager goes before the
    // clock it points to, and the type registry outlives both.
    runtime::ScopedTypeRegistry registry;
    std::filesystem::path folder;
    FakeTimeProvider time;
    RoutineManager routines;
};

} // namespace framework::testing
