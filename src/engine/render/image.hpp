// Pixels in memory and PNG files. An `Image` is RGBA8 with straight alpha, rows stored from the top
// down (as in a PNG file). Decoding and encoding go through SDL2_image and need no GL context.
#pragma once

#include "engine/math/color.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; ///< width * height * 4 bytes, top row first

    Image() = default;
    /// A `width` x `height` image filled with one colour.
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// The pixel at column `x` and row `y` counted from the top; `IndexOutOfRangeException` outside.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 color);
    bool operator==(const Image&) const = default;
};

/// Decodes a PNG (or any format SDL2_image reads) into RGBA8; `runtime::FormatException` naming
/// `sourceName` when the bytes are not an image.
Image DecodeImage(std::span<const std::uint8_t> bytes, std::string_view sourceName = "image");
/// Reads and decodes a file; `runtime::Exception` naming the path when it cannot be read.
Image LoadImageFile(const std::string& path);

/// PNG bytes of the image (lossless, with alpha).
std::vector<std::uint8_t> EncodePng(const Image& image);
/// Writes the image as a PNG file; `runtime::Exception` naming the path on failure.
void SavePng(const Image& image, const std::string& path);

} // namespace engine
