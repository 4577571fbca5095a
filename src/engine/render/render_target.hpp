// An off-screen colour target: draw into it with a render pass, use its texture like any other, read
// its pixels back. Contents are premultiplied while on the GPU; `ReadPixels` returns straight alpha.
// Needs the GL context of a live `Window`.
#pragma once

#include "engine/render/texture.hpp"

#include <cstdint>

namespace engine {

struct Image;

class RenderTarget {
public:
    /// `ArgumentException` for a side that is not positive.
    RenderTarget(int width, int height, FilterMode filter = FilterMode::Bilinear);
    ~RenderTarget();
    RenderTarget(RenderTarget&& other) noexcept;
    RenderTarget& operator=(RenderTarget&& other) noexcept;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return _color.Width(); }
    int Height() const { return _color.Height(); }
    Vector2Int Size() const { return _color.Size(); }
    /// The colour attachment, to be drawn with (premultiplied, v up as every texture).
    const Texture& ColorTexture() const { return _color; }
    Texture& ColorTexture() { return _color; }

    /// Gives the target a new size; the contents become undefined. Nothing happens for the same size.
    void Resize(int width, int height);

    /// The pixels, top row first, straight alpha. Waits for drawing to finish (slow: tests, screenshots).
    Image ReadPixels() const;

    /// The GL framebuffer name.
    std::uint32_t FramebufferHandle() const { return _framebuffer; }

private:
    void Attach();
    void Release() noexcept;

    Texture _color;
    std::uint32_t _framebuffer = 0;
};

/// Reads the bound framebuffer's `width` x `height` pixels from its bottom-left corner into an image
/// (top row first, straight alpha).
Image ReadFramebufferPixels(std::uint32_t framebuffer, int width, int height);

} // namespace engine
