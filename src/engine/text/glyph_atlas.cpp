/*
 * Packs glyph images into pages by filling horizontal shelves from left to right. `Get` looks up
 * its key, renders on a miss, asks `Allocate` for room on the newest page, turns to `AddPage` if
 * there is none, and copies the pixels in with `Blit`, which also widens the dirty rectangle.
 * `_pages` and `_states` are parallel: one index serves both, so they must grow and be cleared
 * together.
 */
#include "engine/text/glyph_atlas.hpp"

#include "engine/text/font_face.hpp"
#include "runtime/errors.hpp"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int SolidSize = 4;

// A clean page has the rectangle {0, 0, 0, 0}; without the empty test it would stretch the result
// to the page's corner. For example {10, 10, 5, 5} with {20, 12, 4, 6} gives {10, 10, 14, 8}.
RectInt Union(const RectInt& a, const RectInt& b) {
    if (a.width == 0 || a.height == 0)
        return b;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int padding)
    : _pageSize(pageSize)
    , _padding(padding) {
    if (pageSize < 16)
        throw runtime::ArgumentOutOfRangeException("pageSize", "An atlas page needs at least 16 pixels");
    if (padding < 0)
        throw runtime::ArgumentOutOfRangeException("padding", "Padding cannot be negative");
}

const AtlasPage& GlyphAtlas::Page(std::size_t index) const {
    if (index >= _pages.size())
        throw runtime::ArgumentOutOfRangeException("index", "No atlas page " + std::to_string(index));
    return _pages[index];
}

AtlasPage& GlyphAtlas::Page(std::size_t index) {
    return const_cast<AtlasPage&>(std::as_const(*this).Page(index));
}

bool GlyphAtlas::AnyDirty() const {
    return std::any_of(_pages.begin(), _pages.end(), [](const AtlasPage& p) { return p.dirty; });
}

void GlyphAtlas::MarkAllClean() {
    for (auto& page : _pages)
        page.MarkClean();
}

void GlyphAtlas::Clear() {
    _pages.clear();
    _states.clear();
    _glyphs.clear();
}

Vector2 GlyphAtlas::SolidUv(std::size_t page) {
    if (_pages.empty())
        AddPage(0, 0);
    const auto& p = Page(page);
    // With padding 1 the block covers pixels 1 to 4, so its centre is 1 + 2 = 3, which is 3/1024
    // on a page of 1024.
    const float c = _padding + SolidSize * 0.5f;
    return {c / static_cast<float>(p.width), c / static_cast<float>(p.height)};
}

std::size_t GlyphAtlas::AddPage(int minWidth, int minHeight) {
    AtlasPage page;
    page.width = std::max(_pageSize, minWidth + 2 * _padding);
    page.height = std::max(_pageSize, minHeight + 2 * _padding);
    page.pixels.assign(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height), 0);
    page.dirty = true;
    page.dirtyRect = {0, 0, page.width, page.height};
    _pages.push_back(std::move(page));
    // Has to precede `Allocate`, which indexes both vectors.
    _states.emplace_back();
    const std::size_t index = _pages.size() - 1;
    // The solid block sits at the start of the first shelf.
    if (const auto solid = Allocate(index, SolidSize, SolidSize))
        Blit(index, *solid, std::vector<std::uint8_t>(SolidSize * SolidSize, 255));
    return index;
}

std::optional<RectInt> GlyphAtlas::Allocate(std::size_t pageIndex, int width, int height) {
    auto& page = _pages[pageIndex];
    auto& state = _states[pageIndex];
    // Padding is added to the right and below; the left and top margins come from where a shelf
    // starts. With padding 1 the solid block opens a shelf at y = 1 of height 5 and moves `nextY`
    // to 5, and a glyph 12 high then opens one at y = 6 of height 13.
    const int w = width + _padding, h = height + _padding;
    // The shelf that wastes least height among those with room; else a new shelf below the others.
    Shelf* best = nullptr;
    for (auto& shelf : state.shelves)
        if (shelf.height >= h && shelf.x + w <= page.width && (!best || shelf.height < best->height))
            best = &shelf;
    if (best && best->height > h * 2)
        best = nullptr; // keep tall shelves for tall glyphs unless nothing else fits
    if (!best) {
        if (state.nextY + h + _padding <= page.height && _padding + w <= page.width) {
            state.shelves.push_back({state.nextY + _padding, h, _padding});
            state.nextY += h;
            best = &state.shelves.back();
        } else {
            // No room for a new shelf, so the height limit is dropped: a glyph with h = 10 that
            // passed over a shelf of height 25 may now take it.
            for (auto& shelf : state.shelves)
                if (shelf.height >= h && shelf.x + w <= page.width && (!best || shelf.height < best->height))
                    best = &shelf;
            if (!best)
                return std::nullopt;
        }
    }
    RectInt at{best->x, best->y, width, height};
    best->x += w;
    return at;
}

// `pixels` holds rows of `at.width` bytes without gaps, while the page's rows are `page.width`
// apart. Nothing is bounds-checked here, so `at` must come from `Allocate` for the same page.
void GlyphAtlas::Blit(std::size_t pageIndex, const RectInt& at, const std::vector<std::uint8_t>& pixels) {
    auto& page = _pages[pageIndex];
    for (int y = 0; y < at.height; ++y)
        std::copy_n(pixels.data() + static_cast<std::size_t>(y) * at.width, at.width,
                    page.pixels.data() + static_cast<std::size_t>(at.y + y) * page.width + at.x);
    page.dirty = true;
    page.dirtyRect = Union(page.dirtyRect, at);
    ++page.version;
}

const AtlasGlyph& GlyphAtlas::Get(FontFace& face, unsigned glyph, int pixelSize, float outline) {
    // The outline is keyed in 1/64 pixel steps, so 1.5 becomes 96 and negative values count as 0.
    // Widths that round to the same step share the image rendered first.
    const Key key{&face, glyph, pixelSize, static_cast<int>(std::lround(std::max(outline, 0.0f) * 64.0f))};
    if (auto found = _glyphs.find(key); found != _glyphs.end())
        return found->second;

    const GlyphBitmap bitmap = face.Rasterize(glyph, pixelSize, outline);
    AtlasGlyph entry;
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    // Blank glyphs take no room but are still cached, so they are not rendered again.
    if (bitmap.width > 0 && bitmap.height > 0) {
        std::optional<RectInt> at;
        std::size_t page = 0;
        if (!_pages.empty()) {
            page = _pages.size() - 1;
            at = Allocate(page, bitmap.width, bitmap.height);
        }
        if (!at) {
            page = AddPage(bitmap.width, bitmap.height);
            at = Allocate(page, bitmap.width, bitmap.height);
        }
        Blit(page, *at, bitmap.pixels);
        entry.page = static_cast<int>(page);
        entry.pixels = *at;
        // Taken after `AddPage`, whose push_back can move the pages.
        const auto& p = _pages[page];
        entry.uvTopLeft = {static_cast<float>(at->x) / p.width, static_cast<float>(at->y) / p.height};
        entry.uvBottomRight = {static_cast<float>(at->x + at->width) / p.width,
                               static_cast<float>(at->y + at->height) / p.height};
    }
    return _glyphs.emplace(key, entry).first->second;
}

} // namespace engine
