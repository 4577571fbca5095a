// Draws the live particles of the particle system on the same object as quads: the sprite (or, without
// one, a soft round dot) centred on each particle, `size` world units across, turned by its rotation
// and tinted by its colour times `color`. It sorts by the system's sorting layer and order among the
// world sprites and world-space canvases; under a canvas it draws at its place in the canvas's
// hierarchy order, in the canvas's drawing space. Particles are rebuilt into quads every frame they
// are drawn: linear in the live particles, no allocation once the scene renderer's buffer has grown.
#pragma once

#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/vertex.hpp"
#include "engine/scene/component.hpp"

#include <memory>

namespace engine {

class ParticleSystem;

class ParticleRenderer final : public Behaviour {
public:
    /// Null: the scene renderer's soft round dot.
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    /// Null: the default effect.
    std::shared_ptr<const Material> material;

    /// The system on the same object; null when there is none.
    ParticleSystem* System() const;
    /// Appends one quad per live particle in world units (the whole 0..1 texture without a sprite).
    /// Answers how many it appended.
    int AppendMesh(MeshBuffer& mesh) const;

    static void Reflect(runtime::ClassBuilder<ParticleRenderer>& t);
};

} // namespace engine
