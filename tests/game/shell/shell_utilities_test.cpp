// The shell's small helpers: progressions, big-number ratios and the classes of a base by short name.
#include "engine/math/vector.hpp"
#include "game/shell/api/big_integer_extensions.hpp"
#include "game/shell/api/math_utility.hpp"
#include "game/shell/api/type_cache.hpp"
#include "runtime/types/type_registry.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace game {
namespace {

TEST(MathUtility, ProgressionsAndTheirSums) {
    using namespace MathUtility;
    // Positions count from 1: term 1 is the start value itself, and term 4 is 10 + 3 * 5 = 25.
    EXPECT_DOUBLE_EQ(ArithmeticProgression(10, 5, 1), 10);
    EXPECT_DOUBLE_EQ(ArithmeticProgression(10, 5, 4), 25);
    // Terms 3..6 of 10, 15, 20, ...: 20 + 25 + 30 + 35.
    EXPECT_DOUBLE_EQ(ArithmeticProgressionSum(10, 5, 3, 4), 110);
    // Three multiplications lead to term 4: 3 * 2 * 2 * 2 = 24.
    EXPECT_DOUBLE_EQ(GeometricProgression(3, 2, 4), 24);
    // Terms 2..4 of 3, 6, 12, 24: 6 + 12 + 24; a multiplier of 1 repeats the term.
    EXPECT_DOUBLE_EQ(GeometricProgressionSum(3, 2, 2, 3), 42);
    // The usual closed formula divides by the multiplier minus 1, which is 0 here; four terms of 3
    // make 12.
    EXPECT_DOUBLE_EQ(GeometricProgressionSum(3, 1, 5, 4), 12);
    // The product of the two components, sign included: 3 * -4. It is not the squared length,
    // which would be 25.
    EXPECT_EQ(Square(engine::Vector2Int{3, -4}), -12);
}

TEST(BigIntegerExtensions, DividesThroughLogarithmsBeyondTheRangeOfADouble) {
    using namespace BigIntegerExtensions;
    // 10 to the power of 400; a double ends near 1.8e308. Converting both sides first would divide
    // infinity by infinity and give no number.
    const auto huge = runtime::BigInteger::Parse("1" + std::string(400, '0'));
    EXPECT_TRUE(std::isinf(ToDouble(huge)));
    // A looser tolerance than below, because logarithms of numbers this large leave fewer exact
    // digits for the difference.
    EXPECT_NEAR(Divide(huge * runtime::BigInteger(6), huge * runtime::BigInteger(4)), 1.5, 1e-9);
    EXPECT_NEAR(Divide(runtime::BigInteger(10), runtime::BigInteger(4)), 2.5, 1e-12);
    // Zero has no logarithm, so a zero on either side needs an answer of its own: 0 above the line
    // gives 0, below it infinity.
    EXPECT_EQ(Divide(runtime::BigInteger(0), runtime::BigInteger(4)), 0);
    EXPECT_TRUE(std::isinf(Divide(runtime::BigInteger(3), runtime::BigInteger(0))));
}

struct Shape {
    virtual ~Shape() = default;
};
struct Circle final : Shape {};
struct AbstractSquare : Shape {
    virtual int Side() const = 0;
};
namespace other {
// Shares its short name with the Circle above, for the clash at the end of the test.
struct Circle final : Shape {};
} // namespace other

TEST(TypeCache, FindsConcreteClassesByShortNameAndMakesThem) {
    runtime::ScopedTypeRegistry registry;
    auto m = registry->Module("Game");
    m.Interface<Shape>("Game.Shapes.Shape");
    m.Class<Circle>("Game.Shapes.Circle").Implements<Shape>();
    m.Class<AbstractSquare>("Game.Shapes.AbstractSquare").Implements<Shape>();
    // The lookup ignores case and uses the last part of the registered name, and returns the
    // registry's own type object.
    EXPECT_EQ(TypeCache<Shape>::FirstOrDefault("circle"), &registry->Get<Circle>());
    EXPECT_EQ(TypeCache<Shape>::FirstOrDefault("AbstractSquare"), nullptr) << "abstract classes are left out";
    EXPECT_EQ(TypeCache<Shape>::FirstOrDefault("Shape"), nullptr);
    auto made = TypeCache<Shape>::Instantiate("CIRCLE");
    EXPECT_NE(dynamic_cast<Circle*>(made.get()), nullptr);
    // An unknown name gives null and does not throw.
    EXPECT_EQ(TypeCache<Shape>::Instantiate("Triangle"), nullptr);

    // A new registry builds a new table, and one with two classes of one short name fails to.
    runtime::ScopedTypeRegistry clash;
    auto c = clash->Module("Game");
    c.Interface<Shape>("Game.Shapes.Shape");
    c.Class<Circle>("Game.Shapes.Circle").Implements<Shape>();
    // The full names differ, but the short names are equal once case is ignored, so the table
    // cannot tell the two apart.
    c.Class<other::Circle>("Game.Other.circle").Implements<Shape>();
    EXPECT_THROW(TypeCache<Shape>::FirstOrDefault("Circle"), runtime::ArgumentException);
}

} // namespace
} // namespace game
