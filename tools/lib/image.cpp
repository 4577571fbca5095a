/*
 * Gives bounds-checked access to single pixels: reading and writing both get their position in the
 * byte buffer from one shared calculation that throws for coordinates outside the picture.
 */
#include "lib/image.hpp"

#include "runtime/errors.hpp"

#include <string>

namespace tools {

namespace {

std::size_t Offset(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        throw runtime::IndexOutOfRangeException("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                                ") is outside a " + std::to_string(image.width) + "x" +
                                                std::to_string(image.height) + " picture.");
    }
    // Rows follow one another with 4 bytes per pixel: (3, 2) in a picture 10 wide is (2 * 10 + 3)
    // * 4 = 92.
    return (static_cast<std::size_t>(y) * image.width + x) * 4;
}

} // namespace

Rgba Image::At(int x, int y) const {
    const auto at = Offset(*this, x, y);
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

void Image::Set(int x, int y, Rgba value) {
    const auto at = Offset(*this, x, y);
    for (int c = 0; c < 4; ++c) {
        pixels[at + c] = value[c];
    }
}

} // namespace tools
