/*
 * Turns a world into a few renderer passes, rebuilding a canvas's triangles only when its cache is
 * not valid or the signature of its hierarchy has changed. `Render` first runs `Fit`, whose
 * `Collect` refills the lists of cameras, world items and root canvases, then prepares those
 * canvases, and only then opens passes. The passes submit canvases from their caches, while
 * sprites and particles are built into the shared `_scratch` at submission. The lists hold raw
 * pointers into the world, so each frame collects them again before use.
 */
#include "engine/render/scene_renderer.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera2d.hpp"
#include "engine/render/particle_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/canvas_scaler.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/rect_mask_2d.hpp"
#include "engine/widgets/text_services.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Folds `v` into `h` so that order counts: the shifted copies of `h` make the same values in
// another sequence give, in practice, another result.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

/// The signature of everything below `t` that affects what a canvas draws (no allocation).
std::uint64_t Signature(const Transform& t, std::uint64_t h) {
    const SceneObject& object = t.Owner();
    if (!object.ActiveInHierarchy())
        return h;
    h = Mix(h, static_cast<std::uint64_t>(object.InstanceId()));
    h = Mix(h, t.Version());
    // The version is doubled to free the lowest bit for the enabled flag: version 7 gives 15 when
    // enabled and 14 when disabled.
    for (const auto& component : object.Components())
        if (auto* canvas = dynamic_cast<const Canvas*>(component.get()))
            h = Mix(h, canvas->Version() * 2 + (canvas->Enabled() ? 1 : 0));
    // The marker mixed in after each child records where its subtree ends, so turning a child into
    // a sibling alters the hash even if the visiting order stays the same.
    for (const Transform* child : t.Children())
        h = Mix(Signature(*child, h), 0x51u);
    return h;
}

/// A white dot whose alpha falls smoothly from the middle to the edge (straight alpha).
std::vector<std::uint8_t> DotPixels(int size) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size) * 4, 255);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // Corners lie further than 1 from the middle; the clamp gives them alpha 0, where the
            // cubic below would rise again.
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const float a = 1 - d * d * (3 - 2 * d); // smoothstep down to the rim
            rgba[static_cast<std::size_t>(y * size + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(a * 255));
        }
    return rgba;
}

// Layers outside 0 to 31 have no bit in the mask and always pass; the range test also keeps the
// shift valid. With mask 5 (bits 0 and 2), layer 2 is seen and layer 1 is not.
bool SeesLayer(const Camera& camera, int layer) {
    return layer < 0 || layer > 31 || (camera.cullingMask >> layer & 1u) != 0;
}

} // namespace

SceneRenderer::SceneRenderer(Renderer2D& renderer)
    : _renderer(renderer) {}

SceneRenderer::~SceneRenderer() = default;

// Visits parents before children, so the lists are in hierarchy order, which later decides ties.
// `underCanvas` is passed by value: setting it affects this object's remaining components and its
// descendants, not its siblings.
void SceneRenderer::CollectFrom(Transform& t, bool underCanvas) {
    SceneObject& object = t.Owner();
    if (!object.ActiveInHierarchy())
        return;
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (auto* camera = dynamic_cast<Camera*>(c); camera && camera->Enabled())
            _cameras.push_back(camera);
        else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c); sprite && sprite->Enabled())
            _worldItems.push_back({sprite, nullptr, nullptr, object.Layer()});
        else if (auto* particles = dynamic_cast<ParticleRenderer*>(c);
                 particles && particles->Enabled() && !underCanvas)
            _worldItems.push_back({nullptr, nullptr, particles, object.Layer()});
        else if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->Enabled() && !underCanvas) {
            // Canvases nested below this one are not listed, because `Gather` reaches their
            // graphics from this root. A disabled canvas leaves the flag alone, so an enabled one
            // beneath it can become a root itself.
            underCanvas = true;
            if (canvas->renderMode == RenderMode::WorldSpace)
                _worldItems.push_back({nullptr, canvas, nullptr, object.Layer()});
            else
                _screenCanvases.push_back(canvas);
        }
    }
    for (Transform* child : t.Children())
        CollectFrom(*child, underCanvas);
}

