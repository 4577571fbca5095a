/*
 * Gives a sprite renderer its own material copy and sets that copy's texture scale from the
 * renderer's world bounds.
 */
#include "toolkit/render/texture_tiling.hpp"

#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

namespace toolkit {

void TextureTiling::ApplyToMaterial() {
    auto& renderer = SceneObjectExtensions::GetExistingComponent<engine::SpriteRenderer>(&Owner());
    if (!renderer.material)
        return;
    // True on the first call and again after another material was assigned; the copy keeps the
    // scale away from other users of the original.
    if (renderer.material != _material) {
        _material = std::make_shared<engine::Material>(*renderer.material);
        renderer.material = _material;
    }
    const engine::Vector2 size = renderer.WorldBounds().Size();
    // World bounds of 6 x 2 with a `_textureSize` of 2 x 1 give a scale of (3, 2).
    _material->textureScale = {size.x / _textureSize.x, size.y / _textureSize.y};
}

} // namespace toolkit
