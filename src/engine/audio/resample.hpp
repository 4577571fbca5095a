// Changing the pitch of interleaved 16-bit samples by resampling: the result plays `pitch` times as
// fast (and is that much shorter), each output frame interpolated linearly between the two nearest
// input frames. Costs one pass over the output.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// `channels` must be at least 1; a partial frame at the end is ignored; `pitch` must be above 0.
std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int channels, double pitch);

} // namespace engine
