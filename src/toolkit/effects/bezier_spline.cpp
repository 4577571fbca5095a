/*
 * Evaluates the chain of cubic segments and searches it for the point closest to a given one. The
 * search calls GetPoint throughout, so distances are compared in world space.
 */
#include "toolkit/effects/bezier_spline.hpp"

#include "engine/scene/transform.hpp"

#include <algorithm>
#include <cmath>

namespace toolkit {

using engine::Vector3;

Vector3 BezierSpline::GetPoint(float t) const {
    int segments = SegmentCount();
    if (segments == 0)
        return GetTransform().Position();
    float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // The cap keeps t = 1 inside the last segment. With two segments, t = 0.5 scales to 1 and
    // gives i = 1, u = 0, the joint; t = 1 scales to 2 and gives i = 1, u = 1, the end point.
    int i = std::min(static_cast<int>(scaled), segments - 1);
    float u = scaled - static_cast<float>(i);
    const Vector3* p = &points[static_cast<std::size_t>(i) * 3];
    float v = 1 - u;
    Vector3 local = p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) + p[3] * (u * u * u);
    return GetTransform().TransformPoint(local);
}

Vector3 BezierSpline::FindNearestPointTo(Vector3 worldPoint, float accuracy) const {
    int segments = SegmentCount();
    if (segments == 0)
        return GetTransform().Position();
    int samples = std::max(1, static_cast<int>(accuracy)) * segments;
    float step = 1.0f / static_cast<float>(samples);
    float best = 0;
    float bestDistance = (GetPoint(0) - worldPoint).SqrLength();
    for (int i = 1; i <= samples; ++i) {
        float t = static_cast<float>(i) * step;
        float d = (GetPoint(t) - worldPoint).SqrLength();
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    // Narrow the bracket around the best sample.
    float lo = std::max(0.0f, best - step), hi = std::min(1.0f, best + step);
    // Each round drops the third of the bracket beyond the farther probe, so 20 rounds leave about
    // 0.0003 of its width. This relies on the distance having a single minimum within the bracket.
    for (int i = 0; i < 20; ++i) {
        float a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if ((GetPoint(a) - worldPoint).SqrLength() < (GetPoint(b) - worldPoint).SqrLength())
            hi = b;
        else
            lo = a;
    }
    return GetPoint((lo + hi) / 2);
}

} // namespace toolkit
