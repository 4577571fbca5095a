// The sheet that describes one atlas page:
//   {"texture": "items.png", "sprites": [{"name": "coin", "x": 2, "y": 2, "w": 48, "h": 48,
//     "pivotX": 0.5, "pivotY": 0.0, "border": [0, 0, 0, 0]}]}
// x and y are the top-left of the sprite's pixels, counted from the top of the picture; the pivot is
// 0..1 from the sprite's bottom-left; the border is the nine-slice insets in pixels, left, bottom, right,
// top.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct SheetSprite {
    std::string name;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    std::array<int, 4> border{};

    friend bool operator==(const SheetSprite&, const SheetSprite&) = default;
};

struct SpriteSheet {
    std::string texture;
    std::vector<SheetSprite> sprites;

    friend bool operator==(const SpriteSheet&, const SpriteSheet&) = default;
};

/// Indented JSON text of the sheet.
std::string WriteSheet(const SpriteSheet& sheet);
/// The sheet read back; `FormatException` (or `JsonException`) for text that is not one.
SpriteSheet ReadSheet(std::string_view json);

} // namespace tools
