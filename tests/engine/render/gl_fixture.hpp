// A hidden window with a real GLES context (off screen unless the environment picks a driver) and a
// renderer, shared by the tests of one suite; tests skip only when no context can be had.
#pragma once

#include "engine/render/camera2d.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/window.hpp"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace engine::testing {

class GlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            _window = std::make_unique<Window>(WindowOptions{
                .title = "render tests", .width = 64, .height = 48, .vsync = false, .hidden = true});
            _renderer = std::make_unique<Renderer2D>(*_window);
        } catch (const std::exception& e) {
            _error = e.what();
        }
    }
    static void TearDownTestSuite() {
        _renderer.reset();
        _window.reset();
    }
    void SetUp() override {
        if (!_window)
            GTEST_SKIP() << _error;
    }

    static Window& window() { return *_window; }
    static Renderer2D& renderer() { return *_renderer; }

    /// Draws into a fresh `width` x `height` target whose world units are its pixels, then reads it.
    static Image Draw(int width, int height, Color clear, const std::function<void(Renderer2D&)>& submit) {
        RenderTarget target(width, height);
        Camera2D camera = Camera2D::PixelPerfect({static_cast<float>(width), static_cast<float>(height)});
        _renderer->BeginFrame();
        _renderer->Begin(CameraPass(camera, &target, clear));
        submit(*_renderer);
        _renderer->End();
        return target.ReadPixels();
    }

    /// A quad over `r` with texture coordinates over `uv`.
    static std::array<Vertex, 4> Quad(Rect r, Color32 color = {255, 255, 255, 255}, Rect uv = {0, 0, 1, 1}) {
        std::uint32_t c = color.Packed();
        return {Vertex{{r.x, r.y}, {uv.x, uv.y}, c},
                Vertex{{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, c},
                Vertex{{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, c},
                Vertex{{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, c}};
    }

private:
    static inline std::unique_ptr<Window> _window;
    static inline std::unique_ptr<Renderer2D> _renderer;
    static inline std::string _error;
};

/// Channels within `tolerance` of each other (rasterisers round differently).
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << "," << int(actual.a)
           << "), expected (" << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ","
           << int(expected.a) << ")";
}

struct Probe {
    int x, y; ///< from the image's top-left
    Color32 expected;
};

/// Checks each probed pixel of an image.
inline void ExpectPixels(const Image& image, std::initializer_list<Probe> probes, int tolerance = 2) {
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(image.At(p.x, p.y), p.expected, tolerance)) << "at " << p.x << "," << p.y;
}

} // namespace engine::testing
