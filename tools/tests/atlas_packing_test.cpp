/*
 * Checks sprite packing mostly by the properties a layout must have, not by fixed coordinates, so
 * the packer may place sprites differently as long as the cells fit their pages and keep their
 * distance. A table of cases drives the main test; the others cover repeatable layouts, the page
 * size limit and the pixels `BlitExtruded` writes around a sprite.
 */
#include "lib/atlas_packing.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>

namespace tools {
namespace {

struct Box {
    int page, left, top, right, bottom; // an extruded cell, right and bottom exclusive
};

// A power of two has a single bit set: 64 & 63 is 0, while 48 & 47 is 32. Zero would pass the bit
// test, so it is ruled out first.
bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}

TEST(AtlasPacking, CellsStayApartInsideTheirPages) {
    struct Case {
        const char* name;
        std::vector<PixelSize> sizes;
        PackOptions options;
        std::size_t pages;
    };
    std::vector<PixelSize> mixed;
    for (int i = 0; i < 60; ++i) {
        // The remainders vary the sizes without randomness, within 8..97 by 8..77: sprite 1 is
        // 45x61 and sprite 2 is 82x44.
        mixed.push_back({8 + (i * 37) % 90, 8 + (i * 53) % 70});
    }
    // A `pages` of 0 leaves the page count unchecked. In the last case 252 plus 2 of extrusion on
    // either side is 256, so the first sprite takes a whole page and the small one needs a second.
    const std::vector<Case> cases{
        {"one sprite", {{48, 48}}, {}, 1},
        {"equal squares", std::vector<PixelSize>(20, {32, 32}), {}, 1},
        {"mixed sizes", mixed, {}, 1},
        {"overflow to more pages", mixed, {256, 2, 2}, 0},
        {"no margins", mixed, {512, 0, 0}, 0},
        {"a sprite filling the page", {{252, 252}, {10, 10}}, {256, 2, 2}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = PackSprites(c.sizes, c.options);
        ASSERT_EQ(result.sprites.size(), c.sizes.size());
        if (c.pages != 0) {
            EXPECT_EQ(result.pages.size(), c.pages);
        }
        std::vector<Box> boxes;
        const int e = c.options.extrude;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const auto& at = result.sprites[i];
            ASSERT_LT(at.page, static_cast<int>(result.pages.size()));
            const auto& page = result.pages[static_cast<std::size_t>(at.page)];
            // The packer's position is that of the sprite itself, so the cell grows by the
            // extrusion on all four sides.
            Box box{at.page, at.x - e, at.y - e, at.x + c.sizes[i].width + e, at.y + c.sizes[i].height + e};
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.top, 0);
            EXPECT_LE(box.right, page.width);
            EXPECT_LE(box.bottom, page.height);
            boxes.push_back(box);
        }
        for (const auto& page : result.pages) {
            EXPECT_TRUE(IsPowerOfTwo(page.width) && IsPowerOfTwo(page.height))
                << page.width << "x" << page.height;
            EXPECT_LE(page.width, c.options.maxSize);
            EXPECT_LE(page.height, c.options.maxSize);
        }
        const int pad = c.options.padding;
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                if (boxes[a].page != boxes[b].page) {
                    continue;
                }
                // A gap along one axis is enough. With a padding of 2, a cell ending at 20 lets
                // its neighbour start at 22.
                const bool apart =
                    boxes[a].right + pad <= boxes[b].left || boxes[b].right + pad <= boxes[a].left ||
                    boxes[a].bottom + pad <= boxes[b].top || boxes[b].bottom + pad <= boxes[a].top;
                EXPECT_TRUE(apart) << "cells " << a << " and " << b;
            }
        }
    }
}

TEST(AtlasPacking, SmallSetsGetASmallPageAndTheSameLayoutEveryTime) {
    const std::vector<PixelSize> sizes{{30, 20}, {10, 40}, {25, 25}};
    const auto first = PackSprites(sizes, {});
    ASSERT_EQ(first.pages.size(), 1u);
    EXPECT_LE(first.pages[0].width, 128);
    EXPECT_LE(first.pages[0].height, 64);
    const auto second = PackSprites(sizes, {});
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(first.sprites[i].x, second.sprites[i].x);
        EXPECT_EQ(first.sprites[i].y, second.sprites[i].y);
    }
}

TEST(AtlasPacking, ASpriteLargerThanAPageIsRefused) {
    // With 2 of extrusion on either side, 2046 needs 2050 pixels and is refused, while 2044 needs
    // exactly 2048 and fits.
    const std::vector<PixelSize> sizes{{2046, 10}};
    EXPECT_THROW(PackSprites(sizes, {2048, 2, 2}), runtime::InvalidOperationException);
    const std::vector<PixelSize> fits{{2044, 10}};
    EXPECT_NO_THROW(PackSprites(fits, {2048, 2, 2}));
}

TEST(AtlasPacking, ExtrusionRepeatsTheEdgePixelsOutward) {
    Image sprite(2, 2);
    const Rgba topLeft{255, 0, 0, 255}, topRight{0, 255, 0, 255}, bottomLeft{0, 0, 255, 255},
        bottomRight{255, 255, 0, 128};
    sprite.Set(0, 0, topLeft);
    sprite.Set(1, 0, topRight);
    sprite.Set(0, 1, bottomLeft);
    sprite.Set(1, 1, bottomRight);
    Image page(8, 8);
    // The sprite covers 3..4 on both axes and its extrusion 1..6, which leaves the outermost ring
    // of the 8x8 page untouched.
    BlitExtruded(page, sprite, 3, 3, 2);
    EXPECT_EQ(page.At(3, 3), topLeft);
    EXPECT_EQ(page.At(4, 4), bottomRight);
    EXPECT_EQ(page.At(1, 1), topLeft);     // corner
    EXPECT_EQ(page.At(4, 1), topRight);    // above
    EXPECT_EQ(page.At(1, 4), bottomLeft);  // left
    EXPECT_EQ(page.At(6, 6), bottomRight); // far corner
    EXPECT_EQ(page.At(0, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(page.At(7, 3), (Rgba{0, 0, 0, 0}));
}

} // namespace
} // namespace tools
