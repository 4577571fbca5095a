// A sprite as data: a rectangle of a texture with a pivot, a scale and nine-slice borders. Rectangles
// are in texture pixels measured from the texture's bottom-left (y up, as texture coordinates are).
#pragma once

#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"

#include <memory>
#include <string>

namespace engine {

class Texture;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture; ///< may be empty: the sprite then draws plain white
    Rect rect;                        ///< pixels in the texture, from its bottom-left
    Vector2 pivot{0.5f, 0.5f};        ///< normalized within `rect`, from its bottom-left
    float pixelsPerUnit = 1;          ///< texture pixels per world unit
    Vector4 border;                   ///< nine-slice insets in pixels: x left, y bottom, z right, w top

    /// `rect` in texture coordinates (0..1); the whole 0..1 square when there is no texture.
    Rect UvRect() const;
    /// The size in world units.
    Vector2 Size() const { return rect.Size() / pixelsPerUnit; }
    /// The rectangle in world units around the pivot at the origin.
    Rect LocalBounds() const;
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

} // namespace engine
