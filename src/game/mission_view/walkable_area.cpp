/*
 * Turns the area and its blocked rectangles, both stored relative to the object's position, into a
 * navigation grid in world coordinates.
 */
#include "game/mission_view/api/walkable_area.hpp"

#include "engine/navigation/nav_grid.hpp"
#include "engine/scene/transform.hpp"

#include <cmath>

namespace game {

engine::NavGrid WalkableArea::BuildGrid() const {
    const engine::Vector3 at = GetTransform().Position();
    const engine::Vector2 origin{Area.x + at.x, Area.y + at.y};
    // Only whole cells count: width 10.2 with cell size 0.5 gives 20 columns. A size of zero or
    // less gives none, avoiding the division.
    const int width = CellSize > 0 ? static_cast<int>(std::floor(Area.width / CellSize)) : 0;
    const int height = CellSize > 0 ? static_cast<int>(std::floor(Area.height / CellSize)) : 0;
    engine::NavGrid grid(origin, CellSize, width, height);
    for (const engine::Rect& blocked : Blocked)
        grid.MarkRect(engine::Rect(blocked.x + at.x, blocked.y + at.y, blocked.width, blocked.height), false);
    return grid;
}

} // namespace game
