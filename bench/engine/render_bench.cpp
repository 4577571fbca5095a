// 2,000 sprites of one atlas moving every frame: the processor's cost of building their quads,
// submitting, sorting and batching them (drawing off: everything before the rasteriser), and the same
// frame drawn into a 1280x720 target by the software rasteriser.
#include "allocation_counter.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/camera2d.hpp"
#include "engine/render/image.hpp"
#include "engine/render/image_mesh.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/window.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr int SpriteCount = 2000;
constexpr float Width = 1280, Height = 720;

// The sprite is borrowed from the scene's atlas, which must live as long as the mover.
struct Mover {
    const Sprite* sprite;
    Vector2 position;
    Vector2 velocity;
};

// Members are destroyed from the bottom up, so the target, atlas and renderer are gone before the
// window the renderer was built on.
struct Scene {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer2D> renderer;
    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<RenderTarget> target;
    std::vector<Mover> movers;
    MeshBuffer mesh;

    Scene() {
        // The last argument 0 keeps a driver the caller has already chosen. It has to be set
        // before the window is made.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = std::make_unique<Window>(
            WindowOptions{.width = 1280, .height = 720, .vsync = false, .hidden = true});
        renderer = std::make_unique<Renderer2D>(*window);
        // A 256x256 atlas of sixteen 64x64 sprites.
        Image pixels(256, 256, {255, 200, 120, 255});
        AtlasSheet sheet{"atlas.png", {}};
        // Sprites fill the sheet row by row, four to a row: sprite 6 sits at x = 128, y = 64.
        for (int i = 0; i < 16; ++i)
            sheet.sprites.push_back({"s" + std::to_string(i), static_cast<float>(i % 4 * 64),
                                     static_cast<float>(i / 4 * 64), 64, 64});
        atlas = std::make_unique<Atlas>(sheet, std::make_shared<Texture>(pixels), "atlas.json");
        target = std::make_unique<RenderTarget>(1280, 720);
        std::uint32_t seed = 12345;
        // A small generator with a fixed seed, so each run gets the same movers. Dropping the low
        // 8 bits leaves 24, which a float holds exactly, and dividing by 2^24 gives a value from 0
        // up to but not including 1.
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < SpriteCount; ++i)
            movers.push_back({&atlas->Sprites()[i % 16],
                              {next() * Width, next() * Height},
                              {next() * 200 - 100, next() * 200 - 100}});
    }

    void Frame() {
        const float dt = 1.0f / 60;
        for (Mover& m : movers) {
            m.position += m.velocity * dt;
            // A mover may end a frame just outside. Since the step is constant, the turned
            // velocity takes it back by the same distance in the next frame, so it does not flip
            // back and forth at the edge.
            if (m.position.x < 0 || m.position.x > Width)
                m.velocity.x = -m.velocity.x;
            if (m.position.y < 0 || m.position.y > Height)
                m.velocity.y = -m.velocity.y;
        }
        Camera2D camera = Camera2D::PixelPerfect({Width, Height});
        renderer->BeginFrame();
        renderer->Begin(CameraPass(camera, target.get(), Color(0.9f, 0.95f, 1, 1)));
        mesh.Clear();
        for (const Mover& m : movers) {
            Rect bounds = m.sprite->LocalBounds();
            BuildImageMesh(m.sprite,
                           {m.position.x + bounds.x, m.position.y + bounds.y, bounds.width, bounds.height},
                           {}, mesh);
        }
        // All the quads share the atlas texture and go in as one mesh, after the loop has filled
        // it.
        renderer->Submit({.texture = atlas->Texture().get(), .layer = 1}, mesh);
        renderer->End();
    }
};

// Built on first use and shared by both benchmarks, so movers carry on from where the last run
// left them and any setting changed on the renderer must be put back.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

void Report(benchmark::State& state, Scene& scene, std::uint64_t allocationsBefore, std::int64_t frames) {
    state.counters["draw_calls"] = scene.renderer->Stats().drawCalls;
    state.counters["vertices"] = scene.renderer->Stats().vertices;
    state.counters["allocs_per_frame"] =
        frames > 0
            ? static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames)
            : 0;
}

void BM_MovingSprites_BeforeRasteriser(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.renderer->SetDrawingEnabled(false);
    scene.Frame(); // buffers grow once
    // Read after the first frame, so that growing the buffers is not counted.
    std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        scene.Frame();
    Report(state, scene, before, state.iterations());
    // The scene is shared, and the drawn benchmark relies on drawing being on.
    scene.renderer->SetDrawingEnabled(true);
}
BENCHMARK(BM_MovingSprites_BeforeRasteriser)->Unit(benchmark::kMillisecond);

void BM_MovingSprites_Drawn(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.Frame();
    for (auto _ : state) {
        scene.Frame();
        // Inside the loop, so the time Finish takes belongs to the frame.
        scene.renderer->Finish();
    }
    state.counters["draw_calls"] = scene.renderer->Stats().drawCalls;
}
BENCHMARK(BM_MovingSprites_Drawn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
