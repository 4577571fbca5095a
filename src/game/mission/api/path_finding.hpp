// How the mission finds and follows paths. A path is a list of points in world units from the start
// to the end; the finder answers each request exactly once, at once or in a later frame.
#pragma once

#include "engine/math/vector.hpp"

#include <functional>
#include <vector>

namespace game {

class IMissionPathFinder {
public:
    using PathCallback = std::function<void(const std::vector<engine::Vector2>& path)>;
    virtual ~IMissionPathFinder() = default;
    /// Asks for a path from `start` to `end`; `onFound` gets it (possibly empty) once. The caller's
    /// callback must cope with whatever it refers to having gone meanwhile.
    virtual void RequestPath(engine::Vector2 start, engine::Vector2 end, PathCallback onFound) = 0;
};

/// A walk in progress along a path.
class IPathTraversal {
public:
    virtual ~IPathTraversal() = default;
    /// The position reached from `pos` after covering `deltaDistance` more; `pathComplete` tells whether
    /// the end was reached (the end point is then returned).
    virtual engine::Vector2 AdvancePos(engine::Vector2 pos, float deltaDistance, bool& pathComplete) = 0;
};

} // namespace game
