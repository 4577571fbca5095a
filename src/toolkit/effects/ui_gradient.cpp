/*
 * Places each vertex in the bounding box of the whole mesh and multiplies its colour by the blend
 * of the four corner colours there. The setters store a colour and call Dirty, and the rebuild
 * that follows reaches ModifyVertices through the base class. The box is measured in full before
 * recolouring starts, so one gradient spans all triangles.
 */
#include "toolkit/effects/ui_gradient.hpp"

#include "toolkit/effects/vertex_color.hpp"

#include <algorithm>

namespace toolkit {

namespace {
engine::Color Lerp01(const engine::Color& a, const engine::Color& b, float t) {
    return engine::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}
/// A zero span gives 0 rather than a division by zero.
float Factor(float value, float min, float max) {
    return max > min ? (value - min) / (max - min) : 0.0f;
}
} // namespace

void UIGradient::SetTopRight(engine::Color c) {
    _topRightColor = c;
    Dirty();
}
void UIGradient::SetTopLeft(engine::Color c) {
    _topLeftColor = c;
    Dirty();
}
void UIGradient::SetBottomRight(engine::Color c) {
    _botRightColor = c;
    Dirty();
}
void UIGradient::SetBottomLeft(engine::Color c) {
    _botLeftColor = c;
    Dirty();
}

void UIGradient::ModifyVertices(std::vector<engine::Vertex>& vertices) const {
    if (!IsActiveAndEnabled() || vertices.empty())
        return;
    engine::Vector2 first = vertices.front().position;
    float xMin = first.x, xMax = first.x, yMin = first.y, yMax = first.y;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        engine::Vector2 p = vertices[i].position;
        // Both bounds start at the first vertex, so a value above the maximum can't also be below
        // the minimum and the else loses nothing.
        if (p.x > xMax)
            xMax = p.x;
        else if (p.x < xMin)
            xMin = p.x;
        if (p.y > yMax)
            yMax = p.y;
        else if (p.y < yMin)
            yMin = p.y;
    }
    for (engine::Vertex& v : vertices) {
        float tx = Factor(v.position.x, xMin, xMax);
        float ty = Factor(v.position.y, yMin, yMax);
        // In a box from x = 0 to 200, x = 50 gives tx = 0.25, a quarter of the way from left to
        // right; ty then blends the two rows.
        engine::Color rowA = Lerp01(_topLeftColor, _topRightColor, tx);
        engine::Color rowB = Lerp01(_botLeftColor, _botRightColor, tx);
        engine::Color g = Lerp01(rowA, rowB, ty);
        v.color = detail::PackColor(detail::UnpackColor(v.color) * g);
    }
}

} // namespace toolkit
