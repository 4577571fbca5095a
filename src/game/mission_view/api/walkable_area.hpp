// The floor the florist may walk on, as the mission scene draws it: a rectangle of the world cut into
// square cells, less the rectangles that furniture stands on. The path finder of a mission is built
// from `BuildGrid` once the scene is loaded.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine {
class NavGrid;
}

namespace game {

class WalkableArea final : public engine::Behaviour {
public:
    /// In world units, relative to the object's position.
    engine::Rect Area{-470, -300, 940, 220};
    float CellSize = 20;
    /// Rectangles (same frame as `Area`) that nobody walks through.
    std::vector<engine::Rect> Blocked;

    /// A grid covering `Area` at the object's position, the blocked rectangles marked; a cell size
    /// that is not positive or an area smaller than one cell is an `ArgumentOutOfRangeException`.
    /// Cost: one pass over the cells per rectangle.
    engine::NavGrid BuildGrid() const;
};

} // namespace game
