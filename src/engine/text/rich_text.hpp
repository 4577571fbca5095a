// Rich-text markup of labels, read into a flat list of styled characters. Tags:
//   <size=N> (N at the label's nominal size; scales with it), <size=N%>, </size>
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, </color>
//   <b>, </b>            (bold, drawn with the bold face when the font set has one)
//   <s>, </s>            (struck through)
//   <sprite name=x>, <sprite name="x">   (an inline picture the size of the line)
// Tag names are case-insensitive. Anything else between angle brackets, and a tag with a value it cannot
// read, is shown as written. A closer without its opener is dropped.
#pragma once

#include "engine/math/color.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One shown character (or inline sprite) with its style. `source` is its index in code points and
/// `byteOffset` its first byte in the text it came from.
struct RichCharacter {
    char32_t codePoint = 0;
    float scale = 1; ///< size relative to the label's nominal size
    std::optional<Color> color;
    bool bold = false;
    bool strike = false;
    std::uint32_t sprite = NoSprite; ///< index into `RichText::sprites`, or NoSprite
    std::uint32_t source = 0;
    std::uint32_t byteOffset = 0;

    static constexpr std::uint32_t NoSprite = 0xFFFFFFFFu;
    static constexpr char32_t SpriteCodePoint = 0xFFFC;
    bool IsSprite() const { return sprite != NoSprite; }
};

struct RichText {
    std::vector<RichCharacter> characters;
    std::vector<std::string> sprites;
};

/// Splits `text` into characters. With `markup` false every character is literal. `nominalSize` is the
/// size that absolute <size=N> values are relative to. O(n).
RichText ParseRichText(std::string_view text, float nominalSize, bool markup = true);

/// A colour by name: black, blue, green, grey, lightblue, orange, purple, red, white, yellow.
std::optional<Color> NamedColor(std::string_view name);

} // namespace engine
