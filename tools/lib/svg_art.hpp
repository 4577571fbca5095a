// One SVG drawing as the content build sees it: its size in user units, the sprite settings written on
// its root element, colour variants made by swapping fill colours, and rasterising.
//
// Root attributes read from `<svg ...>`:
//   data-pivot="x y"          the pivot, 0..1 from the bottom-left corner (default "0.5 0.5")
//   data-border="l b r t"     nine-slice insets in user units (default "0 0 0 0")
// The drawing's size is its viewBox when it has one, else its width and height in pixels.
#pragma once

#include "lib/image.hpp"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace tools {

struct SvgSettings {
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    std::array<float, 4> border{}; ///< left, bottom, right, top in user units
};

/// The root element's sprite settings; `FormatException` naming `sourceName` for malformed values.
SvgSettings ReadSvgSettings(std::string_view svg, std::string_view sourceName);

/// Upper-case "#RRGGBB" to upper-case "#RRGGBB".
using ColourMap = std::map<std::string, std::string>;

/// Normalises a "#RRGGBB" colour to upper case; `FormatException` for anything else.
std::string NormaliseColour(std::string_view colour);

/// The drawing with every "#RRGGBB" colour found in `replace` swapped (case-insensitively). A colour of
/// the map that the drawing never uses is a `FormatException`: it is nearly always a typing mistake.
std::string ApplyColourVariant(std::string_view svg, const ColourMap& replace, std::string_view sourceName);

/// Renders the drawing at `scale` pixels per user unit into a picture of the rounded-up size.
/// `FormatException` naming `sourceName` when the SVG cannot be read or has no size.
Image RasteriseSvg(std::string_view svg, double scale, std::string_view sourceName);

} // namespace tools
