/*
 * Small helpers for mesh modifiers: one pair ties a modifier to a graphic, the other converts
 * between indexed meshes and flat vertex lists.
 */
#include "toolkit/effects/mesh_modifier_link.hpp"

namespace toolkit::detail {

void Attach(engine::Graphic& graphic, engine::IMeshModifier& modifier) {
    graphic.AddMeshModifier(modifier);
    graphic.SetVerticesDirty();
}

void Detach(engine::Ref<engine::Graphic>& graphic, engine::IMeshModifier& modifier) {
    if (auto* g = graphic.Get()) {
        g->RemoveMeshModifier(modifier);
        g->SetVerticesDirty();
    }
    graphic.Reset();
}

void ReadTriangleList(const engine::MeshBuffer& mesh, std::vector<engine::Vertex>& out) {
    // A vertex shared by several triangles is copied once per use, and at() throws for an index
    // outside the vertices.
    for (std::uint32_t index : mesh.indices)
        out.push_back(mesh.vertices.at(index));
}

void WriteTriangleList(const std::vector<engine::Vertex>& list, engine::MeshBuffer& mesh) {
    // The list must not be the mesh's own vertex vector, because the mesh is cleared before the
    // copy.
    mesh.Clear();
    mesh.vertices.assign(list.begin(), list.end());
    for (std::uint32_t i = 0; i < list.size(); ++i)
        mesh.indices.push_back(i);
}

} // namespace toolkit::detail
