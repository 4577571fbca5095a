// A sprite atlas: one PNG and a JSON sheet naming rectangles of it. The content build writes sheets;
// the game reads them. The sheet is exactly this (member order as shown; every number may be an
// integer or a float):
//
//   {"texture": "file.png",
//    "sprites": [{"name": "rose", "x": 0, "y": 0, "w": 64, "h": 48,
//                 "pivotX": 0.5, "pivotY": 0.5, "border": [l, b, r, t]}, ...]}
//
//   texture   the PNG's file name, relative to the sheet's folder
//   name      unique within the sheet
//   x, y      the rectangle's top-left corner in pixels, y measured from the TOP of the PNG
//   w, h      its size in pixels (positive)
//   pivotX/Y  optional (0.5): the pivot, normalized within the rectangle from its BOTTOM-left
//   border    optional ([0, 0, 0, 0]): nine-slice insets in pixels, left, bottom, right, top
//
// Loading converts rectangles to the engine's y-up texture space. A broken sheet is a
// `runtime::FormatException` naming the sheet, the sprite and the field.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasSheetEntry {
    std::string name;
    float x = 0, y = 0, w = 0, h = 0; ///< y from the top of the PNG
    float pivotX = 0.5f, pivotY = 0.5f;
    std::array<float, 4> border{}; ///< left, bottom, right, top

    bool operator==(const AtlasSheetEntry&) const = default;
};

struct AtlasSheet {
    std::string texture;
    std::vector<AtlasSheetEntry> sprites;

    bool operator==(const AtlasSheet&) const = default;
};

/// Reads a sheet; `sheetName` (usually its path) appears in error messages.
AtlasSheet ParseAtlasSheet(std::string_view json, std::string_view sheetName);
/// Writes a sheet in the form above, indented, optional members always present.
std::string WriteAtlasSheet(const AtlasSheet& sheet);

class Atlas {
public:
    /// Builds sprites over `texture`; a rectangle that leaves the texture is a `FormatException`.
    Atlas(const AtlasSheet& sheet, std::shared_ptr<Texture> texture, std::string sheetName,
          float pixelsPerUnit = 1);
    /// Reads the sheet at `sheetPath` and the PNG it names beside it (needs a GL context).
    static Atlas LoadFile(const std::string& sheetPath, const TextureOptions& options = {},
                          float pixelsPerUnit = 1);

    /// The sprite of that name, or null.
    const Sprite* Find(std::string_view name) const;
    /// The sprite of that name; `runtime::KeyNotFoundException` naming the atlas and the sprite.
    const Sprite& Get(std::string_view name) const;
    /// Every sprite, in the sheet's order.
    std::span<const Sprite> Sprites() const { return _sprites; }
    const std::shared_ptr<engine::Texture>& Texture() const { return _texture; }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::shared_ptr<engine::Texture> _texture;
    std::vector<Sprite> _sprites;
    std::map<std::string, std::size_t, std::less<>> _byName;
};

} // namespace engine
