/*
 * Evaluates progressions in closed form, without loops. Each sum first gets its starting term from
 * the matching term function.
 */
#include "game/shell/api/math_utility.hpp"

#include "engine/math/vector.hpp"

#include <cmath>

namespace game {

double MathUtility::ArithmeticProgression(double first, double increaseNumber, double index) {
    return (index - 1) * increaseNumber + first;
}

double MathUtility::ArithmeticProgressionSum(double first, double increaseNumber, double startIndex,
                                             double count) {
    const double a = ArithmeticProgression(first, increaseNumber, startIndex);
    // First 10, step 5, start 3, count 2: a = 20 and the sum is 45 (20 + 25).
    return ((count - 1) * increaseNumber + 2 * a) * 0.5 * count;
}

double MathUtility::GeometricProgression(double first, double multiplierNumber, double index) {
    return std::pow(multiplierNumber, index - 1) * first;
}

double MathUtility::GeometricProgressionSum(double first, double multiplierNumber, double startIndex,
                                            double count) {
    const double g = GeometricProgression(first, multiplierNumber, startIndex);
    // A multiplier of 1 would make the quotient below 0 / 0.
    if (multiplierNumber == 1)
        return g * count;
    // For g = 6, multiplier 2 and count 3: 6 × 7 / 1 = 42.
    return g * (std::pow(multiplierNumber, count) - 1) / (multiplierNumber - 1);
}

int MathUtility::Square(const engine::Vector2Int& v) {
    return v.x * v.y;
}

} // namespace game
