// Follows a list of points: point 0 is where the walk started, so the walk heads for point 1 first.
// Each step covers the given distance, passing through as many points as it reaches.
#pragma once

#include "game/mission/api/path_finding.hpp"

#include <cstddef>
#include <vector>

namespace game {

class PointPathTraversal final : public IPathTraversal {
public:
    explicit PointPathTraversal(std::vector<engine::Vector2> path)
        : _path(std::move(path)) {}

    /// An empty path is complete at once and leaves `pos` as it is.
    engine::Vector2 AdvancePos(engine::Vector2 pos, float deltaDistance, bool& pathComplete) override;
    bool PathCompleted() const { return _index >= _path.size(); }
    const std::vector<engine::Vector2>& Path() const { return _path; }

private:
    std::vector<engine::Vector2> _path;
    std::size_t _index = 1;
};

} // namespace game
