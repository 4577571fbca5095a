#include "toolkit/effects/ui_shadow.hpp"

#include "toolkit/effects/mesh_modifier_link.hpp"
#include "toolkit/effects/vertex_color.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

namespace toolkit {

void UIShadow::OnEnable() {
    auto& graphic = SceneObjectExtensions::GetExistingComponent<engine::Graphic>(&Owner());
    _graphic = &graphic;
    detail::Attach(graphic, *this);
}

void UIShadow::OnDisable() {
    detail::Detach(_graphic, *this);
}

void UIShadow::Dirty() {
    if (auto* g = _graphic.Get())
        g->SetVerticesDirty();
}

void UIShadow::SetEffectColor(const engine::Color& color) {
    _effectColor = color;
    Dirty();
}

void UIShadow::SetEffectDistance(engine::Vector2 distance) {
    _effectDistance = distance;
    Dirty();
}

void UIShadow::ModifyMesh(engine::MeshBuffer& mesh) {
    if (!IsActiveAndEnabled())
        return;
    std::vector<engine::Vertex> list;
    detail::ReadTriangleList(mesh, list);
    ModifyVertices(list);
    detail::WriteTriangleList(list, mesh);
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
    both.insert(both.end(), vertices.begin(), vertices.end());
    vertices.swap(both);
}

} // namespace toolkit
