// Packing sprite pictures into atlas pages. Each sprite sits in a cell of its own pixels plus `extrude`
// pixels on every side (its edge pixels copied outward, so filtering never samples a neighbour), and
// cells are at least `padding` pixels apart. Pages are powers of two no larger than `maxSize` square;
// the last page is the smallest that holds what is left. Deterministic for the same input.
// Cost: O(n log n + n * page sizes tried).
#pragma once

#include "lib/image.hpp"

#include <span>
#include <vector>

namespace tools {

struct PackOptions {
    int maxSize = 2048;
    int padding = 2;
    int extrude = 2;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct PackedSprite {
    int page = 0;
    int x = 0; ///< left of the sprite's own pixels (inside its extruded cell)
    int y = 0; ///< top of the sprite's own pixels
};

struct PackResult {
    std::vector<PackedSprite> sprites; ///< in the order of the input sizes
    std::vector<PixelSize> pages;
};

/// `InvalidOperationException` when a sprite cannot fit in a page of `maxSize` even alone.
PackResult PackSprites(std::span<const PixelSize> sizes, const PackOptions& options);

/// Copies `sprite` to (x, y) of `page` and repeats its outermost pixels `extrude` times outward
/// (corners take the corner pixel).
void BlitExtruded(Image& page, const Image& sprite, int x, int y, int extrude);

} // namespace tools
