#include "game/mission/movement/point_path_traversal.hpp"

namespace game {

engine::Vector2 PointPathTraversal::AdvancePos(engine::Vector2 pos, float deltaDistance, bool& pathComplete) {
    if (_path.empty()) {
        pathComplete = true;
        return pos;
    }
    while (_index < _path.size()) {
        const engine::Vector2 toNext = _path[_index] - pos;
        const float length = toNext.Length();
        if (length < deltaDistance) {
            pos = _path[_index];
            deltaDistance -= length;
            ++_index;
            continue;
        }
        // `Normalized` gives zero for a zero vector, so standing on the next point with nothing left
        // to cover stays put instead of producing NaN.
        pos += toNext.Normalized() * deltaDistance;
        break;
    }
    pathComplete = PathCompleted();
    return pathComplete ? _path.back() : pos;
}

} // namespace game
