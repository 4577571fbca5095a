/*
 * Maps a tween's progress to its eased value. `EaseValue` clamps the progress, settles both ends
 * itself and picks a curve. Many curves come from one shape: the Out form is the In form turned
 * round as 1 - f(1 - t), and the InOut form joins two half-size copies at 0.5.
 */
#include "engine/tween/ease.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float OutBounce(float t) {
    // The first parabola reaches 1 at t = 1 / d, as n equals d squared. The later ones dip to
    // 0.75, 0.9375 and 0.984375 and meet at 1.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, int power) {
    float r = t;
    for (int i = 1; i < power; ++i)
        r *= t;
    return r;
}
float OutPower(float t, int power) {
    return 1 - InPower(1 - t, power);
}
float InOutPower(float t, int power) {
    // For power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? InPower(t * 2, power) * 0.5f : 1 - InPower((1 - t) * 2, power) * 0.5f;
}

// One swing of `period` decaying towards the end; `u` runs from 0 at the tween's start to 1 at its end.
float ElasticIn(float u, float period) {
    constexpr float tau = 6.2831853f;
    // A quarter period puts the sine at -1 when `u` is 1, so the result there is exactly the full
    // value 1.
    const float shift = period / 4;
    return -std::pow(2.0f, 10 * (u - 1)) * std::sin((u - 1 - shift) * tau / period);
}

} // namespace

float EaseValue(Ease ease, float t, float period) {
    // `ElasticIn` divides by the period.
    if (!(period > 0))
        period = DefaultEasePeriod;
    t = std::clamp(t, 0.0f, 1.0f);
    // Exact ends matter because some formulas miss them: InExpo would give 2^-10 at 0.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::Unset:
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InExpo:
        return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) * 0.5f : 1 - std::pow(2.0f, -20 * t + 10) * 0.5f;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) * 0.5f
                        : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) * 0.5f;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : (1 + OutBounce(2 * t - 1)) * 0.5f;
    case Ease::InElastic:
        return ElasticIn(t, period);
    case Ease::OutElastic:
        return 1 - ElasticIn(1 - t, period);
    case Ease::InOutElastic:
        return t < 0.5f ? ElasticIn(2 * t, period) * 0.5f : 1 - ElasticIn(2 - 2 * t, period) * 0.5f;
    }
    // Reached only by a value that matches no case, which is treated as linear.
    return t;
}

} // namespace engine
