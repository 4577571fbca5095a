/*
 * Unpacks each mesh the graphic builds into a plain triangle list, lets the derived class rewrite
 * it and packs it back, from the hook-up in OnEnable until OnDisable.
 */
#include "toolkit/effects/triangle_list_modifier.hpp"

#include "toolkit/effects/mesh_modifier_link.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

namespace toolkit {

void TriangleListModifier::OnEnable() {
    auto& graphic = SceneObjectExtensions::GetExistingComponent<engine::Graphic>(&Owner());
    _graphic = &graphic;
    detail::Attach(graphic, *this);
}

void TriangleListModifier::OnDisable() {
    detail::Detach(_graphic, *this);
}

void TriangleListModifier::Dirty() {
    // Without a graphic to refer to, a changed setting is simply kept and no rebuild is asked for.
    if (auto* g = _graphic.Get())
        g->SetVerticesDirty();
}

void TriangleListModifier::ModifyMesh(engine::MeshBuffer& mesh) {
    if (!IsActiveAndEnabled())
        return;
    std::vector<engine::Vertex> list;
    detail::ReadTriangleList(mesh, list);
    ModifyVertices(list);
    detail::WriteTriangleList(list, mesh);
}

} // namespace toolkit
