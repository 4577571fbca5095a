/*
 * Draws repeatable, evenly spread numbers from a Halton sequence instead of a random generator.
 * `GetFloat` computes the value for a base and an index without state; the `GetNext` methods feed
 * it the current index, which `Advance` moves by one per draw. The same base and start index
 * therefore give the same draws.
 */
#include "game/shell/api/quasi_random.hpp"
#include "runtime/log.hpp"

#include <cmath>

namespace game {
namespace {

int Normalized(int baseValue) {
    return baseValue == 17 || baseValue == 19 ? 18 : baseValue;
}

int Scaled(int min, int max, float draw) {
    // For a draw from 0 up to but not including 1, `max` is exclusive: 0.75 with 2 and 6 gives 2 +
    // floor(3.0) = 5.
    return min + static_cast<int>(std::floor(draw * static_cast<float>(max - min)));
}

} // namespace

QuasiRandomHalton::QuasiRandomHalton(int baseValue, int startIndex, int maxIndex)
    : _maxIndex(maxIndex)
    , _baseValue(Normalized(baseValue))
    , _currentIndex(startIndex) {}

void QuasiRandomHalton::SetBaseValue(int baseValue) {
    _baseValue = Normalized(baseValue);
}

float QuasiRandomHalton::GetFloat(int baseValue, int index) {
    // Base 0 would divide by zero, and base 1 would never bring the index down to 0.
    if (baseValue < 2) {
        runtime::Log::Warning("invalid halton baseValue");
        return 0;
    }
    // Mirrors the index's digits behind the point: index 6 in base 2 has the digits 0, 1, 1 from
    // the lowest up, giving 0 + 0.25 + 0.125 = 0.375. An index of 0 or less gives 0.
    float f = 1;
    float sum = 0;
    while (index > 0) {
        f /= static_cast<float>(baseValue);
        sum += f * static_cast<float>(index % baseValue);
        index /= baseValue;
    }
    return sum;
}

int QuasiRandomHalton::Advance() {
    const int drawn = _currentIndex;
    // The maximum itself is still drawn: with 3 the indices run 0, 1, 2, 3, 0. A maximum of 0
    // turns wrapping off.
    _currentIndex = _maxIndex != 0 && drawn + 1 > _maxIndex ? 0 : drawn + 1;
    return drawn;
}

float QuasiRandomHalton::GetNextFloat() {
    return GetFloat(_baseValue, Advance());
}

int QuasiRandomHalton::GetNextInt(int min, int max) {
    return Scaled(min, max, GetFloat(_baseValue, Advance()));
}

int QuasiRandomHalton::GetCustomInt(int baseValue, int index, int min, int max) {
    return Scaled(min, max, GetFloat(baseValue, index));
}

int QuasiRandomHalton::GetNextWeightedRandomIndex(int count, const IndexWeight& weight) {
    float total = 0;
    for (int i = 0; i < count; ++i)
        total += weight(i);
    // Weights 1, 2, 1 and a draw of 0.5 give r = 2; the first entry takes off 1, and 1 < 2 picks
    // index 1. `weight` is called twice per entry and must answer the same both times.
    float r = total * GetNextFloat();
    for (int i = 0; i < count; ++i) {
        const float w = weight(i);
        // The strict comparison keeps an entry of weight 0 from being picked here.
        if (r < w)
            return i;
        r -= w;
    }
    // Reached when rounding leaves a remainder or all weights are 0; a count of 0 gives -1.
    return count - 1;
}

runtime::OrderedMap<int, int> QuasiRandomHalton::TestDistribution(int iterCount, int min, int max) {
    // The position is put back afterwards, so a test does not shift the draws that follow.
    const int saved = _currentIndex;
    runtime::OrderedMap<int, int> counts;
    for (int i = 0; i < iterCount; ++i)
        ++counts[GetNextInt(min, max)];
    _currentIndex = saved;
    return counts;
}

std::string QuasiRandomHalton::TestDistributionToString(int iterCount, int min, int max) {
    std::string text;
    for (const auto& [value, count] : TestDistribution(iterCount, min, max))
        text += runtime::Format("{0}: {1}\n", value, count);
    return text;
}

std::string QuasiRandomHalton::TestSequenceToString(int iterCount, int min, int max) {
    const int saved = _currentIndex;
    std::string text;
    for (int i = 0; i < iterCount; ++i)
        text += runtime::Format("{0}\n", GetNextInt(min, max));
    _currentIndex = saved;
    return text;
}

} // namespace game
