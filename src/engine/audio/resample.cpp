/*
 * Steps through the input `pitch` frames at a time and blends neighbouring frames channel by
 * channel.
 */
#include "engine/audio/resample.hpp"

#include "runtime/errors.hpp"

#include <cmath>

namespace engine {

std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int channels, double pitch) {
    if (channels < 1)
        throw runtime::ArgumentOutOfRangeException("channels");
    if (!(pitch > 0.0) || !std::isfinite(pitch))
        throw runtime::ArgumentOutOfRangeException("pitch");
    auto width = static_cast<std::size_t>(channels);
    std::size_t frames = samples.size() / width;
    if (frames == 0)
        return {};
    // Counted so that the last output frame does not lie past the last input frame: 5 frames at
    // pitch 2 give 4 / 2 + 1 = 3, read at positions 0, 2 and 4.
    auto outFrames = static_cast<std::size_t>(static_cast<double>(frames - 1) / pitch) + 1;
    std::vector<std::int16_t> out(outFrames * width);
    for (std::size_t i = 0; i < outFrames; ++i) {
        double position = static_cast<double>(i) * pitch;
        auto i0 = static_cast<std::size_t>(position);
        if (i0 >= frames)
            i0 = frames - 1;
        // On the last frame both neighbours are the same, so the fraction has no effect and
        // nothing is read past the end.
        std::size_t i1 = i0 + 1 < frames ? i0 + 1 : i0;
        double f = position - static_cast<double>(i0);
        for (std::size_t c = 0; c < width; ++c) {
            double a = samples[i0 * width + c];
            double b = samples[i1 * width + c];
            out[i * width + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * f));
        }
    }
    return out;
}

} // namespace engine
