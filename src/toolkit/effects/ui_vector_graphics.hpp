// The base of graphics drawn in code: it hands a subclass its rectangle's corners and offers quad
// builders. Note the corners: `lt` is (right, bottom) and `rb` is (left, top) of the rectangle, the x
// values exchanged; subclasses are written against that.
#pragma once

#include "engine/render/texture.hpp"
#include "engine/widgets/graphic.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace toolkit {

class UIVectorGraphics : public engine::Graphic {
public:
    const std::shared_ptr<const engine::Texture>& texture() const { return _texture; }
    /// A different texture rebuilds the mesh and the material.
    void SetTexture(std::shared_ptr<const engine::Texture> texture);
    /// The texture, or null (plain white) when none is set.
    const engine::Texture* MainTexture() const override { return _texture.get(); }

    /// Four vertices (c1.x,c1.y) (c2.x,c1.y) (c2.x,c2.y) (c1.x,c2.y) with matching texture
    /// coordinates, and the indices s, s+2, s+1, s+3, s+2, s.
    static void AddQuad(std::vector<engine::Vertex>& vertices, std::vector<std::uint32_t>& indices,
                        engine::Vector2 corner1, engine::Vector2 corner2, engine::Vector2 uvCorner1,
                        engine::Vector2 uvCorner2, const engine::Color& color);
    /// The same into a mesh: triangles (s, s+2, s+1) and (s+3, s+2, s).
    static void AddQuad(engine::MeshBuffer& mesh, engine::Vector2 corner1, engine::Vector2 corner2,
                        engine::Vector2 uvCorner1, engine::Vector2 uvCorner2, const engine::Color& color);
    /// A quad with a colour per corner.
    static void AddQuad(engine::MeshBuffer& mesh, engine::Vector2 lt, engine::Vector2 rb,
                        engine::Vector2 uvLT, engine::Vector2 uvRB, const engine::Color& cLT,
                        const engine::Color& cRT, const engine::Color& cLB, const engine::Color& cRB);

protected:
    UIVectorGraphics() = default;
    void OnPopulateMesh(engine::MeshBuffer& mesh) override;
    /// Emits the geometry; the mesh is empty when it is called.
    virtual void DoRenderVertices(engine::MeshBuffer& mesh, engine::Vector2 lt, engine::Vector2 rb) = 0;

private:
    std::shared_ptr<const engine::Texture> _texture;
};

} // namespace toolkit
