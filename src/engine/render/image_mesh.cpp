/*
 * Turns a sprite and a rectangle into triangles appended to the caller's buffer. The rectangular
 * styles share one form: a list of segments along x and another along y, each pairing positions
 * with texture coordinates, and a quad for each kept pair. Slice builds those lists for sliced and
 * tiled images, while plain images and straight fills use one segment per axis. Radial fills
 * instead cast rays from a pivot to the rectangle's outline and join the hits into a fan.
 * BuildImageMesh picks the path after replacing types the sprite cannot support.
 */
#include "engine/render/image_mesh.hpp"

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// One run of an axis: positions p0..p1 show texture coordinates t0..t1.
struct Segment {
    float p0, p1, t0, t1;
    bool center;
};
using Segments = std::array<Segment, MaxTilesPerAxis + 2>;

// The sprite's geometry along one axis, in pixels and texture coordinates.
struct Axis {
    float start, length;      // rect position and size in units
    float uv0, uv1;           // the sprite's coordinates
    float borderLo, borderHi; // border pixels
    float pixels;             // the sprite's size in pixels
    float unitsPerPixel;
};

// Writes the low border, the middle and the high border in that order, leaving out parts without
// length, and returns how many entries are valid. `out` has room for both borders plus the capped
// number of tiles.
int Slice(const Axis& a, bool tiled, Segments& out) {
    float lo = a.borderLo * a.unitsPerPixel;
    float hi = a.borderHi * a.unitsPerPixel;
    // Borders of 10 and 30 units in a length of 20 give k = 0.5, so they become 5 and 15 and the
    // middle has no length left. The texture coordinates below still use the full border pixels,
    // so border artwork is squeezed, not cropped.
    if (lo + hi > a.length && lo + hi > 0) {
        float k = a.length / (lo + hi);
        lo *= k;
        hi *= k;
    }
    // Texture coordinates per sprite pixel. For 64 pixels over 0.25..0.5, a low border of 16
    // pixels ends at 0.25 + 16 * 0.25 / 64 = 0.3125.
    float perPixel = a.pixels > 0 ? (a.uv1 - a.uv0) / a.pixels : 0;
    float tLo = a.uv0 + a.borderLo * perPixel;
    float tHi = a.uv1 - a.borderHi * perPixel;
    float p0 = a.start, p1 = a.start + a.length;
    int n = 0;
    if (lo > 0)
        out[n++] = {p0, p0 + lo, a.uv0, tLo, false};
    float c0 = p0 + lo, c1 = p1 - hi;
    if (c1 > c0) {
        float tile = (a.pixels - a.borderLo - a.borderHi) * a.unitsPerPixel;
        // A tile without size, as when the borders use up the sprite or unitsPerPixel is 0, would
        // divide by zero below, so the middle is stretched as one piece.
        if (!tiled || tile <= 0) {
            out[n++] = {c0, c1, tLo, tHi, true};
        } else {
            // A middle of 100 with tiles of 40 gives exact = 2.5 and count = 3: two whole tiles,
            // then one of 20 that shows half the texture. The small subtraction stops rounding
            // noise above a whole number from adding a sliver tile.
            float exact = (c1 - c0) / tile;
            int count =
                static_cast<int>(std::min(std::ceil(exact - 1e-4f), static_cast<float>(MaxTilesPerAxis)));
            if (exact > MaxTilesPerAxis)
                tile = (c1 - c0) / MaxTilesPerAxis;
            for (int k = 0; k < std::max(count, 1); ++k) {
                float p = c0 + static_cast<float>(k) * tile;
                // The last tile ends on c1 itself, so accumulated rounding leaves no gap before
                // the high border.
                float end = k == count - 1 ? c1 : std::min(p + tile, c1);
                out[n++] = {p, end, tLo, tLo + (tHi - tLo) * std::min(1.0f, (end - p) / tile), true};
            }
        }
    }
    if (hi > 0)
        out[n++] = {p1 - hi, p1, tHi, a.uv1, false};
    return n;
}

Vertex MakeVertex(float x, float y, float u, float v, std::uint32_t color) {
    return {{x, y}, {u, v}, color};
}

