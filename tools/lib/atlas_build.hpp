// An atlas description and the pages built from it.
//
// Description (`<name>.atlas.json`, sources relative to its folder):
//   {
//     "scales": [1, 2],                        pixels per SVG user unit; default [1]
//     "maxSize": 2048, "padding": 2, "extrude": 2,   optional, these are the defaults
//     "sprites": [
//       "coin.svg",                            a sprite named after the file ("coin")
//       {"source": "bow.svg", "name": "ribbon"},
//       {"source": "flower.svg",               one sprite per variant: "flower_red", "flower_blue"
//        "variants": {"red": {"#FF0000": "#E84A5F"}, "blue": {"#FF0000": "#4A7BE8"}}}
//     ]
//   }
// Pages of the first scale are named `<name>`, those of later scales `<name>@2x` (the scale written
// shortest), and a second page of either gets `_1`, a third `_2`.
#pragma once

#include "lib/atlas_packing.hpp"
#include "lib/image.hpp"
#include "lib/sprite_sheet.hpp"
#include "lib/svg_art.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct SpriteSource {
    std::string name;
    std::filesystem::path file;
    ColourMap colours; ///< empty: the drawing as it is
};

struct AtlasDescription {
    std::string name;
    std::vector<double> scales{1.0};
    PackOptions packing;
    std::vector<SpriteSource> sprites;

    /// Every drawing it reads, each once, in first-use order.
    std::vector<std::filesystem::path> Inputs() const;
};

/// Reads a description. `FormatException` naming the file and the field for any mistake, including two
/// sprites of the same name.
AtlasDescription ParseAtlasDescription(std::string_view json, const std::filesystem::path& file);

/// The file stem of a page: the atlas name, the scale's suffix and the page's number.
std::string PageStem(const AtlasDescription& atlas, std::size_t scaleIndex, int page);

struct AtlasPage {
    std::string stem;
    Image image;
    SpriteSheet sheet; ///< sprites in description order; texture `<stem>.png`
};

/// Rasterises and packs every sprite at one of the description's scales.
std::vector<AtlasPage> BuildAtlas(const AtlasDescription& atlas, std::size_t scaleIndex);

} // namespace tools
