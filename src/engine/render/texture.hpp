// A GPU texture of RGBA8 pixels. The renderer blends premultiplied colours, so pixels given with
// straight alpha are premultiplied once, on upload. Texture coordinates have v up: v = 0 is the bottom
// row of the picture (the last row of a PNG). Every call needs the GL context of a live `Window` on
// this thread; a texture must die before that window.
#pragma once

#include "engine/math/vector.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct Image;

enum class FilterMode : std::uint8_t { Point, Bilinear };
enum class WrapMode : std::uint8_t { Clamp, Repeat };

struct TextureOptions {
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    /// The pixels already carry premultiplied colour (a render target's read-back does not).
    bool premultiplied = false;
};

class Texture {
public:
    /// Uploads `width` x `height` RGBA8 pixels, rows from the top down. `ArgumentException` when the
    /// span has the wrong size or a side is not positive.
    Texture(int width, int height, std::span<const std::uint8_t> rgba, const TextureOptions& options = {});
    explicit Texture(const Image& image, const TextureOptions& options = {});
    /// Decodes a PNG file or PNG bytes; errors name `path` or `sourceName`.
    static Texture FromPngFile(const std::string& path, const TextureOptions& options = {});
    static Texture FromPngMemory(std::span<const std::uint8_t> bytes, std::string_view sourceName = "texture",
                                 const TextureOptions& options = {});

    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2Int Size() const { return {_width, _height}; }
    FilterMode Filter() const { return _filter; }
    WrapMode Wrap() const { return _wrap; }
    void SetFilter(FilterMode filter);
    void SetWrap(WrapMode wrap);
    /// Replaces every pixel (same size and layout as the constructor's).
    void Update(std::span<const std::uint8_t> rgba, bool premultiplied = false);

    /// The GL texture name.
    std::uint32_t Handle() const { return _handle; }

private:
    friend class RenderTarget;
    struct Empty {};
    Texture(Empty, int width, int height, FilterMode filter);
    void ApplySampling() const;
    void Release() noexcept;

    std::uint32_t _handle = 0;
    int _width = 0;
    int _height = 0;
    FilterMode _filter = FilterMode::Bilinear;
    WrapMode _wrap = WrapMode::Clamp;
};

} // namespace engine
