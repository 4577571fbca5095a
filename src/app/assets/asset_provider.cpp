/*
 * Loads assets through the engine's asset system and keeps one record per load, so that a whole
 * category can be released at once. Typed loads arrive here with their type erased, as function
 * pointers that do the real work. A sprite request goes first to the sprite cache, then to the
 * atlas map, and last to one of two atlas readers, which load the atlas as an ordinary recorded
 * asset and cache all its sprites. `InitializeAsync` must have finished before a sprite that is
 * not cached can be loaded.
 */
#include "app/assets/asset_provider.hpp"

#include "engine/render/atlas.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/text/ascii.hpp"

namespace app {

namespace {

void CheckKey(const std::string& key) {
    if (key.empty())
        throw runtime::ArgumentException("key is null or empty");
}

// Removes every "(Copy)", wherever it stands, and searches from the start after each removal.
// "Pot(Copy)(Copy)" becomes "Pot"; a space before the mark stays.
std::string WithoutCopySuffix(std::string name) {
    static constexpr std::string_view copy = "(Copy)";
    for (auto at = name.find(copy); at != std::string::npos; at = name.find(copy))
        name.erase(at, copy.size());
    return name;
}

} // namespace

LabeledAssetProvider::LabeledAssetProvider(engine::AssetSystem& system)
    : _system(system) {
    _assets.reserve(256);
    _sprites.reserve(128);
}

// Releases what is still loaded, so the asset system must outlive the provider.
LabeledAssetProvider::~LabeledAssetProvider() {
    Dispose();
}

runtime::Task<> LabeledAssetProvider::InitializeAsync() {
    _atlasInfoConfig = co_await LoadAsync<AtlasInfoConfig>(std::string(AtlasConfigName));
}

runtime::Task<std::shared_ptr<void>> LabeledAssetProvider::LoadOneAsync(std::string key, std::string category,
                                                                        TypedLoad load) {
    // Checked outside the try block, so an empty key is neither logged nor recorded.
    CheckKey(key);
    try {
        auto loaded = load.one(_system, key);
        _assets.push_back({loaded.handle, category});
        co_return std::move(loaded.asset);
    } catch (...) {
        // The failed load keeps a record with an invalid handle: `LoadCount` counts it, and
        // `Release` skips it when its category goes.
        _assets.push_back({engine::AssetHandle{}, category});
        runtime::Log::Error("Error loading asset '" + key +
                            "': " + runtime::MessageOf(std::current_exception()));
        throw;
    }
}

runtime::Task<std::vector<std::shared_ptr<void>>>
LabeledAssetProvider::LoadLabelAsync(AssetLabel label, std::string category, TypedLoad load) {
    CheckKey(label.Label);
    try {
        auto loaded = load.labelled(_system, label.Label);
        // One handle stands for the whole labelled set, so `LoadCount` rises by one however many
        // assets the label has.
        _assets.push_back({loaded.handle, category});
        co_return std::move(loaded.assets);
    } catch (...) {
        _assets.push_back({engine::AssetHandle{}, category});
        runtime::Log::Error("Error loading assets by label '" + label.ToString() +
                            "': " + runtime::MessageOf(std::current_exception()));
        throw;
    }
}

runtime::Task<> LabeledAssetProvider::PreloadAsync(std::vector<std::string> keys) {
    if (keys.empty())
        co_return;
    // Nothing is recorded here, so `Unload` and `Dispose` have nothing to release for a preload.
    co_await _system.DownloadDependenciesAsync(keys);
}

void LabeledAssetProvider::Release(const AssetHandle& entry) {
    if (entry.Handle.IsValid())
        _system.Release(entry.Handle);
}

// Rebuilds the list from the entries of other categories, in their old order. `_sprites` and the
// atlas map are left alone, so sprite requests go on working afterwards.
void LabeledAssetProvider::Unload(std::string_view category) {
    std::vector<AssetHandle> kept;
    kept.reserve(_assets.capacity());
    for (auto& entry : _assets) {
        if (entry.Category == category)
            Release(entry);
        else
            kept.push_back(std::move(entry));
    }
    _assets = std::move(kept);
}

void LabeledAssetProvider::Dispose() {
    // The list is taken out before anything is released, so a second call, such as the
    // destructor's after an explicit `Dispose`, finds it empty and releases no handle twice.
    auto all = std::move(_assets);
    _assets.clear();
    for (const auto& entry : all)
        Release(entry);
}

std::size_t LabeledAssetProvider::LoadCount(std::string_view category) const {
    std::size_t count = 0;
    for (const auto& entry : _assets)
        count += entry.Category == category ? 1 : 0;
    return count;
}

runtime::Task<std::shared_ptr<engine::Sprite>> LabeledAssetProvider::LoadSpriteAsync(std::string key,
                                                                                     std::string category) {
    CheckKey(key);
    // A cached sprite returns before the atlas map is needed and adds no record, so the `category`
    // given here has no effect on a hit. The atlas stays under the category of the request that
    // loaded it.
    if (auto it = _sprites.find(runtime::Ascii::ToLower(key)); it != _sprites.end())
        co_return it->second;
    if (!_atlasInfoConfig)
        throw runtime::InvalidOperationException("Cannot load sprite '" + key +
                                                 "': the asset provider is not initialized");
    const auto atlas = _atlasInfoConfig->TryGetAtlas(key);
    if (!atlas)
        throw runtime::Exception("Sprite '" + key + "' is not found in 'AtlasInfoConfig' asset!");
    if (atlas->isSpriteAtlas)
        co_return co_await LoadFromSpriteAtlasAsync(atlas->atlasName, std::move(key), std::move(category));
    co_return co_await LoadFromSlicedAsync(atlas->atlasName, std::move(key), std::move(category));
}

runtime::Task<std::shared_ptr<engine::Sprite>>
LabeledAssetProvider::LoadFromSpriteAtlasAsync(std::string atlasName, std::string key, std::string category) {
    // The build's atlases load as engine atlases; other sources may hand over sprite copies.
    std::vector<engine::Sprite> sprites;
    if (_system.LoadsAs<engine::Atlas>(atlasName)) {
        auto atlas = co_await LoadAsync<engine::Atlas>(atlasName, category);
        if (atlas)
            sprites.assign(atlas->Sprites().begin(), atlas->Sprites().end());
        else
            throw runtime::Exception("Cannot load sprite '" + key + "': atlas '" + atlasName +
                                     "' not found!");
    } else {
        auto atlas = co_await LoadAsync<SpriteAtlas>(atlasName, category);
        if (!atlas)
            throw runtime::Exception("Cannot load sprite '" + key + "': atlas '" + atlasName +
                                     "' not found!");
        sprites = atlas->sprites;
    }
    std::shared_ptr<engine::Sprite> match;
    // Each sprite is taken by value because its name is rewritten. The loop has no early exit,
    // since the rest of the atlas must reach the cache too; `emplace` leaves a name that is
    // already cached untouched.
    for (engine::Sprite copy : sprites) {
        copy.name = WithoutCopySuffix(std::move(copy.name));
        auto sprite = std::make_shared<engine::Sprite>(std::move(copy));
        _sprites.emplace(runtime::Ascii::ToLower(sprite->name), sprite);
        if (runtime::Ascii::EqualsIgnoreCase(sprite->name, key))
            match = sprite;
    }
    // By now the atlas is recorded and its sprites are cached; a missing name fails only this
    // request.
    if (!match)
        throw runtime::Exception("Sprite '" + key + "' not found in atlas '" + atlasName + "'!");
    co_return match;
}

runtime::Task<std::shared_ptr<engine::Sprite>>
LabeledAssetProvider::LoadFromSlicedAsync(std::string atlasName, std::string key, std::string category) {
    auto sheet = co_await LoadAsync<SpriteArray>(atlasName, category);
    if (!sheet || sheet->sprites.empty())
        throw runtime::Exception("Cannot load sprite '" + key + "': atlas '" + atlasName + "' not found!");
    std::shared_ptr<engine::Sprite> match;
    for (const engine::Sprite& slice : sheet->sprites) {
        auto sprite = std::make_shared<engine::Sprite>(slice);
        _sprites.emplace(runtime::Ascii::ToLower(sprite->name), sprite);
        // Slice names are used as they stand and compared exactly, though the cache key is in
        // lower case: asking for "pot_2" does not match a slice "Pot_2" here.
        if (sprite->name == key)
            match = sprite;
    }
    if (!match)
        throw runtime::Exception("Sprite '" + key + "' not found in atlas '" + atlasName + "'!");
    co_return match;
}

} // namespace app
