/*
 * Translates animated properties to and from their text names through one table, and turns time
 * since a clip's start into a time within the clip.
 */
#include "engine/animation/clip.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {
// Indexed by the enumerator's value in both directions, so the order must match
// `AnimatedProperty`.
constexpr std::array<std::string_view, 11> Names = {"position.x", "position.y", "rotation.z", "scale.x",
                                                    "scale.y",    "color.r",    "color.g",    "color.b",
                                                    "color.a",    "active",     "sprite"};
}

std::string_view PropertyName(AnimatedProperty property) {
    return Names[static_cast<size_t>(property)];
}

std::optional<AnimatedProperty> ParseProperty(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name)
            return static_cast<AnimatedProperty>(i);
    return std::nullopt;
}

float AnimationClip::LocalTime(double time) const {
    if (length <= 0)
        return 0;
    if (loop) {
        // `fmod` keeps the sign of the time: at length 2, -0.5 stays -0.5 and adding the length
        // gives 1.5.
        double wrapped = std::fmod(time, static_cast<double>(length));
        if (wrapped < 0)
            wrapped += length;
        return static_cast<float>(wrapped);
    }
    return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(length)));
}

} // namespace engine
