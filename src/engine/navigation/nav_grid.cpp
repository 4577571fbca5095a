/*
 * Keeps one byte per cell in a row-by-row array and answers walkability, marking and sight
 * questions from it. World points are turned into cells by subtracting the origin and dividing by
 * the cell size, and shapes are tested against cell centres. The marking methods overwrite the
 * flags of the cells they cover, so when shapes overlap the last call wins. Queries read the flags
 * directly with nothing cached, so a change shows in the next query.
 */
#include "engine/navigation/nav_grid.hpp"

#include "runtime/errors.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

NavGrid::NavGrid(Vector2 origin, float cellSize, int width, int height)
    : _origin(origin)
    , _cellSize(cellSize)
    , _width(width)
    , _height(height) {
    // Written as a negated test so that NaN, which fails every ordered comparison, is rejected
    // too.
    if (!(cellSize > 0))
        throw runtime::ArgumentOutOfRangeException("cellSize");
    if (width <= 0 || height <= 0)
        throw runtime::ArgumentOutOfRangeException(width <= 0 ? "width" : "height");
    // Both factors are widened before multiplying, so a large grid does not overflow int.
    _walkable.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 1);
}

bool NavGrid::IsWalkable(Vector2Int cell) const {
    // The bounds test must come first: `Index` casts to an unsigned type, and a negative
    // coordinate would become a huge index.
    return InBounds(cell) && _walkable[Index(cell)] != 0;
}

void NavGrid::SetWalkable(Vector2Int cell, bool walkable) {
    if (!InBounds(cell))
        throw runtime::ArgumentOutOfRangeException("cell");
    _walkable[Index(cell)] = walkable ? 1 : 0;
}

void NavGrid::Fill(bool walkable) {
    std::fill(_walkable.begin(), _walkable.end(), std::uint8_t{walkable ? std::uint8_t{1} : std::uint8_t{0}});
}

void NavGrid::MarkRect(const Rect& area, bool walkable) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Vector2 c = CellCenter({x, y});
            // All four edges count, unlike `Rect::Contains`. With origin (0, 0) and cell size 1,
            // the area {0.5, 0.5, 1, 1} takes in centres 0.5 and 1.5 on both axes, so four cells
            // change.
            if (c.x >= area.x && c.x <= area.x + area.width && c.y >= area.y && c.y <= area.y + area.height)
                _walkable[Index({x, y})] = walkable ? 1 : 0;
        }
}

void NavGrid::MarkPolygon(std::span<const Vector2> polygon, bool walkable) {
    if (polygon.size() < 3)
        return;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Vector2 p = CellCenter({x, y});
            bool inside = false;
            // Even-odd rule: each edge crossed by a ray towards +x flips `inside`. j trails i and
            // starts at the last vertex, which closes the polygon.
            for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
                const Vector2 a = polygon[i], b = polygon[j];
                // The first test passes only if the edge's ends lie on different sides of p.y.
                // That skips horizontal edges, so the division never sees a zero height, and a
                // shared vertex is not counted twice.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            if (inside)
                _walkable[Index({x, y})] = walkable ? 1 : 0;
        }
}

// Floor, not a plain cast, which rounds towards zero: with origin 0 and size 1, x = -0.5 must give
// cell -1, not 0.
Vector2Int NavGrid::CellOf(Vector2 point) const {
    return {static_cast<int>(std::floor((point.x - _origin.x) / _cellSize)),
            static_cast<int>(std::floor((point.y - _origin.y) / _cellSize))};
}

Vector2 NavGrid::CellCenter(Vector2Int cell) const {
    return {_origin.x + (static_cast<float>(cell.x) + 0.5f) * _cellSize,
            _origin.y + (static_cast<float>(cell.y) + 0.5f) * _cellSize};
}

Rect NavGrid::CellRect(Vector2Int cell) const {
    return {_origin.x + static_cast<float>(cell.x) * _cellSize,
            _origin.y + static_cast<float>(cell.y) * _cellSize, _cellSize, _cellSize};
}

bool NavGrid::HasLineOfSight(Vector2 from, Vector2 to) const {
    // Walks the cells the segment passes through (grid traversal); at an exact corner both side
    // cells must be walkable.
    Vector2 a = (from - _origin) / _cellSize, b = (to - _origin) / _cellSize;
    Vector2Int cell{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y))};
    const Vector2Int last{static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y))};
    if (!IsWalkable(cell))
        return false;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const int stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    // Positions along the segment run from 0 at `from` to 1 at `to`. tDelta is the share of it
    // needed to cross one cell, and tMax is where the next cell border is met. From (0.5, 0.5) to
    // (2.5, 0.5), tDeltaX is 0.5 and tMaxX starts at 0.25, then 0.75; the y values are infinite,
    // so y never steps.
    const float tDeltaX = dx != 0 ? std::abs(1 / dx) : inf;
    const float tDeltaY = dy != 0 ? std::abs(1 / dy) : inf;
    float tMaxX =
        dx != 0 ? ((stepX > 0 ? static_cast<float>(cell.x + 1) - a.x : a.x - static_cast<float>(cell.x)) *
                   tDeltaX)
                : inf;
    float tMaxY =
        dy != 0 ? ((stepY > 0 ? static_cast<float>(cell.y + 1) - a.y : a.y - static_cast<float>(cell.y)) *
                   tDeltaY)
                : inf;
    // Bounds the walk by the number of border crossings plus two, so rounding cannot make it step
    // past `last` forever. A diagonal step crosses two borders and so spends two.
    int guard = std::abs(last.x - cell.x) + std::abs(last.y - cell.y) + 2;
    while (cell != last && guard-- > 0) {
        if (std::abs(tMaxX - tMaxY) < 1e-6f) {
            if (!IsWalkable({cell.x + stepX, cell.y}) || !IsWalkable({cell.x, cell.y + stepY}))
                return false;
            cell = {cell.x + stepX, cell.y + stepY};
            tMaxX += tDeltaX;
            tMaxY += tDeltaY;
            --guard;
        } else if (tMaxX < tMaxY) {
            cell.x += stepX;
            tMaxX += tDeltaX;
        } else {
            cell.y += stepY;
            tMaxY += tDeltaY;
        }
        // Both next borders lie beyond the segment's end, yet `last` was not hit because of
        // rounding; the cell reached and `last` decide the answer.
        if (tMaxX > 1 + 1e-6f && tMaxY > 1 + 1e-6f && cell != last)
            return IsWalkable(cell) && IsWalkable(last);
        if (!IsWalkable(cell))
            return false;
    }
    return IsWalkable(last);
}

std::optional<Vector2Int> NavGrid::NearestWalkableCell(Vector2 point) const {
    std::optional<Vector2Int> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            if (!_walkable[Index({x, y})])
                continue;
            float d = (CellCenter({x, y}) - point).SqrLength();
            // Strictly less, so the first cell scanned wins a tie.
            if (d < bestDistance) {
                bestDistance = d;
                best = Vector2Int{x, y};
            }
        }
    return best;
}

} // namespace engine
