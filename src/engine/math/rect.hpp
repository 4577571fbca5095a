// An axis-aligned rectangle: x and y are the minimum corner (bottom-left with y up).
#pragma once

#include "engine/math/vector.hpp"

#include <algorithm>

namespace engine {

// Rectangle stored as a corner plus a size, so the maximum edges are computed on demand. The tests
// below assume width and height are not negative.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h)
        : x(x_)
        , y(y_)
        , width(w)
        , height(h) {}
    // The corners are not sorted: a max left of min gives a negative width, and `Contains` is then
    // false everywhere.
    static constexpr Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open: {0, 0, 2, 1} holds x = 0 but not x = 2, so rectangles sharing an edge never both
    // claim a point on it.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Strict comparisons, so rectangles that merely touch do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    /// The overlap of both rectangles; zero-sized when they do not overlap.
    constexpr Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        // Each axis is clamped separately: {0, 0, 1, 1} with {3, 0, 1, 1} gives {3, 0, 0, 1}.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

} // namespace engine
