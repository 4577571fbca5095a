// An RGBA picture with 8 bits per channel, straight (not premultiplied) alpha, rows from the top.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tools {

using Rgba = std::array<std::uint8_t, 4>;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; ///< width * height * 4 bytes

    Image() = default;
    /// A transparent picture of that size.
    Image(int w, int h)
        : width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    /// The pixel at (x, y); `IndexOutOfRangeException` outside the picture.
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba value);
};

} // namespace tools