// Crosses the two lists: three segments on each axis make nine quads, or eight when the cell that
// is centre on both axes is left out. Edge cells are centre on one axis at most, so they stay.
void AddGrid(const Segments& xs, int nx, const Segments& ys, int ny, bool fillCenter, std::uint32_t color,
             MeshBuffer& out) {
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const Segment& sx = xs[i];
            const Segment& sy = ys[j];
            if (!fillCenter && sx.center && sy.center)
                continue;
            out.AddQuad(
                MakeVertex(sx.p0, sy.p0, sx.t0, sy.t0, color), MakeVertex(sx.p0, sy.p1, sx.t0, sy.t1, color),
                MakeVertex(sx.p1, sy.p1, sx.t1, sy.t1, color), MakeVertex(sx.p1, sy.p0, sx.t1, sy.t0, color));
        }
}

// Where a ray from `pivot` inside (or on the edge of) `r` leaves it.
Vector2 RayExit(const Rect& r, Vector2 pivot, float degrees) {
    double a = degrees * std::numbers::pi / 180.0;
    double dx = std::cos(a), dy = std::sin(a);
    // The nearest side the ray heads towards decides the exit. From the middle of a 4 by 2
    // rectangle at 45 degrees, the right side is 2.83 away and the top 1.41, so the ray leaves
    // through the top.
    double t = 1e30;
    // Directions this close to an axis count as parallel to it. From the top-right corner at 180
    // degrees, rounding leaves a tiny positive dy, and dividing the zero distance to the top by it
    // would end the ray at the pivot.
    constexpr double eps = 1e-7;
    if (dx > eps)
        t = std::min(t, (r.x + r.width - pivot.x) / dx);
    if (dx < -eps)
        t = std::min(t, (r.x - pivot.x) / dx);
    if (dy > eps)
        t = std::min(t, (r.y + r.height - pivot.y) / dy);
    if (dy < -eps)
        t = std::min(t, (r.y - pivot.y) / dy);
    Vector2 p{static_cast<float>(pivot.x + dx * t), static_cast<float>(pivot.y + dy * t)};
    // Snap onto the rectangle so that rounding never leaves it.
    return {std::clamp(p.x, r.x, r.x + r.width), std::clamp(p.y, r.y, r.y + r.height)};
}

void AddRadial(const Rect& r, const Rect& uv, const ImageMeshOptions& o, std::uint32_t color,
               MeshBuffer& out) {
    int origin = o.fillOrigin & 3;
    Vector2 pivot;
    float low = 0, range = 360;
    switch (o.fillMethod) {
    case FillMethod::Radial90: {
        // Both tables are indexed by `origin`; each low angle opens the quarter turn that lies
        // inside the rectangle. The top-right corner, for example, covers 180..270 degrees.
        const Vector2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
        const float lows[4] = {0, -90, 180, 90};
        pivot = corners[origin];
        low = lows[origin];
        range = 90;
        break;
    }
    case FillMethod::Radial180: {
        Vector2 c = r.Center();
        const Vector2 edges[4] = {{c.x, r.y}, {r.x, c.y}, {c.x, r.y + r.height}, {r.x + r.width, c.y}};
        const float lows[4] = {0, -90, 180, 90};
        pivot = edges[origin];
        low = lows[origin];
        range = 180;
        break;
    }
    default: {
        const float starts[4] = {-90, 0, 90, 180};
        pivot = r.Center();
        low = starts[origin];
        range = 360;
        break;
    }
    }
    float sweep = std::clamp(o.fillAmount, 0.0f, 1.0f) * range;
    // Radial360 starts at its origin either way; the others start at the end of their range that a
    // sweep in the chosen direction begins from.
    float start = o.fillMethod == FillMethod::Radial360 || !o.fillClockwise ? low : low + range;
    float direction = o.fillClockwise ? -1.0f : 1.0f;

    // Angles are kept as distances travelled from `start`, so both directions sort ascending. Six
    // slots hold the two ends and up to four corners.
    std::array<float, 6> angles{};
    int n = 0;
    angles[n++] = 0;
    const Vector2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    for (Vector2 c : corners) {
        Vector2 d = c - pivot;
        // The pivot's own corner has no direction from the pivot.
        if (d.SqrLength() < 1e-12f)
            continue;
        float angle = static_cast<float>(std::atan2(d.y, d.x) * 180.0 / std::numbers::pi);
        float t = std::fmod((angle - start) * direction, 360.0f);
        if (t < 0)
            t += 360.0f;
        // Corners strictly inside the sweep become fan points, since a single triangle across one
        // would cut it off. A full clockwise turn from the bottom of a square meets them at 45,
        // 135, 225 and 315.
        if (t > 1e-4f && t < sweep - 1e-4f)
            angles[n++] = t;
    }
    angles[n++] = sweep;
    // The two ends are already in place, so just the corners between them are sorted.
    std::sort(angles.begin() + 1, angles.begin() + n - 1);

    auto toVertex = [&](Vector2 p) {
        float u = uv.x + (r.width != 0 ? (p.x - r.x) / r.width : 0) * uv.width;
        float v = uv.y + (r.height != 0 ? (p.y - r.y) / r.height : 0) * uv.height;
        return MakeVertex(p.x, p.y, u, v, color);
    };
    // Indices count from the buffer's present size, so the fan can follow geometry already in it.
    auto centre = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back(toVertex(pivot));
    for (int i = 0; i < n; ++i)
        out.vertices.push_back(toVertex(RayExit(r, pivot, start + direction * angles[i])));
    for (int i = 0; i + 1 < n; ++i) {
        out.indices.push_back(centre);
        out.indices.push_back(centre + 1 + i);
        out.indices.push_back(centre + 2 + i);
    }
}

