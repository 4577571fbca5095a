// The two mixer levels every back end keeps, by name, in decibels.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A volume clamped to 0..1; NaN gives 0.
float ClampVolume(float volume);

struct MixerLevels {
    float sfxDecibels = 0.0f;
    float musicDecibels = 0.0f;

    /// The level of that name, or null for an unknown name.
    float* Find(std::string_view name);
    std::optional<float> Get(std::string_view name) const;
};

} // namespace engine
