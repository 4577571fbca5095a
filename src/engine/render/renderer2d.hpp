// The batching 2D renderer: everything on screen is triangles submitted here.
//
//   engine::Window window({.title = "Demo", .hidden = true});
//   engine::Renderer2D renderer(window);
//   engine::Atlas atlas = engine::Atlas::LoadFile("art/shop.json");
//   const engine::Sprite& rose = atlas.Get("rose");
//   engine::Camera2D camera = engine::Camera2D::PixelPerfect(window.SizeInPixels().ToFloat());
//   engine::MeshBuffer mesh;
//
//   renderer.BeginFrame();
//   renderer.Begin(engine::CameraPass(camera, nullptr, engine::Color(1, 0.96f, 0.9f)));
//   mesh.Clear();
//   engine::BuildImageMesh(&rose, {100, 100, 64, 64}, {}, mesh);
//   renderer.Submit({.texture = rose.texture.get(), .layer = 2}, mesh);
//   renderer.End();      // sorts, batches and draws
//   window.Present();    // renderer.Stats().drawCalls == 1
//
// Within a pass, items draw in the order (layer, order in layer, submission); ties keep submission
// order. Consecutive items with the same texture, material (by address) and clip form one batch and
// one draw call, so interleaving two textures costs a draw call per change. Blending is premultiplied
// alpha over the target (vertex colours are straight; textures are premultiplied on upload); there is
// no culling and no depth. Submitted vertices are copied, so the caller's buffers may change at once;
// textures and materials must live until `End`. Buffers are kept between frames: once they have grown,
// a frame of the same size allocates nothing. Needs the window's context current on this thread.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/effect_library.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/vertex.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Window;
struct Camera2D;
struct Material;

/// Where a pass draws and how world units reach the target.
struct RenderPass {
    Matrix4x4 viewProjection;
    RenderTarget* target = nullptr; ///< null: the window
    std::optional<RectInt>
        viewport; ///< pixels of the target from its bottom-left; the whole target if absent
    std::optional<Color> clearColor; ///< fills the viewport first (straight alpha)
};

/// A pass for a camera: its view-projection and its pixel rectangle of the target.
RenderPass CameraPass(const Camera2D& camera, RenderTarget* target = nullptr,
                      std::optional<Color> clearColor = std::nullopt);

/// How a submitted item is drawn and where it sorts.
struct DrawState {
    const Texture* texture = nullptr;   ///< null: plain white
    const Material* material = nullptr; ///< null: the default effect
    std::optional<Rect> clip;           ///< in the pass's world units; nothing outside it is drawn
    int layer = 0;
    int order = 0; ///< order within the layer
};

struct RenderStats {
    int drawCalls = 0;
    int vertices = 0;
    int items = 0;
    int passes = 0;
};

class Renderer2D {
public:
    explicit Renderer2D(Window& window);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    /// With drawing off, passes still sort, batch and count (statistics stay those of a drawn frame)
    /// but nothing reaches the GPU: for runs that only need the logic, and for timing the CPU side.
    void SetDrawingEnabled(bool enabled) { _drawing = enabled; }
    bool DrawingEnabled() const { return _drawing; }

    /// Starts counting a new frame's statistics.
    void BeginFrame() { _stats = {}; }
    const RenderStats& Stats() const { return _stats; }

    /// Binds the pass's target and clears it if asked. `InvalidOperationException` inside a pass.
    void Begin(const RenderPass& pass);
    /// An indexed triangle list; indices count from the first of `vertices`. `ArgumentException` for
    /// an index count that is not a multiple of three, `ArgumentOutOfRangeException` for an index past
    /// the vertices, `InvalidOperationException` outside a pass.
    void Submit(const DrawState& state, std::span<const Vertex> vertices,
                std::span<const std::uint32_t> indices);
    void Submit(const DrawState& state, const MeshBuffer& mesh) {
        Submit(state, mesh.vertices, mesh.indices);
    }
    /// A plain triangle list (three vertices per triangle).
    void SubmitTriangles(const DrawState& state, std::span<const Vertex> vertices);
    /// One quad: bottom-left, top-left, top-right, bottom-right.
    void SubmitQuad(const DrawState& state, const std::array<Vertex, 4>& corners);
    /// Sorts, batches and draws what the pass received; the pass ends.
    void End();

    /// Blurs `source` into `destination` in two passes (across, then up) with a Gaussian of `radius`
    /// texels (at most 32). Outside a pass only; nothing happens with drawing off.
    void Blur(const Texture& source, RenderTarget& destination, float radius);

    /// Waits until the GPU has drawn everything submitted so far (for timing and read-back).
    void Finish();

    const Texture& WhiteTexture() const { return *_white; }

private:
    struct Item {
        int layer;
        int order;
        std::uint32_t sequence;
        const Texture* texture;
        const Material* material;
        Rect clip;
        bool clipped;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    std::uint32_t PushVertices(std::span<const Vertex> vertices);
    void PushItem(const DrawState& state, std::uint32_t firstIndex);
    void BindPassState();
    void Upload();
    void DrawBatch(const Item& first, std::uint32_t indexOffset, std::uint32_t indexCount);
    void BlurPasses(const Texture& source, RenderTarget& temp, RenderTarget& destination, float radius);
    RectInt ScissorFor(const Item& item) const;

    Window& _window;
    EffectLibrary _effects;
    std::unique_ptr<Texture> _white;
    std::unique_ptr<RenderTarget> _blurTemp;
    std::unique_ptr<RenderTarget> _blurResult;

    bool _drawing = true;
    bool _inPass = false;
    RenderPass _pass;
    RectInt _viewport;
    std::vector<Item> _items;
    std::vector<std::uint32_t> _sorted;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _drawIndices;

    std::uint32_t _vao = 0, _vertexBuffer = 0, _indexBuffer = 0;
    std::uint32_t _quadVao = 0, _quadBuffer = 0;
    std::size_t _vertexCapacity = 0, _indexCapacity = 0;
    RenderStats _stats;
};

} // namespace engine
