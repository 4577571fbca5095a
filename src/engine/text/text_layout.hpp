// The settings of a laid-out label and what the layout gives back: lines, per-character placement and
// the quads to draw. Coordinates are the label's, y up, in the same units as the rectangle and sizes.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {

enum class HorizontalAlignment : std::uint8_t { Left, Center, Right };
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

/// The nine anchors of a text block in its rectangle.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
constexpr HorizontalAlignment HorizontalOf(TextAnchor anchor) {
    return static_cast<HorizontalAlignment>(static_cast<int>(anchor) % 3);
}
constexpr VerticalAlignment VerticalOf(TextAnchor anchor) {
    return static_cast<VerticalAlignment>(static_cast<int>(anchor) / 3);
}
constexpr TextAnchor AnchorOf(HorizontalAlignment h, VerticalAlignment v) {
    return static_cast<TextAnchor>(static_cast<int>(v) * 3 + static_cast<int>(h));
}

/// What happens to text that does not fit: drawn past the rectangle, or lines (and, without wrapping,
/// characters) that leave it are hidden.
enum class TextOverflow : std::uint8_t { Overflow, Truncate };

struct TextSettings {
    float fontSize = 36;
    /// Shrink to fit: the largest size in [minSize, maxSize] at which the text fits the rectangle
    /// without breaking a word; `minSize` (with the overflow rule) when none does.
    bool autoSize = false;
    float minSize = 18;
    float maxSize = 72;
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wordWrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    /// Distance between baselines as a multiple of the font's line height.
    float lineSpacing = 1;
    bool richText = true;
    /// Every letter in the bold face, as if the whole text were inside <b>.
    bool bold = false;
    Color color = Color::White();
    /// Outline thickness in label units; 0 for none. The text keeps this far inside the rectangle.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    /// Characters drawn, counted in letters (sprites and spaces count, tags do not); the layout itself
    /// does not change with it.
    std::size_t maxVisibleCharacters = std::numeric_limits<std::size_t>::max();
    /// Atlas pixels per label unit (the canvas scale), so glyphs stay sharp on dense screens.
    float rasterScale = 1;
};

/// One quad to draw. `page` is the atlas page to bind, or -1 for an inline sprite whose picture the
/// caller finds by `sprite`. Corners: bottom-left takes (uvTopLeft.x, uvBottomRight.y), top-right takes
/// (uvBottomRight.x, uvTopLeft.y).
struct TextQuad {
    Rect position;
    Vector2 uvTopLeft;
    Vector2 uvBottomRight;
    int page = 0;
    Color32 color;
    std::string sprite;
    std::uint32_t character = 0; ///< index into `TextLayout::characters`
};

struct CharacterInfo {
    char32_t codePoint = 0;
    std::string sprite;       ///< the inline sprite's name, empty for letters
    std::uint32_t source = 0; ///< index in code points into the source text, tags included
    std::uint32_t byteOffset = 0;
    std::uint32_t line = 0;
    /// Drawn: a glyph or sprite inside the visible count and not truncated. Spaces are never visible.
    bool visible = false;
    float size = 0;     ///< font size of this character
    Vector2 origin;     ///< pen position on the baseline
    float advance = 0;  ///< pen movement, kerning with the next character included
    float baseline = 0; ///< y of the baseline
    float ascender = 0; ///< y of the top of the line at this character's size
    float descender = 0;
    Vector2 bottomLeft; ///< the glyph's drawn box (the advance box for blanks)
    Vector2 topRight;
    Color color;
    int quad = -1;        ///< index of the fill quad in `TextLayout::quads`, or -1
    int outlineQuad = -1; ///< index of the outline quad, or -1
};

struct LineInfo {
    std::uint32_t firstCharacter = 0;
    /// Characters of the line, the line feed or the space where it wrapped included.
    std::uint32_t characterCount = 0;
    std::uint32_t firstSource = 0; ///< code-point index in the source text of the first character
    float width = 0;               ///< without trailing blanks
    float x = 0;                   ///< left edge after alignment
    float baseline = 0;
    float ascender = 0;  ///< y of the line's top
    float descender = 0; ///< y of the line's bottom
    bool visible = true; ///< false for a line cut by truncation
};

struct TextLayout {
    std::vector<CharacterInfo> characters;
    std::vector<LineInfo> lines;
    /// Draw order: every outline quad, then letters and sprites, then strike-through bars.
    std::vector<TextQuad> quads;
    float fontSize = 0; ///< the size used (the shrink-to-fit result when auto-sizing)
    Vector2 size;       ///< widest line and block height
    Rect bounds;        ///< the block as placed in the rectangle
    /// The text fits the rectangle at `fontSize` with no word broken inside.
    bool fits = true;
    std::size_t visibleCharacterCount = 0;
};

} // namespace engine
