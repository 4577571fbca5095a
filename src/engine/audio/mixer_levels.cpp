/*
 * Turns decibel levels into linear gains, clamps volumes and finds the two levels by parameter
 * name, so both back ends share the same limits.
 */
#include "engine/audio/mixer_levels.hpp"

#include "engine/audio/audio.hpp"

#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
    // Negated so that NaN also lands on silence. Between the limits, -20 dB gives 10^(-20/20) =
    // 0.1.
    if (!(decibels > SilentDecibels))
        return 0.0f;
    if (decibels >= 0.0f)
        return 1.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float ClampVolume(float volume) {
    if (!(volume > 0.0f))
        return 0.0f;
    return volume < 1.0f ? volume : 1.0f;
}

float* MixerLevels::Find(std::string_view name) {
    if (name == SfxVolumeParameter)
        return &sfxDecibels;
    if (name == MusicVolumeParameter)
        return &musicDecibels;
    return nullptr;
}

std::optional<float> MixerLevels::Get(std::string_view name) const {
    if (name == SfxVolumeParameter)
        return sfxDecibels;
    if (name == MusicVolumeParameter)
        return musicDecibels;
    return std::nullopt;
}

} // namespace engine
