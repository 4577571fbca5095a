/*
 * Turns amounts into display text. Fixed sums go through `ToShortString`, while rewards with a
 * random part put their raw numbers into a pattern.
 */
#include "game/shell/api/scientific_notation.hpp"

#include "engine/text/localization.hpp"
#include "foundation/math/math_ex.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "runtime/numeric/big_integer.hpp"
#include "runtime/text/format.hpp"
#include "runtime/text/number_text.hpp"
#include "toolkit/math/math_extensions.hpp"

#include <cstdint>

namespace game::ScientificNotation {

std::string ToShortString(double value) {
    const double clamped = toolkit::MathExtensions::ClampInfinity(value);
    // Converting a double beyond the 64-bit range with a plain cast is undefined in C++, so the
    // cast has to saturate.
    return runtime::NumberText::ToString(foundation::MathEx::SaturatingCast<std::int64_t>(clamped));
}

std::string ToShortString(const runtime::BigInteger& value) {
    return value.ToString();
}

std::string ToPerSeconds(const engine::Localization& texts, double value) {
    return ToShortString(value) + "/" + texts.Get(TimeExtensions::CommonSecond);
}

std::string FormatRewardValue(double minSum, bool hasRandom) {
    return hasRandom ? runtime::Format(MinPlusBody, minSum) : ToShortString(minSum);
}

std::string FormatRewardValue(double minSum, double maxSum, bool hasRandom) {
    // `maxSum` counts only when the reward is random; otherwise the minimum alone is the text.
    return hasRandom ? runtime::Format(MinHyphenMaxBody, minSum, maxSum) : ToShortString(minSum);
}

} // namespace game::ScientificNotation
