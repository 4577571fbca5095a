/*
 * Turns the names found in scene files into sprites and templates by way of the asset system, and
 * supplies the loader that builds an atlas from its sheet and PNG. Sprites and atlases are cached
 * by name, while a template is parsed anew on each request. Names that can't be matched give null;
 * failures while loading or parsing aren't caught here.
 */
#include "game/shell/startup/content_scene_assets.hpp"

#include "engine/assets/asset_system.hpp"
#include "engine/render/image.hpp"

namespace game {

ContentSceneAssets::ContentSceneAssets(engine::AssetSystem& assets)
    : _assets(assets) {}

ContentSceneAssets::~ContentSceneAssets() = default;

std::shared_ptr<const void> ContentSceneAssets::ResolveSprite(std::string_view name) {
    if (auto it = _sprites.find(name); it != _sprites.end())
        return it->second;
    // Splits at the first slash: "ui/coin" is sprite "coin" of atlas "ui", and "a/b/c" would be
    // sprite "b/c" of atlas "a".
    const auto slash = name.find('/');
    if (slash == std::string_view::npos)
        return nullptr;
    const std::string_view atlasName = name.substr(0, slash);
    auto atlas = _atlases.find(atlasName);
    if (atlas == _atlases.end()) {
        // Asking the manifest first turns an unknown atlas into a null result instead of a load
        // attempt.
        if (!_assets.Manifest().Find(atlasName))
            return nullptr;
        auto loaded = _assets.Load<engine::Atlas>(atlasName);
        atlas = _atlases.emplace(std::string(atlasName), loaded.asset).first;
    }
    const engine::Sprite* sprite = atlas->second->Find(name.substr(slash + 1));
    if (!sprite)
        return nullptr;
    // The cached copy has its own ownership, so later requests for the same name return the same
    // object.
    auto shared = std::make_shared<const engine::Sprite>(*sprite);
    _sprites.emplace(std::string(name), shared);
    return shared;
}

std::shared_ptr<const engine::SceneFile> ContentSceneAssets::ResolveTemplate(std::string_view name) {
    if (!_assets.Manifest().Find(name))
        return nullptr;
    auto text = _assets.Load<engine::TextAsset>(name);
    auto file = engine::SceneFile::Parse(std::string(name) + ".json", text.asset->text);
    _assets.Release(text.handle);
    return file;
}

void ContentSceneAssets::Release() {
    // Only the cache's references go; sprites already handed out live until their holders drop
    // them.
    _sprites.clear();
    _atlases.clear();
}

void RegisterAtlasLoader(engine::AssetSystem& assets) {
    assets.RegisterLoader<engine::Atlas>("atlas", [](const engine::AssetSource& source) {
        const std::string sheetName = source.Entry().file;
        engine::AtlasSheet sheet = engine::ParseAtlasSheet(source.Read(), sheetName);
        const std::string png = source.ReadBeside(sheet.texture);
        engine::Image image = engine::DecodeImage(
            {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, sheet.texture);
        auto texture = std::make_shared<engine::Texture>(image);
        return std::make_shared<engine::Atlas>(sheet, std::move(texture), sheetName);
    });
}

} // namespace game
