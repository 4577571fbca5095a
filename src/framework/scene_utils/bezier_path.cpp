/*
 * Turns a list of points into joined quadratic segments and samples them. The constructor uses
 * Along, which bends towards the inner points, while parseBeziers can also choose Through, which
 * meets each point. ChangeFactor then picks a segment from the factor and evaluates it.
 */
#include "framework/scene_utils/bezier_path.hpp"

#include "runtime/errors.hpp"

#include <cmath>

namespace framework {

namespace {

engine::Vector3 Mid(engine::Vector3 a, engine::Vector3 b) {
    return (a + b) / 2.0f;
}

// From four points on, n points give n - 2 segments. Five points give (p0, p1, mid of p1 p2),
// (that mid, p2, mid of p2 p3) and (that mid, p3, p4).
std::vector<BezierPath::ControlPoint> Along(const std::vector<engine::Vector3>& p) {
    const auto n = p.size();
    std::vector<BezierPath::ControlPoint> segments;
    if (n < 2)
        return segments;
    if (n == 2) {
        segments.push_back({p[0], Mid(p[0], p[1]), p[1]});
        return segments;
    }
    if (n == 3) {
        segments.push_back({p[0], p[1], p[2]});
        return segments;
    }
    segments.push_back({p[0], p[1], Mid(p[1], p[2])});
    for (std::size_t k = 2; k + 3 <= n; ++k)
        segments.push_back({segments.back().End, p[k], Mid(p[k], p[k + 1])});
    segments.push_back({segments.back().End, p[n - 2], p[n - 1]});
    return segments;
}

std::vector<BezierPath::ControlPoint> Through(const std::vector<engine::Vector3>& p) {
    const auto n = p.size();
    if (n < 2)
        throw runtime::ArgumentException("A path through points needs at least two of them.",
                                         "initialVectors");
    std::vector<BezierPath::ControlPoint> segments;
    if (n == 2) {
        segments.push_back({p[0], Mid(p[0], p[1]), p[1]});
        return segments;
    }
    // Places the control point so that the curve reaches p[1] parallel to the line from p[0] to
    // p[2]. For 0, 4, 12 on one axis it is 4 - 12 / 4 = 1, and the next one mirrors it about 4,
    // giving 7.
    segments.push_back({p[0], p[1] - (p[2] - p[0]) / 4.0f, p[1]});
    for (std::size_t k = 2; k < n; ++k)
        segments.push_back({p[k - 1], p[k - 1] * 2.0f - segments.back().Point, p[k]});
    return segments;
}

} // namespace

BezierPath::BezierPath(const std::vector<engine::Vector3>& points)
    : _segments(parseBeziers(points, false)) {}

std::vector<BezierPath::ControlPoint>
BezierPath::parseBeziers(const std::vector<engine::Vector3>& initialVectors, bool through) {
    return through ? Through(initialVectors) : Along(initialVectors);
}

engine::Vector3 BezierPath::ChangeFactor(float n) const {
    if (_segments.empty())
        throw runtime::InvalidOperationException("The path has no segments.");
    if (n >= 1)
        return _segments.back().End;
    const float scaled = static_cast<float>(_segments.size()) * n;
    const float last = static_cast<float>(_segments.size() - 1);
    // A factor just below 1 may round up to the segment count; it still belongs to the last segment.
    const float whole = n < 0 ? 0.0f : std::fmin(std::floor(scaled), last);
    // With four segments and n = 0.625, scaled is 2.5, so segment 2 is sampled at u = 0.5.
    const float u = scaled - whole;
    const auto& s = _segments[static_cast<std::size_t>(whole)];
    const float a = (1 - u) * (1 - u);
    const float b = 2 * u * (1 - u);
    const float c = u * u;
    return s.Start * a + s.Point * b + s.End * c;
}

} // namespace framework
