/*
 * Appends a quad as two triangles sharing a diagonal; with 4 vertices already stored, the new
 * indices are 4, 5, 6, 6, 7, 4.
 */
#include "engine/render/vertex.hpp"

namespace engine {

void MeshBuffer::AddQuad(const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br) {
    auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(bl);
    vertices.push_back(tl);
    vertices.push_back(tr);
    vertices.push_back(br);
    for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u})
        indices.push_back(first + i);
}

} // namespace engine
