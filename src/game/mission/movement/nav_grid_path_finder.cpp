/*
 * Passes path requests to the engine's finder, which answers them when `Tick` runs.
 */
#include "game/mission/movement/nav_grid_path_finder.hpp"

namespace game {

// `_grid` is declared before `_finder`, so it exists when the finder is built.
NavGridPathFinder::NavGridPathFinder(engine::NavGrid grid)
    : _grid(std::make_unique<engine::NavGrid>(std::move(grid)))
    , _finder(std::make_unique<engine::PathFinder>(*_grid)) {}

void NavGridPathFinder::RequestPath(engine::Vector2 start, engine::Vector2 end, PathCallback onFound) {
    _finder->RequestPath(start, end, std::move(onFound));
}

void NavGridPathFinder::Tick() {
    _finder->ProcessRequests();
}

} // namespace game
