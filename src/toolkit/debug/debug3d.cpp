/*
 * Turns circles, arcs, cylinders and point crosses into line segments on an `IDebugLines` sink,
 * and turns the segments a `DebugLineList` has collected into flat quads for the renderer. The
 * shape functions apply the sink's matrix themselves, so `DrawLine` receives points that are
 * already transformed. Submitting leaves the list as it is; segments stay until `Clear`.
 */
#include "toolkit/debug/debug3d.hpp"

#include "engine/render/renderer2d.hpp"

#include <array>
#include <cmath>

namespace toolkit {

void DebugLineList::Submit(engine::Renderer2D& renderer, float thickness, int layer) const {
    for (const auto& s : _segments) {
        engine::Vector2 a{s.from.x, s.from.y}, b{s.to.x, s.to.y};
        engine::Vector2 along = (b - a).Normalized();
        // A segment without a direction has no side to widen it to. That covers segments running
        // purely along z, since z was dropped above.
        if (along == engine::Vector2{})
            continue;
        // Half the thickness goes to each side of the segment: along (1, 0) with thickness 2 gives
        // side (0, 1), a quad 2 units wide.
        engine::Vector2 side = engine::Vector2{-along.y, along.x} * (thickness * 0.5f);
        const auto color = engine::ToColor32(s.color).Packed();
        // The corners run around the outline, not across it; u goes from 0 at `a` to 1 at `b`, v
        // from one long edge to the other.
        std::array<engine::Vertex, 4> quad{
            engine::Vertex{a - side, {0, 0}, color}, engine::Vertex{a + side, {0, 1}, color},
            engine::Vertex{b + side, {1, 1}, color}, engine::Vertex{b - side, {1, 0}, color}};
        renderer.SubmitQuad({.layer = layer}, quad);
    }
}

namespace Debug3D {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kDegToRad = 0.017453292f;

// Maps an angle in radians to a transformed point on the circle. It keeps a reference to the
// sink's matrix, so the sink must keep that matrix valid while the shape is drawn.
struct Circle {
    const engine::Matrix4x4& m;
    Vector3 center, axisX, axisY;
    float r;
    Vector3 operator()(float a) const {
        return m.MultiplyPoint3x4(center + axisX * (std::cos(a) * r) + axisY * (std::sin(a) * r));
    }
};

} // namespace

void DrawCircle(IDebugLines& lines, Vector3 center, Vector3 axisX, Vector3 axisY, float r, int sides,
                const Color& color) {
    // Also keeps zero and negative counts away from the division below.
    if (sides < 3)
        return;
    Circle point{lines.GizmoMatrix(), center, axisX, axisY, r};
    const float step = kTwoPi / static_cast<float>(sides);
    const Vector3 first = point(0);
    Vector3 prev = first;
    for (int i = 0; i < sides; ++i) {
        Vector3 q = point(step * static_cast<float>(i));
        lines.DrawLine(prev, q, color);
        prev = q;
    }
    // Closes the ring with the stored first point instead of computing the angle of a full turn,
    // so rounding leaves no gap. With 4 sides, the loop draws the empty segment and three sides,
    // and this draws the fourth.
    lines.DrawLine(prev, first, color);
}

void DrawCircleXZ(IDebugLines& lines, Vector2 center, float r, int sides, const Color& color) {
    // The 2D y coordinate becomes world z, at height 0.
    DrawCircle(lines, {center.x, 0, center.y}, {1, 0, 0}, {0, 0, 1}, r, sides, color);
}

void DrawArc(IDebugLines& lines, Vector3 center, Vector3 axisX, Vector3 axisY, float r, float fromAdeg,
             float toAdeg, int sides, const Color& color) {
    if (sides < 3)
        return;
    const float a0 = fromAdeg * kDegToRad;
    const float a1 = toAdeg * kDegToRad;
    // Written as a negation so that a NaN angle is rejected too.
    if (!(a0 < a1))
        return;
    Circle point{lines.GizmoMatrix(), center, axisX, axisY, r};
    // From 0 to 90 degrees with 3 sides the step is 30: the loop visits 0, 30 and 60, and the last
    // line goes on to 90.
    const float step = (a1 - a0) / static_cast<float>(sides);
    Vector3 prev = point(a0);
    for (int i = 0; i < sides; ++i) {
        Vector3 q = point(a0 + step * static_cast<float>(i));
        lines.DrawLine(prev, q, color);
        prev = q;
    }
    // The arc reaches its end angle.
    lines.DrawLine(prev, point(a1), color);
}

void DrawArcXZ(IDebugLines& lines, Vector2 center, float r, float fromAdeg, float toAdeg, int sides,
               const Color& color) {
    DrawArc(lines, {center.x, 0, center.y}, {1, 0, 0}, {0, 0, 1}, r, fromAdeg, toAdeg, sides, color);
}

void DrawCylinder(IDebugLines& lines, Vector3 center, Vector3 axisX, Vector3 axisZ, float r, float h,
                  int sides, const Color& color) {
    if (sides < 3)
        return;
    // A negative height passes this test when it is large enough, and the cylinder then extends
    // against `up`.
    if (std::abs(h) <= 0.0001f) {
        DrawCircle(lines, center, axisX, axisZ, r, sides, color);
        return;
    }
    const auto& m = lines.GizmoMatrix();
    // X and z axes of (1, 0, 0) and (0, 0, 1) give (0, 1, 0). The result is not normalized, so
    // longer axes also stretch the height.
    const Vector3 up = Cross(axisZ, axisX);
    auto local = [&](float a) { return center + axisX * (std::cos(a) * r) + axisZ * (std::sin(a) * r); };
    auto bottom = [&](float a) { return m.MultiplyPoint3x4(local(a)); };
    // The height is added before the matrix is applied, so the matrix turns and scales it along
    // with the base.
    auto top = [&](float a) { return m.MultiplyPoint3x4(local(a) + up * h); };
    const float step = kTwoPi / static_cast<float>(sides);
    const Vector3 firstB = bottom(0), firstT = top(0);
    Vector3 prevB = firstB, prevT = firstT;
    for (int i = 0; i < sides; ++i) {
        const float a = step * static_cast<float>(i);
        Vector3 b = bottom(a), t = top(a);
        lines.DrawLine(prevB, b, color);
        lines.DrawLine(prevT, t, color);
        // The upright at angle 0 is drawn on the first pass, so closing the two rings needs no
        // further one.
        lines.DrawLine(b, t, color);
        prevB = b;
        prevT = t;
    }
    lines.DrawLine(prevB, firstB, color);
    lines.DrawLine(prevT, firstT, color);
}

void DrawPoint(IDebugLines& lines, Vector3 pos, const Color& color, float size) {
    const auto& m = lines.GizmoMatrix();
    const float half = size / 2;
    auto line = [&](Vector3 a, Vector3 b) {
        lines.DrawLine(m.MultiplyPoint3x4(pos + a), m.MultiplyPoint3x4(pos + b), color);
    };
    line({0, 0, -half}, {0, 0, half});
    line({0, half, 0}, {0, -half, 0});
    line({-half, 0, 0}, {half, 0, 0});
}

} // namespace Debug3D

} // namespace toolkit
