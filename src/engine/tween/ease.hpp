// Easing functions: they map a tween's linear progress 0..1 to the eased progress. Every ease starts at
// 0 and ends at 1 exactly. `Ease::Unset` stands for the default ease, out-quad.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Unset,
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease used when a tween sets none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The eased progress for linear progress `t` (clamped to 0..1).
float EaseValue(Ease ease, float t);

} // namespace engine
