/*
 * Finds a route across grid cells and turns it into world points, either at once or from a queue.
 * `FindPath` first moves blocked ends to walkable places, lets `Search` produce a chain of cells,
 * replaces those with points and finally drops the points that sight lines make needless. Queued
 * requests go through the same function with smoothing on. The grid is held by reference, so it
 * must outlive the finder, and each query sees its state at that time. The search buffers are
 * shared between queries and reset at the start of each search.
 */
#include "engine/navigation/path_finder.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace engine {
namespace {

constexpr float Diagonal = 1.41421356f;

// Length of the shortest route on an empty grid: diagonals for the smaller offset, straight steps
// for the rest. Offsets 3 and 1 give 3 + 0.414 = 3.414. Obstacles only lengthen a route, so it
// serves as the lower bound A* needs.
float Octile(Vector2Int a, Vector2Int b) {
    float dx = static_cast<float>(std::abs(a.x - b.x)), dy = static_cast<float>(std::abs(a.y - b.y));
    return std::max(dx, dy) + (Diagonal - 1) * std::min(dx, dy);
}

struct Open {
    float f, h;
    std::uint64_t order;
    int cell;
    // With `std::greater` the queue pops the smallest entry: lowest f, then lowest h, which
    // favours cells nearer the goal, then the earliest pushed. The last rule makes the pop order
    // repeatable.
    bool operator>(const Open& o) const {
        if (f != o.f)
            return f > o.f;
        if (h != o.h)
            return h > o.h;
        return order > o.order;
    }
};

} // namespace

std::optional<Vector2> PathFinder::NearestWalkablePoint(Vector2 point) const {
    if (_grid.IsWalkable(_grid.CellOf(point)))
        return point;
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Keeps the clamped point off the cell's edges. For a cell spanning 2 to 3 and a point at x =
    // 5, clamping to 3 would land in the next cell; 2.999 stays in this one.
    const float inset = _grid.CellSize() * 0.001f;
    for (int y = 0; y < _grid.Height(); ++y)
        for (int x = 0; x < _grid.Width(); ++x) {
            if (!_grid.IsWalkable({x, y}))
                continue;
            Rect r = _grid.CellRect({x, y});
            Vector2 p{std::clamp(point.x, r.x + inset, r.x + r.width - inset),
                      std::clamp(point.y, r.y + inset, r.y + r.height - inset)};
            float d = (p - point).SqrLength();
            if (d < bestDistance) {
                bestDistance = d;
                best = p;
            }
        }
    return best;
}

