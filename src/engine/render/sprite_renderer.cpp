/*
 * Turns a sprite and its object's transform into a world-space quad, or into the box around it.
 * Both go through one corner helper, whose order matches what `MeshBuffer::AddQuad` expects;
 * without a sprite neither reaches it. Changing the picture by name goes through the world's
 * `SpriteCatalog`.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/sprite_catalog.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <array>

namespace engine {

namespace {

/// The sprite's corners in world units: bottom-left, top-left, top-right, bottom-right.
std::array<Vector3, 4> Corners(const SpriteRenderer& r) {
    // Reads `r.sprite` unchecked, so callers must rule out null first.
    Rect local = r.sprite->LocalBounds();
    const Transform& t = r.GetTransform();
    Vector2 min = local.Min(), max = local.Max();
    return {t.TransformPoint({min.x, min.y, 0}), t.TransformPoint({min.x, max.y, 0}),
            t.TransformPoint({max.x, max.y, 0}), t.TransformPoint({max.x, min.y, 0})};
}

} // namespace

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite)
        return {GetTransform().Position().x, GetTransform().Position().y, 0, 0};
    auto corners = Corners(*this);
    // Rotation or a negative scale can put any corner at an extreme, so all four are compared: a 2
    // x 2 square turned by 45 degrees gets a box about 2.83 wide.
    Vector2 lo = corners[0].XY(), hi = corners[0].XY();
    for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

void SpriteRenderer::AppendMesh(MeshBuffer& mesh) const {
    if (!sprite)
        return;
    auto p = Corners(*this);
    Rect uv = sprite->UvRect();
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // Flipping swaps texture coordinates, not positions, so the quad and `WorldBounds` stay put: u
    // from 0.25 to 0.5 becomes 0.5 to 0.25.
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(v0, v1);
    std::uint32_t c = ToColor32(color).Packed();
    mesh.AddQuad(Vertex{p[0].XY(), {u0, v0}, c}, Vertex{p[1].XY(), {u0, v1}, c},
                 Vertex{p[2].XY(), {u1, v1}, c}, Vertex{p[3].XY(), {u1, v0}, c});
}

void SpriteRenderer::SetSpriteByName(std::string_view name) {
    if (auto found = GetWorld().Extension<SpriteCatalog>().Find(name))
        sprite = std::move(found);
}

void SpriteRenderer::Reflect(runtime::ClassBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

} // namespace engine
