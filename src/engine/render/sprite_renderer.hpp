// A sprite in the world: drawn at its object's transform around the sprite's pivot, tinted, mirrored
// with the flip flags, sorted by sorting layer and order (then hierarchy order) among the other world
// items of the cameras that see its object's layer.
#pragma once

#include "engine/animation/sprite_target.hpp"
#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/vertex.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/color_target.hpp"

#include <memory>

namespace engine {

class SpriteRenderer final : public Behaviour, public IColorTarget, public ISpriteTarget {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Null: the default effect. Shared materials keep sprites in one batch.
    std::shared_ptr<const Material> material;

    /// The axis-aligned box the sprite covers in the world; an empty box at the position without a
    /// sprite.
    Rect WorldBounds() const;
    /// Appends the sprite's quad in world units (nothing without a sprite).
    void AppendMesh(MeshBuffer& mesh) const;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    /// Swaps in the world's sprite of that name (SpriteCatalog); an unknown name keeps the sprite.
    void SetSpriteByName(std::string_view name) override;

    static void Reflect(runtime::ClassBuilder<SpriteRenderer>& t);
};

} // namespace engine
