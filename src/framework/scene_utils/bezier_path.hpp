// A path of quadratic Bezier segments through or along a list of points, sampled by a factor from 0
// (the start) to 1 (the end) that is spread evenly over the segments. Maths in `float`.
#pragma once

#include "engine/math/vector.hpp"

#include <vector>

namespace framework {

class BezierPath {
public:
    struct ControlPoint {
        engine::Vector3 Start;
        engine::Vector3 Point; ///< the control point
        engine::Vector3 End;
        bool operator==(const ControlPoint&) const = default;
    };

    /// A path from the first point to the last that passes through the midpoints of the inner edges,
    /// with the inner points as control points. Fewer than two points give an empty path.
    explicit BezierPath(const std::vector<engine::Vector3>& points);

    /// The segments along `initialVectors` (as the constructor), or with `through` segments that pass
    /// through every point, each control point mirroring the previous one. `through` with fewer than
    /// two points is `runtime::ArgumentException`.
    static std::vector<ControlPoint> parseBeziers(const std::vector<engine::Vector3>& initialVectors,
                                                  bool through);

    /// The point at factor `n`: the end for n >= 1; a negative factor extrapolates the first segment.
    /// An empty path is `runtime::InvalidOperationException`.
    engine::Vector3 ChangeFactor(float n) const;

    const std::vector<ControlPoint>& Segments() const { return _segments; }

private:
    std::vector<ControlPoint> _segments;
};

} // namespace framework
