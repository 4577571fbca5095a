// A walkability grid over a rectangle of the world: `width` x `height` square cells of `cellSize`
// starting at `origin` (the bottom-left corner). Cells start walkable; rectangles, polygons and single
// cells mark them. A cell is covered by a shape when its centre is inside it.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class NavGrid {
public:
    /// Non-positive sizes are an `ArgumentOutOfRangeException`.
    NavGrid(Vector2 origin, float cellSize, int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    float CellSize() const { return _cellSize; }
    Vector2 Origin() const { return _origin; }

    bool InBounds(Vector2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _width && cell.y < _height;
    }
    /// False outside the grid.
    bool IsWalkable(Vector2Int cell) const;
    /// A cell outside the grid is an `ArgumentOutOfRangeException`.
    void SetWalkable(Vector2Int cell, bool walkable);
    void MarkRect(const Rect& area, bool walkable);
    void MarkPolygon(std::span<const Vector2> polygon, bool walkable);
    void Fill(bool walkable);

    /// The cell holding a point (which may lie outside the grid).
    Vector2Int CellOf(Vector2 point) const;
    Vector2 CellCenter(Vector2Int cell) const;
    Rect CellRect(Vector2Int cell) const;
    /// Whether a straight walk between two points crosses only walkable cells (and never squeezes
    /// diagonally between two blocked ones).
    bool HasLineOfSight(Vector2 from, Vector2 to) const;
    /// The walkable cell nearest to the point (by distance to its centre; ties to the lower row, then
    /// column); none when nothing is walkable.
    std::optional<Vector2Int> NearestWalkableCell(Vector2 point) const;

private:
    size_t Index(Vector2Int c) const {
        return static_cast<size_t>(c.y) * static_cast<size_t>(_width) + static_cast<size_t>(c.x);
    }

    Vector2 _origin;
    float _cellSize;
    int _width, _height;
    std::vector<std::uint8_t> _walkable;
};

} // namespace engine
