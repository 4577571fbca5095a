// Pixel comparison of two image files (a screenshot against a reference, say): writes a difference
// image and answers how many pixels differ. In the difference image an equal pixel is the first
// image's pixel moved three quarters of the way to white (alpha kept), a differing one opaque red.
// Pixels are equal when the squared distance of their RGBA components (0 .. 1) is below 1e-10.
//
// Cost: decodes both files and encodes one PNG; one pass over the pixels.
#pragma once

#include "engine/render/image.hpp"
#include "runtime/errors.hpp"

#include <string>

namespace framework {

class ImageComparsionException : public runtime::Exception {
public:
    using Exception::Exception;
};

namespace ImageComparer {

/// The number of differing pixels; the difference image goes to `diffImagePath` as a PNG. Images of
/// other sizes are an `ImageComparsionException` and write nothing; an unreadable file fails with the
/// reading error.
int Compare(const std::string& image1Path, const std::string& image2Path, const std::string& diffImagePath);
/// Reads and decodes a PNG or JPEG file at its own size.
engine::Image LoadImageFromFile(const std::string& imagePath);
/// Writes the image as a PNG, replacing an existing file.
void SaveImageToFile(const engine::Image& texture, const std::string& imagePath);

} // namespace ImageComparer

} // namespace framework
