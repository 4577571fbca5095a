// A chain of cubic Bezier segments in its object's local space: points p0, c0, c1, p1, c2, c3, p2 ...
// (each segment shares its end point with the next). Used to lay text along a curve.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace toolkit {

class BezierSpline final : public engine::Behaviour {
public:
    /// 3n + 1 points for n segments, local space.
    std::vector<engine::Vector3> points;

    int SegmentCount() const { return points.size() < 4 ? 0 : static_cast<int>((points.size() - 1) / 3); }
    /// The world point at t in 0..1 over the whole chain; the object's position without segments.
    engine::Vector3 GetPoint(float t) const;
    /// The spline's world point nearest to `worldPoint`: `accuracy` samples per segment, then a
    /// refinement around the best one. Cost: about accuracy + 20 evaluations per segment.
    engine::Vector3 FindNearestPointTo(engine::Vector3 worldPoint, float accuracy = 100) const;
};

} // namespace toolkit
