// Paths over a `NavGrid`: A* over the eight neighbours of each cell, never cutting a corner (a
// diagonal step needs both side cells walkable), then smoothed by pulling the string tight (a point is
// skipped when the one after it is in line of sight). Every path begins with the start point as given.
//
// - A target on a blocked cell (or off the grid) moves to the nearest walkable point, inside the
//   walkable cell closest to it.
// - A start on a blocked cell walks first to the nearest walkable cell.
// - A target that cannot be reached gives the path to the reachable cell closest to it.
// - Nothing walkable at all: the path is just the start.
// Ties between equally good cells are broken by the order they were found, so a query always gives
// the same path.
//
// `RequestPath` queues a query; `ProcessRequests` (once per frame) answers the queue oldest first with
// exactly one callback per request. Cost: one search is O(cells log cells); the search buffers are
// kept between queries.
#pragma once

#include "engine/navigation/nav_grid.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace engine {

class PathFinder {
public:
    using PathCallback = std::function<void(const std::vector<Vector2>& path)>;

    explicit PathFinder(const NavGrid& grid)
        : _grid(grid) {}

    std::vector<Vector2> FindPath(Vector2 start, Vector2 target, bool smooth = true);

    /// Queues a query; returns its id (for `CancelRequest`).
    int RequestPath(Vector2 start, Vector2 target, PathCallback callback);
    /// A cancelled request is never answered.
    void CancelRequest(int id);
    /// Answers every request queued before the call; returns how many it answered. Requests made by
    /// a callback wait for the next call.
    int ProcessRequests();
    int PendingRequests() const { return static_cast<int>(_queue.size()); }

    /// The nearest walkable point to `point` (itself when walkable); none when nothing is walkable.
    std::optional<Vector2> NearestWalkablePoint(Vector2 point) const;

private:
    struct Request {
        int id;
        Vector2 start, target;
        PathCallback callback;
    };
    /// Cells from `from` to the goal (or to the closest reachable cell).
    std::vector<Vector2Int> Search(Vector2Int from, Vector2Int goal);

    const NavGrid& _grid;
    std::deque<Request> _queue;
    int _nextId = 1;
    std::vector<float> _cost;
    std::vector<int> _parent;
    std::vector<std::uint8_t> _closed;
};

} // namespace engine
