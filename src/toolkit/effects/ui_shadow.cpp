/*
 * Puts a shifted, tinted copy of the vertex list in front of the original one, while the setters
 * store a value and call Dirty().
 */
#include "toolkit/effects/ui_shadow.hpp"

#include "toolkit/effects/vertex_color.hpp"

namespace toolkit {

void UIShadow::SetEffectColor(const engine::Color& color) {
    _effectColor = color;
    Dirty();
}

void UIShadow::SetEffectDistance(engine::Vector2 distance) {
    _effectDistance = distance;
    Dirty();
}

void UIShadow::ModifyVertices(std::vector<engine::Vertex>& vertices) const {
    if (!IsActiveAndEnabled() || vertices.empty())
        return;
    std::vector<engine::Vertex> both;
    both.reserve(vertices.size() * 2);
    for (engine::Vertex shadow : vertices) {
        engine::Color color = _effectColor;
        if (_useGraphicAlpha)
            color.a *= detail::UnpackColor(shadow.color).a;
        shadow.color = detail::PackColor(color);
        shadow.position = shadow.position + _effectDistance;
        both.push_back(shadow);
    }
    // Vertices later in the list are drawn over earlier ones, so the untouched originals have to
    // follow the shadow copies.
    both.insert(both.end(), vertices.begin(), vertices.end());
    vertices.swap(both);
}

} // namespace toolkit
