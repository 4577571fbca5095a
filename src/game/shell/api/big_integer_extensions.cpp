/*
 * Turns big amounts into doubles, taking ratios through logarithms so that huge operands still
 * give a usable quotient.
 */
#include "game/shell/api/big_integer_extensions.hpp"

#include <cmath>

namespace game {

double BigIntegerExtensions::Divide(const runtime::BigInteger& source, const runtime::BigInteger& target) {
    // For 10^400 ÷ (2 × 10^400) the logarithms differ by about −0.693, which gives 0.5.
    return std::exp(runtime::BigInteger::Log(source) - runtime::BigInteger::Log(target));
}

double BigIntegerExtensions::ToDouble(const runtime::BigInteger& source) {
    return source.ToDouble();
}

} // namespace game
