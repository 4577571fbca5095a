// Draws a world once per frame. For each enabled camera in depth order: its world items (sprite
// renderers, particle renderers and world-space canvases whose object layer the camera sees, sorted by
// sorting layer and order, ties in hierarchy order), then the screen-space canvases bound to that camera.
// Overlay canvases (and screen-space canvases without a camera) go on top, sorted by sorting layer and order.
// Canvases draw their graphics in hierarchy order, faded by canvas groups and clipped by rect masks;
// inactive objects and disabled components draw nothing. Particle renderers under a canvas draw at
// their place in its hierarchy order; their quads are built anew each frame, outside the cache.
//
// Each root canvas keeps its built triangles and reuses them while nothing below it changed (its
// canvases' versions and the transforms' versions), so an unchanged canvas builds no mesh and, once
// the buffers have grown, a frame allocates nothing. Needs the renderer's GL context.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/render/renderer2d.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class ParticleRenderer;
class SpriteRenderer;
class Texture;
class Transform;
class World;

struct SceneRenderStats {
    int drawCalls = 0;
    int cameras = 0;
    int canvasRebuilds = 0; ///< canvases whose triangles were gathered again
    int meshBuilds = 0;     ///< graphics whose mesh was built again
    int sprites = 0;
    int particles = 0; ///< particle quads drawn
};

class SceneRenderer {
public:
    /// The renderer must outlive this object.
    explicit SceneRenderer(Renderer2D& renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws `world` into `target` (null: the window) of `targetPixels`; fits screen-space canvases and
    /// sets the cameras' target size. With no camera, the target is cleared to `emptyColor` first.
    void Render(World& world, Vector2 targetPixels, RenderTarget* target = nullptr,
                Color emptyColor = Color::Black());
    /// What `Render` does before drawing, alone: fits the screen-space canvases to `targetPixels` and
    /// sets the cameras' target size, so that a frame that is not drawn still places the interface (and
    /// its taps) where a drawn one would. Walks the world once.
    void Fit(World& world, Vector2 targetPixels);
    const SceneRenderStats& Stats() const { return _stats; }
    /// Forgets the cached canvases (they are rebuilt at the next frame).
    void ClearCache() { _caches.clear(); }

private:
    struct CachedItem {
        DrawState state;
        std::uint32_t mesh;
        const ParticleRenderer* particles = nullptr; ///< built at submission instead of `mesh`
    };
    struct CanvasCache {
        std::uint64_t signature = 0;
        bool valid = false;
        std::vector<CachedItem> items;
        std::vector<MeshBuffer> meshes;
        std::uint32_t meshCount = 0;
        bool seen = false;
    };
    struct WorldItem {
        SpriteRenderer* sprite;
        Canvas* canvas;
        ParticleRenderer* particles;
        int layer; ///< the object's layer, for camera culling
    };

    void Collect(World& world);
    void CollectFrom(Transform& t, bool underCanvas);
    CanvasCache& Prepare(Canvas& canvas);
    void Rebuild(Canvas& root, CanvasCache& cache);
    void Gather(Transform& t, CanvasCache& cache);
    void SubmitCanvas(const CanvasCache& cache);
    void SubmitParticles(const ParticleRenderer& particles, DrawState state);
    const Texture& DotTexture();
    void FinishPass(World& world);

    Renderer2D& _renderer;
    SceneRenderStats _stats;
    std::vector<Camera*> _cameras;
    std::vector<WorldItem> _worldItems;
    std::vector<Canvas*> _screenCanvases;
    std::map<std::int64_t, CanvasCache> _caches; ///< by the root canvas's instance id; lookup only
    MeshBuffer _scratch;
    std::unique_ptr<Texture> _dot;
};

} // namespace engine
