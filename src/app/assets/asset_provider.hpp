// Loads every asset of the game: by address, by several addresses or by label. Each load is recorded
// under a lifetime category (default "Persistent"), and `Unload(category)` releases all loads of that
// category (exact comparison). A load that fails is logged ("Error loading asset '{key}': ...") and
// its failure reaches the caller; its record stays and goes with its category.
//
// Sprites are asked for by name: "AtlasInfoConfig" names the atlas of each sprite, one atlas read caches
// all of its sprites (names ignoring case), and the cache outlives `Unload`. A sprite from a sprite
// atlas matches its name ignoring case, one from a sliced texture only exactly on first load. Sprites
// share ownership of their texture, so a cached sprite stays drawable after its atlas is released.
// Main thread only.
#pragma once

#include "app/assets/asset_label.hpp"
#include "engine/assets/asset_provider.hpp"
#include "engine/assets/asset_system.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/when_all.hpp"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace app {

/// The lifetime categories are the engine's: "Persistent" (the default) and "Level".
namespace AssetCategory = engine::AssetCategory;

class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    /// The asset at `key`; an empty key is an `ArgumentException` "key is null or empty".
    template <typename T>
    runtime::Task<std::shared_ptr<T>> LoadAsync(std::string key,
                                                std::string category = std::string(AssetCategory::Default)) {
        if constexpr (std::is_same_v<T, engine::Sprite>)
            co_return co_await LoadSpriteAsync(std::move(key), std::move(category));
        else
            co_return std::static_pointer_cast<T>(
                co_await LoadOneAsync(std::move(key), std::move(category), TypedLoad::Of<T>()));
    }

    /// Every asset of kind T with the label, in the asset system's order.
    template <typename T>
    runtime::Task<std::vector<std::shared_ptr<T>>>
    LoadByLabelAsync(AssetLabel label, std::string category = std::string(AssetCategory::Default)) {
        auto loaded = co_await LoadLabelAsync(std::move(label), std::move(category), TypedLoad::Of<T>());
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(loaded.size());
        for (auto& asset : loaded)
            typed.push_back(std::static_pointer_cast<T>(std::move(asset)));
        co_return typed;
    }

    /// Starts every key's load, then waits for all; results in key order. Fails when any load fails.
    template <typename T>
    runtime::Task<std::vector<std::shared_ptr<T>>>
    LoadAsync(std::vector<std::string> keys, std::string category = std::string(AssetCategory::Default)) {
        std::vector<runtime::Task<std::shared_ptr<T>>> loads;
        loads.reserve(keys.size());
        for (auto& key : keys)
            loads.push_back(LoadAsync<T>(key, category));
        co_return co_await runtime::WhenAll(std::move(loads));
    }

    /// Fetches what the keys depend on; loads nothing. No keys: completes at once.
    virtual runtime::Task<> PreloadAsync(std::vector<std::string> keys) = 0;
    virtual void Unload(std::string_view category) = 0;
    /// Releases every load.
    virtual void Dispose() = 0;

protected:
    struct TypedLoad {
        engine::LoadedAsset<void> (*one)(engine::AssetSystem& system, std::string_view address);
        engine::LoadedAssets<void> (*labelled)(engine::AssetSystem& system, std::string_view label);

        template <typename T>
        static TypedLoad Of() {
            return {[](engine::AssetSystem& s, std::string_view a) {
                        auto l = s.Load<T>(a);
                        return engine::LoadedAsset<void>{l.handle, std::move(l.asset)};
                    },
                    [](engine::AssetSystem& s, std::string_view label) {
                        auto l = s.LoadByLabel<T>(label);
                        return engine::LoadedAssets<void>{
                            l.handle, std::vector<std::shared_ptr<void>>(l.assets.begin(), l.assets.end())};
                    }};
        }
    };

    virtual runtime::Task<std::shared_ptr<void>> LoadOneAsync(std::string key, std::string category,
                                                              TypedLoad load) = 0;
    virtual runtime::Task<std::vector<std::shared_ptr<void>>>
    LoadLabelAsync(AssetLabel label, std::string category, TypedLoad load) = 0;
    virtual runtime::Task<std::shared_ptr<engine::Sprite>> LoadSpriteAsync(std::string key,
                                                                           std::string category) = 0;
};

class LabeledAssetProvider final : public IAssetProvider, public runtime::di::IDisposable {
public:
    static constexpr std::string_view AtlasConfigName = "AtlasInfoConfig";

    explicit LabeledAssetProvider(engine::AssetSystem& system);
    ~LabeledAssetProvider() override;
    LabeledAssetProvider(const LabeledAssetProvider&) = delete;
    LabeledAssetProvider& operator=(const LabeledAssetProvider&) = delete;

    /// Loads "AtlasInfoConfig"; sprite loads need it.
    runtime::Task<> InitializeAsync();

    runtime::Task<> PreloadAsync(std::vector<std::string> keys) override;
    void Unload(std::string_view category) override;
    void Dispose() override;

    /// Loads recorded under that category.
    std::size_t LoadCount(std::string_view category) const;

protected:
    runtime::Task<std::shared_ptr<void>> LoadOneAsync(std::string key, std::string category,
                                                      TypedLoad load) override;
    runtime::Task<std::vector<std::shared_ptr<void>>> LoadLabelAsync(AssetLabel label, std::string category,
                                                                     TypedLoad load) override;
    runtime::Task<std::shared_ptr<engine::Sprite>> LoadSpriteAsync(std::string key,
                                                                   std::string category) override;

private:
    struct AssetHandle {
        engine::AssetHandle Handle; ///< invalid for a load that failed
        std::string Category;
    };

    runtime::Task<std::shared_ptr<engine::Sprite>>
    LoadFromSpriteAtlasAsync(std::string atlasName, std::string key, std::string category);
    runtime::Task<std::shared_ptr<engine::Sprite>> LoadFromSlicedAsync(std::string atlasName, std::string key,
                                                                       std::string category);
    void Release(const AssetHandle& entry);

    engine::AssetSystem& _system;
    std::vector<AssetHandle> _assets;
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>
        _sprites; // by lower-case name; lookup only
    std::shared_ptr<AtlasInfoConfig> _atlasInfoConfig;
};

} // namespace app
