/*
 * Builds a textured quad for each particle of the system on the same object and appends it to a
 * shared mesh. Particle positions pass through the system's matrix, but the corners are laid out
 * afterwards in the xy plane, so the emitter's own rotation moves the particles without turning
 * their quads. The sprite supplies the texture area and the proportions, and the renderer's colour
 * multiplies each particle's.
 */
#include "engine/render/particle_renderer.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/scene/scene_object.hpp"
#include "runtime/types/type_registry.hpp"

#include <cmath>
#include <numbers>

namespace engine {

ParticleSystem* ParticleRenderer::System() const {
    return Owner().GetComponent<ParticleSystem>();
}

int ParticleRenderer::AppendMesh(MeshBuffer& mesh) const {
    const ParticleSystem* system = System();
    if (!system || system->ParticleCount() == 0)
        return 0;
    const Matrix4x4 toWorld = system->SimulationToWorld();
    // Sizes follow the space's scale along x, so a scaled-up emitter makes bigger particles.
    const Vector3 axis = toWorld.MultiplyVector({1, 0, 0});
    const float spaceScale = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    Rect uv{0, 0, 1, 1};
    // Particle size sets the width and the sprite's proportions set the height. Size 2 at scale
    // 1.5 with a 100 by 50 sprite gives half extents of 1.5 and 0.75.
    float aspect = 1; // height over width
    if (sprite) {
        uv = sprite->UvRect();
        if (sprite->rect.width > 0)
            aspect = sprite->rect.height / sprite->rect.width;
    }
    for (const Particle& p : system->Particles()) {
        const Vector3 centre = toWorld.MultiplyPoint3x4(p.position);
        const float halfWidth = p.size * spaceScale * 0.5f;
        const float halfHeight = halfWidth * aspect;
        const float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians), s = std::sin(radians);
        // Rotates an offset about the particle's centre, counter-clockwise for positive degrees
        // with y up. Depth is dropped.
        auto corner = [&](float x, float y) {
            return Vector2{centre.x + x * c - y * s, centre.y + x * s + y * c};
        };
        const Color tint{p.color.r * color.r, p.color.g * color.g, p.color.b * color.b, p.color.a * color.a};
        const std::uint32_t packed = ToColor32(tint).Packed();
        mesh.AddQuad(Vertex{corner(-halfWidth, -halfHeight), {uv.x, uv.y}, packed},
                     Vertex{corner(-halfWidth, halfHeight), {uv.x, uv.y + uv.height}, packed},
                     Vertex{corner(halfWidth, halfHeight), {uv.x + uv.width, uv.y + uv.height}, packed},
                     Vertex{corner(halfWidth, -halfHeight), {uv.x + uv.width, uv.y}, packed});
    }
    return system->ParticleCount();
}

void ParticleRenderer::Reflect(runtime::ClassBuilder<ParticleRenderer>& t) {
    t.Field("sprite", &ParticleRenderer::sprite).Field("color", &ParticleRenderer::color);
}

} // namespace engine
