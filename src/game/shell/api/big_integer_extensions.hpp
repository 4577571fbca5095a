// Big amounts as doubles, for ratios and bars where exact digits do not matter.
#pragma once

#include "runtime/numeric/big_integer.hpp"

namespace game::BigIntegerExtensions {

/// source ÷ target through their logarithms, e^(ln source − ln target), so that neither needs to fit
/// a double: 0 for a zero source, infinity for a zero target, NaN when either is negative or both
/// are zero.
double Divide(const runtime::BigInteger& source, const runtime::BigInteger& target);
/// The nearest double (infinite beyond its range).
double ToDouble(const runtime::BigInteger& source);

} // namespace game::BigIntegerExtensions
