/*
 * Turns raw 32-bit draws into unit doubles, bounded integers and percent checks. Unit() calls the
 * virtual Get() once and the scaled draws build on it, so a subclass has to supply only Get().
 * RandomGenerator does so with two seed words that each call overwrites, so a result depends on
 * how many draws came before it. The rounding and clamping helpers are static and touch no seed.
 */
#include "foundation/random/random_generator.hpp"

#include "foundation/math/math_ex.hpp"
#include "runtime/errors.hpp"
#include "runtime/time/clock.hpp"

#include <algorithm>
#include <cmath>

namespace foundation {

double RandomGeneratorBase::Unit() {
    // Adding 1 keeps a raw 0 from giving 0, and the factor brings the largest raw value to just
    // under 1. The limits then narrow the interval: raw values 0 to 428 all become 0.0000001.
    double x = (static_cast<double>(Get()) + 1.0) * 2.328306435454494e-10;
    return x < 0.0000001 ? 0.0000001 : std::min(x, 0.9999999);
}

double RandomGeneratorBase::Get01() {
    return Unit();
}

double RandomGeneratorBase::GetDouble(double min, double max) {
    if (min >= max)
        throw runtime::ArgumentOutOfRangeException("min");
    return (max - min) * Unit() + min;
}

int RandomGeneratorBase::GetIntInclusive(int max) {
    // max + 1 wraps as a 32-bit integer, as the formula has it.
    auto bound = static_cast<std::int32_t>(static_cast<std::uint32_t>(max) + 1u);
    // Since u stays below 1, floor cannot reach a positive bound: for max = 3 the bound is 4 and u
    // = 0.9999999 gives 3.
    return MathEx::SaturatingCast<int>(std::floor(Unit() * bound));
}

int RandomGeneratorBase::GetIntInclusive(int min, int max) {
    // Subtraction and addition go through unsigned, where wrapping is defined; signed overflow
    // would not be. For -2 .. 3 the width is 5, the inner draw gives 0 .. 5, and adding min gives
    // -2 .. 3.
    auto width = static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    return static_cast<int>(static_cast<std::uint32_t>(min) +
                            static_cast<std::uint32_t>(GetIntInclusive(width)));
}

int RandomGeneratorBase::GetIntExclusive(int max) {
    return MathEx::SaturatingCast<int>(std::floor(Unit() * max));
}

int RandomGeneratorBase::GetIntExclusive(int min, int max) {
    auto width = static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    // Equal bounds make the width 0, so the result is min, though a draw is still used up.
    auto offset = MathEx::SaturatingCast<int>(std::floor(Unit() * width));
    return static_cast<int>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(offset));
}

int RandomGeneratorBase::GetInt() {
    return static_cast<int>(Get() >> 1);
}

bool RandomGeneratorBase::CheckProfitability(int prof) {
    if (prof <= 0)
        return false;
    if (prof >= 100)
        return true;
    return Unit() * 100 < prof;
}

bool RandomGeneratorBase::CheckProfitability(double prof) {
    // 0.4 rounds to 0 and fails without a draw, while 0.6 rounds to 1 and is then compared as 0.6.
    int p = RoundToInt(prof);
    if (p <= 0)
        return false;
    if (p >= 100)
        return true;
    return Unit() * 100 < prof;
}

int RandomGeneratorBase::RoundToInt(double f) {
    return MathEx::RoundToInt(f);
}
std::int64_t RandomGeneratorBase::RoundToLong(double f) {
    return MathEx::RoundToLong(f);
}
double RandomGeneratorBase::Round(double f) {
    return std::nearbyint(f);
}
int RandomGeneratorBase::FloorToInt(double f) {
    return MathEx::SaturatingCast<int>(std::floor(f));
}
int RandomGeneratorBase::CeilToInt(double f) {
    return MathEx::SaturatingCast<int>(std::ceil(f));
}
std::int64_t RandomGeneratorBase::CeilToLong(double f) {
    return MathEx::SaturatingCast<std::int64_t>(std::ceil(f));
}

double RandomGeneratorBase::CeilByStep(double f, double step, int precision) {
    double p = std::pow(10.0, precision);
    // Rounding first stops tiny excess from costing a whole step: 2.0000001 with step 1 and
    // precision 3 becomes 2000 / 1000 = 2 and stays 2, where a bare ceil would give 3.
    return std::ceil(RoundToInt(p * f) / p / step) * step;
}

int RandomGeneratorBase::Sign(double f) {
    return f < 0 ? -1 : 1;
}

double RandomGeneratorBase::Clamp(double value, double min, double max) {
    return value < min ? min : value > max ? max : value;
}

int RandomGeneratorBase::Clamp(int value, int min, int max) {
    return value < min ? min : value > max ? max : value;
}

double RandomGeneratorBase::Clamp01(double value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

RandomGenerator::RandomGenerator()
    : RandomGenerator(runtime::SystemClock::Instance()) {}

RandomGenerator::RandomGenerator(const runtime::IClock& clock) {
    auto fileTime = static_cast<std::uint64_t>(clock.UtcNow().ToFileTimeUtc());
    _randomSeed1 = static_cast<std::uint32_t>(fileTime >> 16);
    _randomSeed2 = static_cast<std::uint32_t>(fileTime);
}

std::uint32_t RandomGenerator::Get() {
    // The low 16 bits are multiplied and the high 16 bits added as the carry. From seeds 1 and 1
    // the words become 36969 and 18000, and the result is 36969 * 65536 + 18000 = 2422818384.
    _randomSeed1 = 36969u * (_randomSeed1 & 0xFFFFu) + (_randomSeed1 >> 16);
    _randomSeed2 = 18000u * (_randomSeed2 & 0xFFFFu) + (_randomSeed2 >> 16);
    return (_randomSeed1 << 16) + _randomSeed2;
}

} // namespace foundation
