// Tints the mesh of the graphic on the same object with a four-corner gradient, multiplied into the
// vertex colours. The pair named "top" lands on the smallest y of the mesh (its lower edge on the
// canvas) and "bottom" on the largest; the defaults run black to white from left to right. A rebuild
// copies the vertex list once.
#pragma once

#include "engine/math/color.hpp"
#include "toolkit/effects/triangle_list_modifier.hpp"

#include <vector>

namespace toolkit {

class UIGradient final : public TriangleListModifier {
public:
    engine::Color TopRight() const { return _topRightColor; }
    engine::Color TopLeft() const { return _topLeftColor; }
    engine::Color BottomRight() const { return _botRightColor; }
    engine::Color BottomLeft() const { return _botLeftColor; }
    /// Each write rebuilds the mesh, also for an unchanged value.
    void SetTopRight(engine::Color c);
    void SetTopLeft(engine::Color c);
    void SetBottomRight(engine::Color c);
    void SetBottomLeft(engine::Color c);

    /// Recolours the vertices in place; nothing when the component is inactive or the list empty.
    void ModifyVertices(std::vector<engine::Vertex>& vertices) const override;

    engine::Color _topRightColor = engine::Color::White();
    engine::Color _topLeftColor = engine::Color::Black();
    engine::Color _botRightColor = engine::Color::White();
    engine::Color _botLeftColor = engine::Color::Black();
};

} // namespace toolkit