void AddFilled(const Rect& r, const Rect& uv, const ImageMeshOptions& o, std::uint32_t color,
               MeshBuffer& out) {
    float amount = std::clamp(o.fillAmount, 0.0f, 1.0f);
    if (amount <= 0)
        return;
    if (o.fillMethod == FillMethod::Horizontal || o.fillMethod == FillMethod::Vertical) {
        Rect part = r, partUv = uv;
        bool fromFar = (o.fillOrigin & 1) == 1;
        if (o.fillMethod == FillMethod::Horizontal) {
            part.width = r.width * amount;
            partUv.width = uv.width * amount;
            // Position and texture move together, so the image is cropped. At amount 0.25 from the
            // right, a width of 200 leaves the last 50 units showing the last quarter of the
            // texture.
            if (fromFar) {
                part.x = r.x + r.width - part.width;
                partUv.x = uv.x + uv.width - partUv.width;
            }
        } else {
            part.height = r.height * amount;
            partUv.height = uv.height * amount;
            if (fromFar) {
                part.y = r.y + r.height - part.height;
                partUv.y = uv.y + uv.height - partUv.height;
            }
        }
        Segments xs, ys;
        xs[0] = {part.x, part.x + part.width, partUv.x, partUv.x + partUv.width, true};
        ys[0] = {part.y, part.y + part.height, partUv.y, partUv.y + partUv.height, true};
        AddGrid(xs, 1, ys, 1, true, color, out);
        return;
    }
    AddRadial(r, uv, o, color, out);
}

} // namespace

void BuildImageMesh(const Sprite* sprite, const Rect& rect, const ImageMeshOptions& options,
                    MeshBuffer& out) {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    std::uint32_t color = options.color.Packed();
    Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    ImageType type = options.type;
    if (type == ImageType::Sliced && (!sprite || !sprite->HasBorder()))
        type = ImageType::Simple;
    // The tiled path reads the sprite's border and size, so it cannot run with a null sprite.
    if (type == ImageType::Tiled && !sprite)
        type = ImageType::Simple;

    switch (type) {
    case ImageType::Filled:
        AddFilled(rect, uv, options, color, out);
        return;
    case ImageType::Sliced:
    case ImageType::Tiled: {
        float ppu = sprite->pixelsPerUnit * options.pixelsPerUnitMultiplier;
        // Without a positive density, borders and tiles get no size and Slice returns one
        // stretched segment.
        float unitsPerPixel = ppu > 0 ? 1 / ppu : 0;
        Axis ax{rect.x,           rect.width,         uv.x,         uv.x + uv.width, sprite->border.x,
                sprite->border.z, sprite->rect.width, unitsPerPixel};
        Axis ay{rect.y,           rect.height,         uv.y,         uv.y + uv.height, sprite->border.y,
                sprite->border.w, sprite->rect.height, unitsPerPixel};
        Segments xs, ys;
        bool tiled = type == ImageType::Tiled;
        int nx = Slice(ax, tiled, xs);
        int ny = Slice(ay, tiled, ys);
        AddGrid(xs, nx, ys, ny, options.fillCenter, color, out);
        return;
    }
    case ImageType::Simple: {
        Segments xs, ys;
        xs[0] = {rect.x, rect.x + rect.width, uv.x, uv.x + uv.width, true};
        ys[0] = {rect.y, rect.y + rect.height, uv.y, uv.y + uv.height, true};
        AddGrid(xs, 1, ys, 1, true, color, out);
        return;
    }
    }
}

} // namespace engine
