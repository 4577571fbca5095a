/*
 * Arranges rectangles in rows, called shelves, on as many pages as they need. PackSprites adds the
 * margins to each size, sorts the cells tallest first and lets Shelve try page sizes from small to
 * large; cells that don't fit the largest page wait for the next one. BlitExtruded then draws a
 * sprite at the position found, and must be given the same extrude as the packing, because only
 * that much room was reserved.
 */
#include "lib/atlas_packing.hpp"

#include "runtime/errors.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace tools {

namespace {

struct Cell {
    // Position in the caller's list, needed because the cells get sorted.
    std::size_t index;
    int width; ///< with extrusion and padding
    int height;
};

/// Shelf packing of `cells` (already sorted) into a `width` x `height` page whose right and bottom edges
/// take one extra padding (cells carry their padding on the right and bottom). Returns the placements of
/// the cells that fit, by position in `cells`; the others stay unplaced.
std::vector<std::optional<std::pair<int, int>>> Shelve(const std::vector<Cell>& cells, int width, int height,
                                                       int padding) {
    std::vector<std::optional<std::pair<int, int>>> placed(cells.size());
    // The padding of the last cell may hang over the edge: a 28 pixel sprite with extrude 2 and
    // padding 2 makes a cell of 34, which still fits a page of 32.
    const int binW = width + padding;
    const int binH = height + padding;
    int shelfY = 0;
    int shelfH = 0;
    int cursorX = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i];
        if (cell.width > binW || cell.height > binH) {
            continue;
        }
        if (cursorX + cell.width <= binW && shelfY + cell.height <= binH) {
            placed[i] = std::pair{cursorX, shelfY};
            cursorX += cell.width;
            shelfH = std::max(shelfH, cell.height);
            continue;
        }
        // Opens a shelf below the current one. If the cell doesn't fit there either, the current
        // shelf stays open and a later, smaller cell may still use it. Descending heights mean the
        // first cell sets the shelf's height.
        const int nextY = shelfY + shelfH;
        if (cell.width <= binW && nextY + cell.height <= binH) {
            shelfY = nextY;
            shelfH = cell.height;
            placed[i] = std::pair{0, shelfY};
            cursorX = cell.width;
        }
    }
    return placed;
}

// Ordered by growing area: for 128 they are 32x32, 64x32, 64x64, 128x64 and 128x128. The largest
// must come last, as PackSprites falls back on it.
std::vector<PixelSize> Candidates(int maxSize) {
    std::vector<PixelSize> sizes;
    for (int side = 32; side < maxSize; side *= 2) {
        sizes.push_back({side, side});
        if (side * 2 <= maxSize) {
            sizes.push_back({side * 2, side});
        }
    }
    sizes.push_back({maxSize, maxSize});
    return sizes;
}

} // namespace

PackResult PackSprites(std::span<const PixelSize> sizes, const PackOptions& options) {
    if (options.maxSize <= 0 || options.padding < 0 || options.extrude < 0) {
        throw runtime::ArgumentOutOfRangeException("options",
                                                   "Atlas sizes and margins must not be negative.");
    }
    std::vector<Cell> pending;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int w = sizes[i].width + 2 * options.extrude;
        const int h = sizes[i].height + 2 * options.extrude;
        // Padding is left out here because it may overhang the page. Passing this test means a
        // cell fits an empty page of the largest size, so each round of the loop below places at
        // least one and the loop ends.
        if (w > options.maxSize || h > options.maxSize) {
            throw runtime::InvalidOperationException(
                "A sprite of " + std::to_string(sizes[i].width) + "x" + std::to_string(sizes[i].height) +
                " does not fit in an atlas page of " + std::to_string(options.maxSize) + " pixels.");
        }
        pending.push_back({i, w + options.padding, h + options.padding});
    }
    // A stable sort keeps cells of equal size in input order, which makes the result repeatable.
    std::stable_sort(pending.begin(), pending.end(), [](const Cell& a, const Cell& b) {
        return a.height != b.height ? a.height > b.height : a.width > b.width;
    });

    PackResult result;
    result.sprites.resize(sizes.size());
    const auto candidates = Candidates(options.maxSize);
    while (!pending.empty()) {
        // Starts from the largest page, perhaps only partly filling it, and replaces that with the
        // first candidate that holds everything left.
        PixelSize pageSize = candidates.back();
        auto placed = Shelve(pending, pageSize.width, pageSize.height, options.padding);
        for (const auto& candidate : candidates) {
            auto trial = Shelve(pending, candidate.width, candidate.height, options.padding);
            if (std::all_of(trial.begin(), trial.end(), [](const auto& p) { return p.has_value(); })) {
                pageSize = candidate;
                placed = std::move(trial);
                break;
            }
        }
        const int page = static_cast<int>(result.pages.size());
        result.pages.push_back(pageSize);
        std::vector<Cell> left;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (!placed[i]) {
                left.push_back(pending[i]);
                continue;
            }
            result.sprites[pending[i].index] = {page, placed[i]->first + options.extrude,
                                                placed[i]->second + options.extrude};
        }
        // The leftovers were gathered in order, so they are still sorted.
        pending = std::move(left);
    }
    return result;
}

void BlitExtruded(Image& page, const Image& sprite, int x, int y, int extrude) {
    // Clamping to a range that ends at -1 would be undefined, so empty pictures leave early.
    if (sprite.width == 0 || sprite.height == 0) {
        return;
    }
    for (int dy = -extrude; dy < sprite.height + extrude; ++dy) {
        const int sy = std::clamp(dy, 0, sprite.height - 1);
        for (int dx = -extrude; dx < sprite.width + extrude; ++dx) {
            // With width 10 and extrude 2, dx runs from -2 to 11; -2 and -1 read column 0, and 10
            // and 11 read column 9.
            const int sx = std::clamp(dx, 0, sprite.width - 1);
            page.Set(x + dx, y + dy, sprite.At(sx, sy));
        }
    }
}

} // namespace tools
