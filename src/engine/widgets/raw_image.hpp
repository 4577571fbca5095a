// A texture drawn over the rectangle through a rectangle of its texture coordinates (0..1; beyond that
// repeats when the texture repeats). Render targets and photos use it.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/widgets/graphic.hpp"

#include <memory>

namespace engine {

class RawImage final : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture);
    engine::Rect UvRect() const { return _uvRect; }
    void SetUvRect(engine::Rect uv);

    const Texture* MainTexture() const override { return _texture.get(); }

    static void Reflect(runtime::ClassBuilder<RawImage>& t);

protected:
    void OnPopulateMesh(MeshBuffer& mesh) override;

private:
    std::shared_ptr<const Texture> _texture;
    engine::Rect _uvRect{0, 0, 1, 1};
};

} // namespace engine
