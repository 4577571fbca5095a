// Repeats a sprite's texture once per `_textureSize` world units: on waking it sets the texture scale
// of the sprite renderer's own copy of its material to the renderer's world size over `_textureSize`.
// The texture itself must repeat (`WrapMode::Repeat`). A sprite renderer is required on the same
// object (a `runtime::Exception` naming the object otherwise); one without a material is left alone.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

#include <memory>

namespace engine {
struct Material;
}

namespace toolkit {

class TextureTiling final : public engine::Behaviour {
public:
    engine::Vector2 _textureSize{1, 1};
    /// The texture property the scale applies to.
    static constexpr const char* TextureId = "_Texture";

    /// Sets the scale again (after the size or `_textureSize` changed).
    void ApplyToMaterial();

protected:
    void Awake() override { ApplyToMaterial(); }

private:
    std::shared_ptr<engine::Material> _material; ///< the renderer's own copy, once made
};

} // namespace toolkit
