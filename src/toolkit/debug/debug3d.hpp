// Wire shapes for inspecting positions and ranges while developing: circles, arcs, cylinders and point
// crosses as line segments. Every point goes through the sink's gizmo matrix first. Each shape draws
// a fixed number of segments (an integer count of `sides`), so no angle can fail to advance; circles
// and cylinders start with a zero-length segment at angle 0.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/math/vector.hpp"

#include <vector>

namespace engine {
class Renderer2D;
}

namespace toolkit {

/// Where debug lines go.
class IDebugLines {
public:
    virtual ~IDebugLines() = default;
    /// Applied to every point before it is drawn.
    virtual const engine::Matrix4x4& GizmoMatrix() const = 0;
    virtual void DrawLine(engine::Vector3 from, engine::Vector3 to, const engine::Color& color) = 0;
};

/// Collects the segments of a frame and draws them as thin quads (x and y of the world; z ignored).
class DebugLineList final : public IDebugLines {
public:
    struct Segment {
        engine::Vector3 from, to;
        engine::Color color;
    };

    engine::Matrix4x4 matrix;

    const engine::Matrix4x4& GizmoMatrix() const override { return matrix; }
    void DrawLine(engine::Vector3 from, engine::Vector3 to, const engine::Color& color) override {
        _segments.push_back({from, to, color});
    }
    const std::vector<Segment>& Segments() const { return _segments; }
    void Clear() { _segments.clear(); }
    /// One quad of `thickness` world units per segment of non-zero length, into the open pass.
    void Submit(engine::Renderer2D& renderer, float thickness, int layer = 1000) const;

private:
    std::vector<Segment> _segments;
};

namespace Debug3D {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

/// The circle of radius r around `center` in the plane of the two axes (their lengths scale it).
/// Fewer than 3 sides draw nothing.
void DrawCircle(IDebugLines& lines, Vector3 center, Vector3 axisX, Vector3 axisY, float r, int sides,
                const Color& color);
void DrawCircleXZ(IDebugLines& lines, Vector2 center, float r, int sides, const Color& color);
/// From `fromAdeg` to `toAdeg` degrees in `sides` segments; nothing when the start is not below the end.
void DrawArc(IDebugLines& lines, Vector3 center, Vector3 axisX, Vector3 axisY, float r, float fromAdeg,
             float toAdeg, int sides, const Color& color);
void DrawArcXZ(IDebugLines& lines, Vector2 center, float r, float fromAdeg, float toAdeg, int sides,
               const Color& color);
/// Base circle in the plane of `axisX` and `axisZ`, height along axisZ x axisX; a height of at most
/// 0.0001 draws just the circle.
void DrawCylinder(IDebugLines& lines, Vector3 center, Vector3 axisX, Vector3 axisZ, float r, float h,
                  int sides, const Color& color);
/// Three segments of length `size` through `pos`, along z, y and x.
void DrawPoint(IDebugLines& lines, Vector3 pos, const Color& color, float size);

} // namespace Debug3D

} // namespace toolkit
