// A comparison chosen by an enumeration value (for settings that say "at least", "less than" ...).
#pragma once

namespace framework {

namespace ComparisonHelper {

enum class ComparisonType {
    Less = 0,
    LessOrEqual = 1,
    Equal = 2,
    NotEqual = 3,
    GreaterOrEqual = 4,
    Greater = 5
};

/// Throws `runtime::ArgumentOutOfRangeException` for "comparisonType".
[[noreturn]] void ThrowUnknownComparison(ComparisonType comparisonType);

/// Compares `value` to `targetValue` in the named way; T needs only `<`.
template <typename T>
bool MathCompareResult(const T& value, const T& targetValue, ComparisonType comparisonType) {
    const int c = value < targetValue ? -1 : (targetValue < value ? 1 : 0);
    switch (comparisonType) {
    case ComparisonType::Less:
        return c < 0;
    case ComparisonType::LessOrEqual:
        return c <= 0;
    case ComparisonType::Equal:
        return c == 0;
    case ComparisonType::NotEqual:
        return c != 0;
    case ComparisonType::GreaterOrEqual:
        return c >= 0;
    case ComparisonType::Greater:
        return c > 0;
    }
    ThrowUnknownComparison(comparisonType);
}

} // namespace ComparisonHelper

} // namespace framework