// Both cells must lie inside the grid, since their indices are used unchecked. The result includes
// `from`, and its last cell shows whether the goal was reached.
std::vector<Vector2Int> PathFinder::Search(Vector2Int from, Vector2Int goal) {
    const int w = _grid.Width();
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(_grid.Height());
    _cost.assign(n, std::numeric_limits<float>::infinity());
    _parent.assign(n, -1);
    _closed.assign(n, 0);
    auto index = [w](Vector2Int c) { return c.y * w + c.x; };
    auto cellOf = [w](int i) { return Vector2Int{i % w, i / w}; };

    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    std::uint64_t order = 0;
    int start = index(from), target = index(goal);
    _cost[static_cast<size_t>(start)] = 0;
    open.push({Octile(from, goal), Octile(from, goal), order++, start});
    int closest = start;
    float closestH = Octile(from, goal);

    static constexpr Vector2Int Steps[8] = {{1, 0}, {0, 1},  {-1, 0},  {0, -1},
                                            {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    while (!open.empty()) {
        Open top = open.top();
        open.pop();
        auto ci = static_cast<size_t>(top.cell);
        // A cell is pushed again whenever a cheaper way to it turns up, instead of updating its
        // old entry. The cheapest entry pops first and closes the cell; the stale ones are dropped
        // here.
        if (_closed[ci])
            continue;
        _closed[ci] = 1;
        // Remembers the expanded cell with the lowest estimate to the goal, which becomes the end
        // of the route if the queue runs dry first.
        if (top.h < closestH) {
            closestH = top.h;
            closest = top.cell;
        }
        if (top.cell == target) {
            closest = target;
            break;
        }
        Vector2Int c = cellOf(top.cell);
        for (const auto& s : Steps) {
            Vector2Int next = c + s;
            if (!_grid.IsWalkable(next))
                continue;
            bool diagonal = s.x != 0 && s.y != 0;
            if (diagonal && (!_grid.IsWalkable({c.x + s.x, c.y}) || !_grid.IsWalkable({c.x, c.y + s.y})))
                continue;
            auto ni = static_cast<size_t>(index(next));
            float g = _cost[ci] + (diagonal ? Diagonal : 1.0f);
            if (_closed[ni] || g >= _cost[ni])
                continue;
            _cost[ni] = g;
            _parent[ni] = top.cell;
            float h = Octile(next, goal);
            open.push({g + h, h, order++, static_cast<int>(ni)});
        }
    }
    std::vector<Vector2Int> cells;
    // Follows parents back to the start, whose parent is still -1, hence the reversal below.
    for (int i = closest; i >= 0; i = _parent[static_cast<size_t>(i)])
        cells.push_back(cellOf(i));
    std::reverse(cells.begin(), cells.end());
    return cells;
}

std::vector<Vector2> PathFinder::FindPath(Vector2 start, Vector2 target, bool smooth) {
    std::vector<Vector2> path{start};
    Vector2Int from = _grid.CellOf(start);
    if (!_grid.IsWalkable(from)) {
        auto nearest = _grid.NearestWalkableCell(start);
        if (!nearest)
            return path;
        from = *nearest;
    }
    Vector2 end = NearestWalkablePoint(target).value_or(target);
    Vector2Int goal = _grid.CellOf(end);
    auto cells = Search(from, goal);
    std::vector<Vector2> raw{start};
    for (size_t i = 0; i < cells.size(); ++i) {
        bool first = i == 0, last = i + 1 == cells.size();
        if (first && _grid.CellOf(start) == cells[i])
            continue; // the start itself stands for its cell
        // Only a reached goal gets the exact end point. A route that stops short ends at the
        // centre of its last cell.
        if (last && cells[i] == goal)
            raw.push_back(end);
        else
            raw.push_back(_grid.CellCenter(cells[i]));
    }
    // When both points share a walkable cell, its only entry was skipped above, so the end has to
    // be added here.
    if (raw.size() == 1 && end != start && _grid.CellOf(end) == _grid.CellOf(start))
        raw.push_back(end);
    if (!smooth || raw.size() <= 2)
        return raw;
    // String pulling: from each kept point, jump to the farthest point still in sight.
    path.clear();
    path.push_back(raw.front());
    size_t anchor = 0;
    // A sight test from a blocked cell always fails, so pulling starts at the second point. It
    // exists because `raw` has more than two points here.
    bool startBlocked = !_grid.IsWalkable(_grid.CellOf(start));
    if (startBlocked) {
        path.push_back(raw[1]); // first step off the blocked cell, as it is
        anchor = 1;
    }
    while (anchor + 1 < raw.size()) {
        size_t next = anchor + 1;
        // Tries the farthest point first and stops before the direct neighbour, which is accepted
        // untested. With five points and anchor 0 it tests 4, 3 and 2, then falls back to 1, so
        // every round moves on.
        for (size_t k = raw.size() - 1; k > anchor + 1; --k)
            if (_grid.HasLineOfSight(raw[anchor], raw[k])) {
                next = k;
                break;
            }
        path.push_back(raw[next]);
        anchor = next;
    }
    return path;
}

int PathFinder::RequestPath(Vector2 start, Vector2 target, PathCallback callback) {
    int id = _nextId++;
    _queue.push_back({id, start, target, std::move(callback)});
    return id;
}

void PathFinder::CancelRequest(int id) {
    // An id that is unknown or already taken off the queue matches nothing, and the call has no
    // effect.
    std::erase_if(_queue, [id](const Request& r) { return r.id == id; });
}

int PathFinder::ProcessRequests() {
    int answered = 0;
    // The count is fixed before any callback runs, so a callback that keeps queueing requests
    // cannot hold the loop forever. The empty test covers callbacks that cancel: with two queued,
    // if the first callback cancels the second, the loop ends and returns 1.
    for (size_t due = _queue.size(); due > 0 && !_queue.empty(); --due) {
        // Moved out and popped before the callback runs, so the callback may add or cancel
        // requests without disturbing the one in hand.
        Request r = std::move(_queue.front());
        _queue.pop_front();
        auto path = FindPath(r.start, r.target);
        ++answered;
        // A request with an empty callback is still searched and counted; calling an empty
        // `std::function` would throw.
        if (r.callback)
            r.callback(path);
    }
    return answered;
}

} // namespace engine
