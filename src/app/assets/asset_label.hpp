// Asset labels and the sprite-to-atlas map.
#pragma once

#include "engine/render/sprite.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class AssetSystem;
} // namespace engine

namespace app {

struct AssetLabel {
    std::string Label;
    const std::string& ToString() const { return Label; }
};

struct AtlasDesc {
    bool isSpriteAtlas = false; ///< a sprite-atlas asset; otherwise a sliced texture loaded as a sprite array
    std::string atlasName;      ///< the atlas's address
    std::string spriteName;
};

/// Which atlas holds each sprite. The content's "AtlasInfoConfig" asset: {"_atlasInfo": [{"isSpriteAtlas":
/// true, "atlasName": "...", "spriteName": "..."}, ...]}.
class AtlasInfoConfig {
public:
    AtlasInfoConfig() = default;
    explicit AtlasInfoConfig(std::vector<AtlasDesc> atlasInfo)
        : _atlasInfo(std::move(atlasInfo)) {}
    /// `FormatException` naming `sourceName` for a broken document.
    static AtlasInfoConfig Parse(std::string_view json, std::string_view sourceName);

    /// The atlas of a sprite, its name compared ignoring case. The map is built on first use; two
    /// sprite names equal but for case make every lookup fail with a duplicate-key `ArgumentException`.
    std::optional<AtlasDesc> TryGetAtlas(std::string_view spriteName) const;
    const std::vector<AtlasDesc>& AtlasInfo() const { return _atlasInfo; }

private:
    std::vector<AtlasDesc> _atlasInfo;
    mutable std::optional<std::unordered_map<std::string, std::size_t>> _sprite2Atlas; // lookup only
};

/// An engine sprite atlas as an asset: its sprites as copies.
struct SpriteAtlas {
    std::vector<engine::Sprite> sprites;
};

/// A sliced texture as an asset: one sprite per slice.
struct SpriteArray {
    std::vector<engine::Sprite> sprites;
};

/// Registers the loader of the asset type "atlasinfo" (an `AtlasInfoConfig` document).
void RegisterAssetLoaders(engine::AssetSystem& system);

} // namespace app
