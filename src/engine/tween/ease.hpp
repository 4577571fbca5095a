// Easing functions: they map a tween's linear progress 0..1 to the eased progress. Every ease starts at
// 0 and ends at 1 exactly. `Ease::Unset` stands for the default ease, out-quad. The elastic eases swing
// past their ends; their period (the length of one swing, as a fraction of the tween) is the only
// parameter an ease takes, and the others ignore it.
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
    InElastic,
    OutElastic,
    InOutElastic,
};

/// The ease used when a tween sets none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The period a tween has when it sets none.
inline constexpr float DefaultEasePeriod = 0.3f;

/// The eased progress for linear progress `t` (clamped to 0..1). A period of 0 or less (or NaN) counts
/// as the default one.
float EaseValue(Ease ease, float t, float period = DefaultEasePeriod);

} // namespace engine
