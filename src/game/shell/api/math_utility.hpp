// Progression formulas for prices and rewards that grow level by level, in doubles; indices are
// 1-based (index 1 is the first term).
#pragma once

namespace engine {
struct Vector2Int;
}

namespace game::MathUtility {

/// (index − 1) × increaseNumber + first.
double ArithmeticProgression(double first, double increaseNumber, double index);
/// The sum of `count` terms from `startIndex` on.
double ArithmeticProgressionSum(double first, double increaseNumber, double startIndex, double count);
/// multiplierNumber^(index − 1) × first.
double GeometricProgression(double first, double multiplierNumber, double index);
/// The sum of `count` terms from `startIndex` on (count × the term for a multiplier of exactly 1).
double GeometricProgressionSum(double first, double multiplierNumber, double startIndex, double count);
/// x × y.
int Square(const engine::Vector2Int& v);

} // namespace game::MathUtility
