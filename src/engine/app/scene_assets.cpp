/*
 * Loads atlases, sprites and text by name through an asset system and caches what it will be asked
 * for again. FindSprite goes through GetAtlas, whose handles keep the assets claimed until the
 * destructor; ResolveTemplate goes through Text, which gives its claim back at once.
 */
#include "engine/app/scene_assets.hpp"

#include "engine/assets/asset_system.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/texture.hpp"

#include <span>

namespace engine {

SceneAssets::SceneAssets(AssetSystem& assets, float pixelsPerUnit)
    : _assets(assets) {
    // The loader runs after this constructor has returned, so it holds its own copy of
    // `pixelsPerUnit`.
    _assets.RegisterLoader<Atlas>("atlas", [pixelsPerUnit](const AssetSource& source) {
        const std::string& file = source.Entry().file;
        AtlasSheet sheet = ParseAtlasSheet(source.Read(), file);
        const std::string png = source.ReadBeside(sheet.texture);
        auto texture = std::make_shared<Texture>(Texture::FromPngMemory(
            std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()), sheet.texture));
        return std::make_shared<Atlas>(sheet, std::move(texture), file, pixelsPerUnit);
    });
}

SceneAssets::~SceneAssets() {
    _sprites.clear();
    // GetAtlas stores a handle only on a cache miss, so each load is released once.
    for (const AssetHandle& handle : _handles)
        _assets.Release(handle);
}

const std::shared_ptr<Atlas>& SceneAssets::GetAtlas(std::string_view address) {
    if (auto it = _atlases.find(address); it != _atlases.end())
        return it->second;
    auto loaded = _assets.Load<Atlas>(address);
    _handles.push_back(loaded.handle);
    // Map entries do not move, so the returned reference survives later insertions.
    return _atlases.emplace(std::string(address), std::move(loaded.asset)).first->second;
}

std::shared_ptr<const Sprite> SceneAssets::FindSprite(std::string_view name) {
    if (auto it = _sprites.find(name); it != _sprites.end())
        return it->second;
    // The last slash splits the name, so addresses may contain slashes: "ui/main/rose" is sprite
    // "rose" of atlas "ui/main".
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return nullptr;
    const std::shared_ptr<Atlas>& atlas = GetAtlas(name.substr(0, slash));
    const Sprite* sprite = atlas->Find(name.substr(slash + 1));
    if (!sprite)
        return nullptr;
    // The sprite lives in the atlas; the pointer shares the atlas's life.
    std::shared_ptr<const Sprite> shared(atlas, sprite);
    _sprites.emplace(std::string(name), shared);
    return shared;
}

std::string SceneAssets::Text(std::string_view address) {
    auto loaded = _assets.Load<TextAsset>(address);
    std::string text = loaded.asset->text;
    // The text was copied out above because the asset may go with its claim.
    _assets.Release(loaded.handle);
    return text;
}

std::shared_ptr<const SceneFile> SceneAssets::ResolveTemplate(std::string_view name) {
    if (auto it = _files.find(name); it != _files.end())
        return it->second;
    // Asking the manifest first gives null for an unknown name instead of an error from the load.
    if (!_assets.Manifest().Find(name))
        return nullptr;
    auto file = SceneFile::Parse(std::string(name), Text(name));
    _files.emplace(std::string(name), file);
    return file;
}

} // namespace engine
