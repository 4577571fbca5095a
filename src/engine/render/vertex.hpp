// The vertex the 2D renderer draws, and a reusable buffer of triangles built from them.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

#include <cstdint>
#include <vector>

namespace engine {

/// 20 bytes: a position in the pass's world units, a texture coordinate (v up: 0 is the bottom row of
/// the texture) and a straight-alpha colour packed as `Color32::Packed`.
struct Vertex {
    Vector2 position;
    Vector2 uv;
    std::uint32_t color = 0xFFFFFFFFu;

    bool operator==(const Vertex&) const = default;
};

/// Triangles as vertices and indices into them (three per triangle). `Clear` keeps the capacity, so a
/// buffer rebuilt every frame stops allocating once it has grown.
struct MeshBuffer {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// Appends a quad given in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br);
};

} // namespace engine
