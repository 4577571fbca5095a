// What scene files name, served from the game's content: scenes and templates are text resources of
// the asset system (addressed by name), sprites are "<atlas>/<sprite>" of the atlases the content build
// packed. Each atlas is read once, on its first sprite, and stays for the run.
#pragma once

#include "engine/render/atlas.hpp"
#include "engine/scene/scene_file.hpp"

#include <map>
#include <memory>
#include <string>

namespace engine {
class AssetSystem;
}

namespace game {

class ContentSceneAssets final : public engine::ISceneAssetResolver {
public:
    /// The asset system must outlive the resolver.
    explicit ContentSceneAssets(engine::AssetSystem& assets);
    ~ContentSceneAssets() override;

    std::shared_ptr<const void> ResolveSprite(std::string_view name) override;
    std::shared_ptr<const engine::SceneFile> ResolveTemplate(std::string_view name) override;

    /// Drops the atlases' textures (before the GL context goes).
    void Release();

private:
    engine::AssetSystem& _assets;
    std::map<std::string, std::shared_ptr<const engine::Atlas>, std::less<>> _atlases;
    std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> _sprites;
};

/// Registers the loader of the asset type "atlas" (a packed sheet and its PNG). Needs a GL context
/// when an atlas is loaded.
void RegisterAtlasLoader(engine::AssetSystem& assets);

} // namespace game
