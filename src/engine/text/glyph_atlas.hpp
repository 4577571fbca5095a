// Rasterised glyphs packed into 8-bit coverage pages. A glyph is rendered the first time it is asked
// for at a (face, pixel size, outline) and kept; when a page is full another page is opened, so the
// pixels and texture coordinates of a glyph never change once given out. Each page keeps a dirty
// rectangle of what changed since the renderer last uploaded it.
//
// Page images are stored top row first; v = 0 is the top row. Every page starts with a small solid
// block (coverage 255) for lines such as strike-through.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace engine {

class FontFace;

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; ///< width x height coverage, top row first
    bool dirty = false;
    RectInt dirtyRect; ///< pixels changed since `MarkClean`, top-left origin
    /// Bumped at every change, for a renderer that tracks what it uploaded.
    std::uint32_t version = 0;

    void MarkClean() {
        dirty = false;
        dirtyRect = {};
    }
};

/// Where a glyph sits in the atlas and how to place it: `left` and `top` in raster pixels from the pen
/// on the baseline to the image's left and top edges (top upward).
struct AtlasGlyph {
    int page = 0;
    RectInt pixels; ///< in the page, top-left origin; empty for blank glyphs such as spaces
    int left = 0;
    int top = 0;
    Vector2 uvTopLeft;
    Vector2 uvBottomRight;
};

class GlyphAtlas {
public:
    /// Pages of `pageSize` square pixels (a glyph bigger than that gets a page of its own size).
    explicit GlyphAtlas(int pageSize = 1024, int padding = 1);

    /// The glyph, rendered and packed on first use (a FreeType render and maybe a new page); a map
    /// lookup afterwards. The reference stays valid until `Clear`.
    const AtlasGlyph& Get(FontFace& face, unsigned glyph, int pixelSize, float outline = 0);

    std::size_t PageCount() const { return _pages.size(); }
    const AtlasPage& Page(std::size_t index) const;
    AtlasPage& Page(std::size_t index);
    std::size_t GlyphCount() const { return _glyphs.size(); }
    bool AnyDirty() const;
    void MarkAllClean();

    /// The centre of page `page`'s solid block, for untextured quads drawn with that page bound.
    Vector2 SolidUv(std::size_t page = 0);

    /// Drops every glyph and page.
    void Clear();

private:
    struct Shelf {
        int y, height, x;
    };
    struct PageState {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    using Key = std::tuple<const FontFace*, unsigned, int, int>;

    std::optional<RectInt> Allocate(std::size_t page, int width, int height);
    std::size_t AddPage(int minWidth, int minHeight);
    void Blit(std::size_t page, const RectInt& at, const std::vector<std::uint8_t>& pixels);

    int _pageSize;
    int _padding;
    std::vector<AtlasPage> _pages;
    std::vector<PageState> _states;
    std::map<Key, AtlasGlyph> _glyphs;
};

} // namespace engine
