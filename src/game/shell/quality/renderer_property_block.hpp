// Per-renderer material values. Sprites that share a material batch by its identity, so values meant
// for one renderer go into the renderer's own copy of its material, made on first use (from its
// material, or a default one when it has none); the shared material is never written.
//
// The renderer must outlive the block (a destroyed renderer throws on use).
#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/object.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class SpriteRenderer;
}

namespace game {

class RendererPropertyBlock {
public:
    explicit RendererPropertyBlock(engine::SpriteRenderer& renderer);

    /// The renderer's own material: the copy made earlier while the renderer still uses it, else a
    /// new copy of whatever material the renderer has now (which it then uses).
    std::shared_ptr<engine::Material> MaterialInstance();
    /// Switches a keyword of the renderer's own material on or off.
    void SetKeyword(const std::string& keyword, bool isSet);
    /// Reads the renderer's current values into the block, lets `change` edit them and writes them
    /// back to the renderer's own material.
    void Apply(const std::function<void(engine::Material&)>& change);

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Material _propertyBlock;
    std::shared_ptr<engine::Material> _materialInstance;
};

} // namespace game
