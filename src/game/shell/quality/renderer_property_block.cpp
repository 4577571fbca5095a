/*
 * Routes keyword and value changes for one renderer to a material that it alone uses. Both setters
 * go through `MaterialInstance`, which makes or renews the copy when needed.
 */
#include "game/shell/quality/renderer_property_block.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "toolkit/math/math_extensions.hpp"

namespace game {

RendererPropertyBlock::RendererPropertyBlock(engine::SpriteRenderer& renderer)
    : _renderer(renderer) {}

std::shared_ptr<engine::Material> RendererPropertyBlock::MaterialInstance() {
    engine::SpriteRenderer& renderer = *_renderer;
    // Comparing pointers detects that another material was assigned since; the old copy is then
    // dropped and a new one taken from the current material.
    if (_materialInstance && renderer.material == _materialInstance)
        return _materialInstance;
    _materialInstance = renderer.material ? std::make_shared<engine::Material>(*renderer.material)
                                          : std::make_shared<engine::Material>();
    renderer.material = _materialInstance;
    return _materialInstance;
}

void RendererPropertyBlock::SetKeyword(const std::string& keyword, bool isSet) {
    toolkit::MaterialExtensions::SetKeyword(*MaterialInstance(), keyword, isSet);
}

void RendererPropertyBlock::Apply(const std::function<void(engine::Material&)>& change) {
    std::shared_ptr<engine::Material> own = MaterialInstance();
    // Edits are made on the block, so a `change` that throws leaves the renderer's material as it
    // was.
    _propertyBlock = *own;
    change(_propertyBlock);
    *own = _propertyBlock;
}

} // namespace game
