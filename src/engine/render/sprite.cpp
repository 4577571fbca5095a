/*
 * Converts a sprite's pixel rectangle into texture coordinates and into world bounds around its
 * pivot.
 */
#include "engine/render/sprite.hpp"

#include "engine/render/texture.hpp"

namespace engine {

Rect Sprite::UvRect() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
        return {0, 0, 1, 1};
    auto w = static_cast<float>(texture->Width());
    auto h = static_cast<float>(texture->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

Rect Sprite::LocalBounds() const {
    Vector2 size = Size();
    // A 2 by 4 sprite with pivot (0.5, 0) spans x -1 to 1 and y 0 to 4.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

} // namespace engine
