/*
 * Compares two images pixel by pixel, counting the differences while painting them into a third
 * image. Compare loads both files, checks the sizes, fills the difference image in memory and
 * saves it last. That image is written even when the count is 0.
 */
#include "framework/testing/image_comparer.hpp"

#include "engine/math/color.hpp"
#include "runtime/text/format.hpp"

namespace framework {

namespace {

// The limit only absorbs floating-point noise: one 8-bit step in one channel is 1/255, about
// 0.0039, whose square of about 0.000015 is far above it. Alpha counts like the colours.
bool SamePixel(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Maps 0 .. 1 onto 0.75 .. 1: black becomes 0.75, 0.4 becomes 0.85 and white stays 1, so equal
// areas remain faintly visible behind the red.
float Lighten(float value) {
    return value * 0.25f + 0.75f;
}

} // namespace

engine::Image ImageComparer::LoadImageFromFile(const std::string& imagePath) {
    return engine::LoadImageFile(imagePath);
}

void ImageComparer::SaveImageToFile(const engine::Image& texture, const std::string& imagePath) {
    engine::SavePng(texture, imagePath);
}

int ImageComparer::Compare(const std::string& image1Path, const std::string& image2Path,
                           const std::string& diffImagePath) {
    const engine::Image first = LoadImageFromFile(image1Path);
    const engine::Image second = LoadImageFromFile(image2Path);
    // The loop below uses the first image's bounds for both, so unequal sizes must be turned away
    // before any pixel is read.
    if (first.width != second.width || first.height != second.height)
        throw ImageComparsionException(
            runtime::Format("Images have different dimensions: image1 {0}x{1} vs image2 {2}x{3}", first.width,
                            first.height, second.width, second.height));

    engine::Image diff(first.width, first.height);
    int different = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) {
            const engine::Color a = engine::ToColor(first.At(x, y));
            const engine::Color b = engine::ToColor(second.At(x, y));
            if (SamePixel(a, b)) {
                diff.Set(x, y, engine::ToColor32({Lighten(a.r), Lighten(a.g), Lighten(a.b), a.a}));
            } else {
                diff.Set(x, y, engine::ToColor32({1, 0, 0, 1}));
                ++different;
            }
        }
    SaveImageToFile(diff, diffImagePath);
    return different;
}

} // namespace framework
