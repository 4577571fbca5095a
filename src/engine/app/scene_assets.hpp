// Serves scene files from an asset system: sprites named "<atlas address>/<sprite name>" from the
// atlases of the manifest (asset type "atlas", loaded on first use), and templates and scenes from its
// text assets by address. Everything it loads stays claimed until it is destroyed. Needs a GL context
// for atlases.
#pragma once

#include "engine/scene/scene_file.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Atlas;
class AssetHandle;
class AssetSystem;
struct Sprite;

class SceneAssets final : public ISceneAssetResolver {
public:
    /// Registers the "atlas" loader on `assets` (read with `pixelsPerUnit`). `assets` must outlive this.
    explicit SceneAssets(AssetSystem& assets, float pixelsPerUnit = 1);
    ~SceneAssets() override;
    SceneAssets(const SceneAssets&) = delete;
    SceneAssets& operator=(const SceneAssets&) = delete;

    /// The atlas at `address`; what `AssetSystem::Load` throws for a missing one.
    const std::shared_ptr<Atlas>& GetAtlas(std::string_view address);
    /// The sprite "<atlas>/<name>"; null when the atlas has no such sprite.
    std::shared_ptr<const Sprite> FindSprite(std::string_view name);
    /// The text asset at `address`.
    std::string Text(std::string_view address);

    std::shared_ptr<const void> ResolveSprite(std::string_view name) override { return FindSprite(name); }
    std::shared_ptr<const SceneFile> ResolveTemplate(std::string_view name) override;

private:
    AssetSystem& _assets;
    std::map<std::string, std::shared_ptr<Atlas>, std::less<>> _atlases;
    std::map<std::string, std::shared_ptr<const SceneFile>, std::less<>> _files;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _sprites;
    std::vector<AssetHandle> _handles;
};

} // namespace engine
