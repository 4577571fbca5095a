/*
 * Pins the MathEx helpers at inputs where a plain cast or a standard call could answer
 * differently: crossed bounds, NaN, halves, values beyond the integer range and zero weights. The
 * cases do not depend on each other. Only the weighted picks carry state from one call to the
 * next, through a generator with a fixed seed.
 */
#include "foundation/math/math_ex.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace foundation::MathEx {
namespace {

TEST(MathEx, ClampsAreWrittenOut) {
    EXPECT_EQ(Clamp(5, 10, 0), 10); // min wins when it exceeds max
    EXPECT_EQ(Clamp(-3, 0, 4), 0);
    EXPECT_EQ(Clamp(9, 0, 4), 4);
    EXPECT_EQ(Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    // NaN passes through instead of turning into a bound, so a caller that needs a number must
    // test for it separately.
    EXPECT_TRUE(std::isnan(Clamp(std::nanf(""), 0.0f, 1.0f)));
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    // The factor is not limited to 0..1: 0 + 10 * 1.5 gives 15.
    EXPECT_EQ(Lerp(0, 10, 1.5f), 15.0f);
    // The fraction keeps the sign of its input, since -1.25 is cut to -1 and leaves -0.25;
    // flooring would leave 0.75.
    EXPECT_EQ(Frac(-1.25f), -0.25f);
}

TEST(MathEx, RoundsHalvesToEvenAndFloorsDown) {
    struct Case {
        double value;
        int rounded;
        int floored;
    };
    const Case cases[] = {
        {0.5, 0, 0},    {1.5, 2, 1},    {2.5, 2, 2},    {3.5, 4, 3},    {-0.5, 0, -1},
        {-1.5, -2, -2}, {-2.5, -2, -3}, {-3.5, -4, -4}, {2.4999, 2, 2}, {-0.2, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floored) << c.value;
    }
    EXPECT_EQ(RoundToLong(4503599627370497.5), 4503599627370498); // exact at the edge of doubles
}

TEST(MathEx, IntegerConversionsSaturate) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RoundToInt(1e10), INT32_MAX);
    EXPECT_EQ(RoundToInt(-1e10), INT32_MIN);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    EXPECT_EQ(FloorToInt(-inf), INT32_MIN);
    EXPECT_EQ(RoundToLong(inf), INT64_MAX);
    EXPECT_EQ(SaturatingCast<int>(2147483647.9), INT32_MAX);
    // This is the first double above the range; 2147483647.9 still truncates to a value that fits.
    EXPECT_EQ(SaturatingCast<int>(2147483648.0), INT32_MAX);
    EXPECT_EQ(SaturatingCast<int>(-2147483648.9), INT32_MIN);
    EXPECT_EQ(SaturatingCast<std::uint32_t>(-1.0), 0u);
    EXPECT_EQ(SaturatingCast<std::uint32_t>(4294967295.5), UINT32_MAX);
    // 2^63 is one more than INT64_MAX, which no double can hold exactly, so the limit itself must
    // already saturate.
    EXPECT_EQ(SaturatingCast<std::int64_t>(0x1p63), INT64_MAX);
}

TEST(MathEx, ApproximateComparisonIsStrict) {
    EXPECT_TRUE(EqualsEpsilon(1.0f, 1.0000005f));
    // A difference equal to the tolerance counts as unequal.
    EXPECT_FALSE(EqualsEpsilon(0.0f, floatEpsilon));
    EXPECT_TRUE(EqualsEpsilon(1.0, 1.0 + 5e-13));
    EXPECT_FALSE(EqualsEpsilon(0.0, doubleEpsilon));
    int a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a * 10 + b, 21);
}

TEST(MathEx, RandomWeightSkipsZeroWeights) {
    struct Item {
        char name;
        float weight;
    };
    Random random(7);
    auto weight = [](const Item& i) { return i.weight; };
    const std::vector<Item> tail{{'a', 0}, {'b', 0}, {'c', 5}};
    const std::vector<Item> head{{'a', 5}, {'b', 0}, {'c', 0}};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomWeight(tail, random, weight)->name, 'c');
        EXPECT_EQ(RandomWeight(head, random, weight)->name, 'a'); // even on a draw of the whole sum
    }
    // With no positive weight there is nothing to pick, so callers must be ready for a null
    // pointer.
    EXPECT_EQ(RandomWeight(std::vector<Item>{{'a', 0}, {'b', 0}}, random, weight), nullptr);
    EXPECT_EQ(RandomWeight(std::vector<Item>{}, random, weight), nullptr);

    const std::vector<Item> mixed{{'a', 1}, {'b', 3}};
    int bs = 0;
    for (int i = 0; i < 4000; ++i)
        bs += RandomWeight(mixed, random, weight)->name == 'b';
    // The expected share is 3 / (1 + 3). Over 4000 draws its standard deviation is about 0.007, so
    // 0.04 leaves ample room.
    EXPECT_NEAR(bs / 4000.0, 0.75, 0.04);
}

} // namespace
} // namespace foundation::MathEx
