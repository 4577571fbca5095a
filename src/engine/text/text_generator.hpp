// Lays out UTF-8 text with rich-text markup in a rectangle: kerning, word wrap at spaces (a word longer
// than the line breaks between letters), line feeds, line spacing, nine anchors, shrink to fit,
// overflow or truncation, a visible-letter count and inline sprites. Measuring reads only font metrics;
// only `Generate` rasterises, and only the glyphs it draws at the size it settles on.
//
// Cost: O(n) per layout pass; shrink to fit runs about a dozen passes.
#pragma once

#include "engine/text/text_layout.hpp"

#include <limits>
#include <string_view>

namespace engine {

class FontSet;
class GlyphAtlas;

class TextGenerator {
public:
    /// The font set must outlive the generator.
    explicit TextGenerator(const FontSet& fonts);

    /// Lines, characters and the quads to draw; glyphs missing from the atlas are added to it.
    TextLayout Generate(std::string_view text, const Rect& rect, const TextSettings& settings,
                        GlyphAtlas& atlas) const;

    /// Lines and characters without quads; character boxes are advance boxes.
    TextLayout Layout(std::string_view text, const Rect& rect, const TextSettings& settings) const;

    /// The size the text needs at `settings.fontSize`: widest line and block height, wrapped at
    /// `wrapWidth` (not wrapped by default), outline included.
    Vector2 PreferredSize(std::string_view text, const TextSettings& settings,
                          float wrapWidth = std::numeric_limits<float>::infinity()) const;

private:
    TextLayout Build(std::string_view text, const Rect& rect, const TextSettings& settings,
                     GlyphAtlas* atlas) const;

    const FontSet& _fonts;
};

} // namespace engine