void SceneRenderer::Collect(World& world) {
    _cameras.clear();
    _worldItems.clear();
    _screenCanvases.clear();
    for (const auto& scene : world.Scenes())
        for (Transform* root : scene->Roots())
            CollectFrom(*root, false);
    // Lower depth comes first, so later cameras paint over earlier ones; the stable sort keeps
    // hierarchy order between equal depths.
    std::stable_sort(_cameras.begin(), _cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

// Appends the draw items of `t` and its descendants depth first, since the renderer breaks ties by
// submission order. Graphics' vertices are baked in world space here, which is why transform
// versions belong in the signature.
void SceneRenderer::Gather(Transform& t, CanvasCache& cache) {
    SceneObject& object = t.Owner();
    if (!object.ActiveInHierarchy())
        return;
    for (const auto& component : object.Components()) {
        if (auto* particles = dynamic_cast<const ParticleRenderer*>(component.get())) {
            // Recorded whether enabled or not: the flag and the particles are read at submission.
            DrawState state;
            state.clip = RectMask2D::ClipFor(t);
            if (Canvas* canvas = Canvas::NearestAbove(t)) {
                state.layer = canvas->SortingCanvas().sortingLayer;
                state.order = canvas->SortingCanvas().sortingOrder;
            }
            cache.items.push_back({state, 0, particles});
            continue;
        }
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->Enabled())
            continue;
        std::uint64_t builds = graphic->MeshBuildCount();
        const MeshBuffer& mesh = graphic->Mesh();
        if (graphic->MeshBuildCount() != builds)
            ++_stats.meshBuilds;
        std::span<const GraphicPart> extra = graphic->ExtraParts();
        if (mesh.indices.empty() && extra.empty())
            continue;
        Canvas* owner = graphic->GetCanvas();
        if (!owner)
            continue;
        Canvas& sorting = owner->SortingCanvas();
        float alpha = CanvasGroup::EffectiveAlpha(t);
        // A fully faded graphic yields no items, but its children are still visited and evaluate
        // their own alpha.
        if (alpha <= 0)
            continue;
        DrawState state;
        state.material = graphic->GetMaterial().get();
        state.clip = RectMask2D::ClipFor(t);
        state.layer = sorting.sortingLayer;
        state.order = sorting.sortingOrder;
        const Matrix4x4& toWorld = t.LocalToWorld();
        auto add = [&](const MeshBuffer& source, const Texture* texture) {
            if (source.indices.empty())
                return;
            // `meshCount` is the number in use and may be below `meshes.size()`: buffers from
            // earlier builds are refilled. Growing may move the vector's elements, so items store
            // an index, not a pointer.
            if (cache.meshCount == cache.meshes.size())
                cache.meshes.emplace_back();
            MeshBuffer& out = cache.meshes[cache.meshCount];
            out.Clear();
            for (const Vertex& v : source.vertices) {
                Vertex w = v;
                w.position = toWorld.MultiplyPoint3x4({v.position.x, v.position.y, 0}).XY();
                if (alpha < 1) {
                    // Alpha is the top byte of the packed colour: 255 at a group alpha of 0.5
                    // gives 127.5, rounded to 128. The other three bytes stay as they are.
                    auto a = static_cast<std::uint32_t>(std::lround((v.color >> 24) * alpha));
                    w.color = (v.color & 0x00FFFFFFu) | a << 24;
                }
                out.vertices.push_back(w);
            }
            out.indices.insert(out.indices.end(), source.indices.begin(), source.indices.end());
            DrawState s = state;
            s.texture = texture;
            cache.items.push_back({s, cache.meshCount++});
        };
        // The main mesh goes in before the extra parts, so at equal sorting the parts draw over
        // it.
        add(mesh, graphic->MainTexture());
        for (const GraphicPart& part : extra)
            if (part.mesh)
                add(*part.mesh, part.texture);
    }
    for (Transform* child : t.Children())
        Gather(*child, cache);
}

void SceneRenderer::Rebuild(Canvas& root, CanvasCache& cache) {
    cache.items.clear();
    cache.meshCount = 0;
    Gather(root.GetTransform(), cache);
    ++_stats.canvasRebuilds;
}

SceneRenderer::CanvasCache& SceneRenderer::Prepare(Canvas& canvas) {
    // A canvas met for the first time gets a default entry whose `valid` is false, which forces a
    // build whatever the signature.
    CanvasCache& cache = _caches[canvas.InstanceId()];
    cache.seen = true;
    std::uint64_t signature = Signature(canvas.GetTransform(), 0xC0FFEEull);
    if (!cache.valid || cache.signature != signature) {
        Rebuild(canvas, cache);
        cache.signature = signature;
        cache.valid = true;
    }
    return cache;
}

void SceneRenderer::SubmitCanvas(const CanvasCache& cache) {
    for (const CachedItem& item : cache.items) {
        if (item.particles) {
            if (item.particles->Enabled())
                SubmitParticles(*item.particles, item.state);
        } else {
            _renderer.Submit(item.state, cache.meshes[item.mesh]);
        }
    }
}

const Texture& SceneRenderer::DotTexture() {
    if (!_dot) {
        constexpr int Size = 64;
        _dot = std::make_unique<Texture>(Size, Size, DotPixels(Size));
    }
    return *_dot;
}

void SceneRenderer::SubmitParticles(const ParticleRenderer& particles, DrawState state) {
    _scratch.Clear();
    const int count = particles.AppendMesh(_scratch);
    if (count == 0)
        return;
    state.texture = particles.sprite ? particles.sprite->texture.get() : &DotTexture();
    state.material = particles.material.get();
    _renderer.Submit(state, _scratch);
    _stats.particles += count;
}

// Drawing happens in `End`, not in `Submit`, so text pages that changed while meshes were built
// must be uploaded before it.
void SceneRenderer::FinishPass(World& world) {
    if (TextServices* text = TextServices::Find(world))
        text->UploadDirtyPages();
    _renderer.End();
}

void SceneRenderer::Fit(World& world, Vector2 targetPixels) {
    Collect(world);
    for (Camera* camera : _cameras)
        camera->SetTargetSize(targetPixels);
    for (Canvas* canvas : _screenCanvases) {
        if (auto* scaler = canvas->Owner().GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
            scaler->Apply(targetPixels);
        canvas->FitToScreen(targetPixels);
    }
}

void SceneRenderer::Render(World& world, Vector2 targetPixels, RenderTarget* target, Color emptyColor) {
    _stats = {};
    _renderer.BeginFrame();
    Fit(world, targetPixels);
    for (auto& [id, cache] : _caches)
        cache.seen = false;

    // Preparing every listed canvas before the first pass means one seen by several cameras is
    // built at most once per frame. It also marks canvases that no camera sees, so culling does
    // not evict their entries at the end.
    for (WorldItem& item : _worldItems)
        if (item.canvas)
            Prepare(*item.canvas);
    for (Canvas* canvas : _screenCanvases)
        Prepare(*canvas);

    _stats.cameras = static_cast<int>(_cameras.size());
    for (Camera* camera : _cameras) {
        Camera2D view = camera->Compute(targetPixels);
        _renderer.Begin(CameraPass(
            view, target, camera->clearColor ? std::optional<Color>(camera->backgroundColor) : std::nullopt));
        for (const WorldItem& item : _worldItems) {
            if (!SeesLayer(*camera, item.layer))
                continue;
            if (item.sprite) {
                if (!item.sprite->sprite)
                    continue;
                _scratch.Clear();
                item.sprite->AppendMesh(_scratch);
                _renderer.Submit({.texture = item.sprite->sprite->texture.get(),
                                  .material = item.sprite->material.get(),
                                  .layer = item.sprite->sortingLayer,
                                  .order = item.sprite->sortingOrder},
                                 _scratch);
                ++_stats.sprites;
            } else if (item.particles) {
                // World particles take their layer and order from their system and are skipped
                // without one; those under a canvas carry the canvas's sorting instead.
                const ParticleSystem* system = item.particles->System();
                if (system)
                    SubmitParticles(*item.particles,
                                    {.layer = system->sortingLayer, .order = system->sortingOrder});
            } else {
                SubmitCanvas(_caches[item.canvas->InstanceId()]);
            }
        }
        FinishPass(world);

        bool any = false;
        for (Canvas* canvas : _screenCanvases)
            if (canvas->renderMode == RenderMode::ScreenSpaceCamera && canvas->worldCamera.Get() == camera) {
                // Opened only when the first bound canvas turns up, as a separate pass without a
                // clear, so its items land over the camera's world whatever their sorting layers.
                if (!any)
                    _renderer.Begin(CameraPass(view, target));
                any = true;
                SubmitCanvas(_caches[canvas->InstanceId()]);
            }
        if (any)
            FinishPass(world);
    }

    Camera2D screen = Camera2D::PixelPerfect(targetPixels);
    // Runs even without overlay canvases, since with no camera this is the pass that clears the
    // target.
    _renderer.Begin(
        CameraPass(screen, target, _cameras.empty() ? std::optional<Color>(emptyColor) : std::nullopt));
    for (Canvas* canvas : _screenCanvases)
        if (canvas->renderMode == RenderMode::ScreenSpaceOverlay || !canvas->worldCamera.Get())
            SubmitCanvas(_caches[canvas->InstanceId()]);
    FinishPass(world);

    // Canvases gone from the scene leave the cache.
    std::erase_if(_caches, [](const auto& entry) { return !entry.second.seen; });
    _stats.drawCalls = _renderer.Stats().drawCalls;
}

} // namespace engine
