/*
 * Turns the rectangle of a graphic into two corners for a subclass and gives it quad builders that
 * append to a vertex and an index list. OnPopulateMesh empties the mesh and hands the corners to
 * DoRenderVertices, which can then call AddQuad as often as it needs. The builders read nothing
 * from the object and leave existing geometry in place.
 */
#include "toolkit/effects/ui_vector_graphics.hpp"

#include "engine/scene/rect_transform.hpp"
#include "toolkit/effects/vertex_color.hpp"

namespace toolkit {

using engine::Vector2;

void UIVectorGraphics::SetTexture(std::shared_ptr<const engine::Texture> texture) {
    if (texture == _texture)
        return;
    _texture = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

void UIVectorGraphics::OnPopulateMesh(engine::MeshBuffer& mesh) {
    mesh.Clear();
    engine::RectTransform& rect = Rect();
    Vector2 size = rect.Size();
    Vector2 pivot = rect.Pivot();
    // The pivot is the local origin: size (100, 40) with pivot (0.5, 0.5) gives corners (-50, -20)
    // and (50, 20), which are passed on as (50, -20) and (-50, 20).
    Vector2 lowerLeft{-pivot.x * size.x, -pivot.y * size.y};
    Vector2 upperRight = lowerLeft + size;
    DoRenderVertices(mesh, {upperRight.x, lowerLeft.y}, {lowerLeft.x, upperRight.y});
}

void UIVectorGraphics::AddQuad(std::vector<engine::Vertex>& vertices, std::vector<std::uint32_t>& indices,
                               Vector2 corner1, Vector2 corner2, Vector2 uvCorner1, Vector2 uvCorner2,
                               const engine::Color& color) {
    // Taken before the pushes, so the indices count from this quad's first vertex and several
    // quads can share one mesh.
    auto s = static_cast<std::uint32_t>(vertices.size());
    std::uint32_t c = detail::PackColor(color);
    vertices.push_back({{corner1.x, corner1.y}, {uvCorner1.x, uvCorner1.y}, c});
    vertices.push_back({{corner2.x, corner1.y}, {uvCorner2.x, uvCorner1.y}, c});
    vertices.push_back({{corner2.x, corner2.y}, {uvCorner2.x, uvCorner2.y}, c});
    vertices.push_back({{corner1.x, corner2.y}, {uvCorner1.x, uvCorner2.y}, c});
    indices.insert(indices.end(), {s, s + 2, s + 1, s + 3, s + 2, s});
}

void UIVectorGraphics::AddQuad(engine::MeshBuffer& mesh, Vector2 corner1, Vector2 corner2, Vector2 uvCorner1,
                               Vector2 uvCorner2, const engine::Color& color) {
    AddQuad(mesh.vertices, mesh.indices, corner1, corner2, uvCorner1, uvCorner2, color);
}

void UIVectorGraphics::AddQuad(engine::MeshBuffer& mesh, Vector2 lt, Vector2 rb, Vector2 uvLT, Vector2 uvRB,
                               const engine::Color& cLT, const engine::Color& cRT, const engine::Color& cLB,
                               const engine::Color& cRB) {
    auto s = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{lt.x, lt.y}, {uvLT.x, uvLT.y}, detail::PackColor(cLT)});
    mesh.vertices.push_back({{rb.x, lt.y}, {uvRB.x, uvLT.y}, detail::PackColor(cRT)});
    // cRB is pushed before cLB, the reverse of the parameter order, because the vertices run round
    // the outline.
    mesh.vertices.push_back({{rb.x, rb.y}, {uvRB.x, uvRB.y}, detail::PackColor(cRB)});
    mesh.vertices.push_back({{lt.x, rb.y}, {uvLT.x, uvRB.y}, detail::PackColor(cLB)});
    mesh.indices.insert(mesh.indices.end(), {s, s + 2, s + 1, s + 3, s + 2, s});
}

} // namespace toolkit
