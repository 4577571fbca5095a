/*
 * Draws one textured, tinted quad over the object's rectangle. The setters store a changed value
 * and mark the vertices dirty; OnPopulateMesh reads the stored state when the mesh is built.
 */
#include "engine/widgets/raw_image.hpp"

#include "engine/scene/rect_transform.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<const Texture> texture) {
    // Compares pointers, not pixels: setting the same texture object again causes no rebuild.
    if (texture == _texture)
        return;
    _texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(engine::Rect uv) {
    if (uv == _uvRect)
        return;
    _uvRect = uv;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(MeshBuffer& mesh) {
    engine::Rect r = Rect().GetRect();
    engine::Rect uv = _uvRect;
    std::uint32_t c = ToColor32(_color).Packed();
    // Corners go bottom-left, top-left, top-right, bottom-right. A uv of {0.5, 0, 0.5, 1}
    // stretches the texture's right half over the whole rectangle.
    mesh.AddQuad(Vertex{{r.x, r.y}, {uv.x, uv.y}, c},
                 Vertex{{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, c},
                 Vertex{{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, c},
                 Vertex{{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, c});
}

void RawImage::Reflect(runtime::ClassBuilder<RawImage>& t) {
    t.Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

} // namespace engine
