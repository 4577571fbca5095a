// Triangles for an interface image: a sprite laid over a rectangle, simple, nine-sliced, tiled or
// partly filled. Pure functions: they append to a `MeshBuffer` (no allocation once it has grown) and
// touch no GPU state. Rectangles are in the caller's units; a sprite's pixels become units through its
// `pixelsPerUnit` times `pixelsPerUnitMultiplier`. A null sprite draws the rectangle in plain colour.
//
// Fill origins:
//   Horizontal   0 left, 1 right            Vertical   0 bottom, 1 top
//   Radial90     the corner: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
//   Radial180    the edge:   0 bottom, 1 left, 2 top, 3 right
//   Radial360    the edge the sweep starts towards, from the centre: 0 bottom, 1 right, 2 top, 3 left
// A radial fill sweeps `fillAmount` of its full angle from the origin's side, clockwise or not, and is a
// fan of triangles around the pivot (corner, edge middle or centre).
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/vertex.hpp"

#include <cstdint>

namespace engine {

struct Sprite;

enum class ImageType : std::uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct ImageMeshOptions {
    ImageType type = ImageType::Simple;
    Color32 color{255, 255, 255, 255};
    bool fillCenter = true; ///< sliced and tiled: draw the middle part
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1; ///< 0..1
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;
};

/// Tiles along one axis are capped at this many; beyond it they stretch to fit.
inline constexpr int MaxTilesPerAxis = 256;

/// Appends the image's triangles. Sliced and tiled images keep the borders at their size in units,
/// shrinking both sides alike when the rectangle is narrower than the two borders together; a sliced
/// image without borders is simple. Nothing is added for an empty rectangle or a fill of 0.
void BuildImageMesh(const Sprite* sprite, const Rect& rect, const ImageMeshOptions& options, MeshBuffer& out);

} // namespace engine
