// One typeface file opened through FreeType. Metrics, advances and kerning are in em units (multiply by
// the size in pixels); they do not depend on any raster size, so measuring text never rasterises.
// Kerning comes from the legacy table or from the pair-adjustment lookups of the positioning table.
// Not thread-safe: rasterising changes the face's current size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Vertical metrics in em units; `descender` is positive below the baseline and `lineHeight` is the
/// distance between baselines the face recommends (at least ascender + descender).
struct FontMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

/// A rasterised glyph: an 8-bit coverage image, rows top to bottom. `left` is the distance from the pen
/// to the image's left edge and `top` from the baseline up to its top edge, in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

class FontFace {
public:
    /// Opens a font file; an `ArgumentException` naming the file when it is missing or unreadable.
    static std::unique_ptr<FontFace> Load(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& Path() const;
    const std::string& FamilyName() const;
    const std::string& StyleName() const;
    bool IsBold() const;

    /// The glyph for a code point; 0 (the missing-glyph box) when the face lacks it.
    unsigned GlyphIndex(char32_t codePoint) const;
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

    const FontMetrics& Metrics() const;
    /// Horizontal advance of a glyph. O(1).
    float Advance(unsigned glyph) const;
    /// Adjustment between two glyphs set side by side (negative pulls them together). Table searches
    /// the first time a pair is asked for, a hash lookup afterwards.
    float Kerning(unsigned left, unsigned right) const;

    /// Renders a glyph at `pixelSize`; with `outline` > 0 the shape grown by that many pixels instead
    /// (the outline drawn behind the fill). Costs a FreeType render.
    GlyphBitmap Rasterize(unsigned glyph, int pixelSize, float outline = 0);

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
