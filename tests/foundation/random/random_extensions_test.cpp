/*
 * Checks the range draws built on Random by sampling them many times and comparing what came out
 * with the values allowed. Integer and float ranges accept their bounds in either order and may
 * return both ends. Stepped draws return multiples of the step. Seeds are fixed, so a failing run
 * can be repeated.
 */
#include "foundation/random/random_extensions.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace foundation::RandomExtensions {
namespace {

template <typename Draw>
auto Outcomes(Draw draw, int times = 3000) {
    std::set<decltype(draw())> seen;
    for (int i = 0; i < times; ++i)
        seen.insert(draw());
    return seen;
}

TEST(RandomExtensions, KHasEightDecimals) {
    Random g(11);
    for (int i = 0; i < 100; ++i) {
        float k = RandomK(g);
        ASSERT_GE(k, 0.0f);
        ASSERT_LE(k, 1.0f);
        double scaled = static_cast<double>(k) * 1e8;
        ASSERT_NEAR(scaled, std::nearbyint(scaled), 2.0); // float keeps about eight digits
        float percent = RandomPercent(g);
        ASSERT_GE(percent, 0.0f);
        ASSERT_LE(percent, 100.0f);
    }
}

TEST(RandomExtensions, IntegerRangesIncludeBothBounds) {
    Random g(1);
    EXPECT_EQ(Outcomes([&] { return RandomRange(g, 5, 1); }), (std::set<int>{1, 2, 3, 4, 5}));
    Random twin(1);
    EXPECT_EQ(RandomRange(twin, 3, 3), 3);
    EXPECT_EQ(twin.NextUInt64(), Random(1).NextUInt64()); // equal bounds draw nothing
    // The span holds 2^32 values, more than an int can count; many distinct results show that it
    // did not collapse.
    auto wide = Outcomes([&] { return RandomRange(g, INT32_MIN, INT32_MAX); }, 200);
    EXPECT_GT(wide.size(), 150u);
}

TEST(RandomExtensions, SteppedDrawsStayInsideTheRange) {
    struct Case {
        int min, max, step;
        std::set<int> outcomes;
    };
    // Outcomes are multiples of the step, not min plus steps: 3..17 by 5 gives 5, 10 and 15.
    // Without a multiple inside, as in 6..9, min is returned, and a step of -3 acts like 1.
    const Case cases[] = {
        {0, 10, 5, {0, 5, 10}},       {3, 17, 5, {5, 10, 15}}, {17, 3, 5, {5, 10, 15}},
        {-17, -3, 5, {-15, -10, -5}}, {6, 9, 5, {6}},          {4, 4, 5, {4}},
        {2, 4, 1, {2, 3, 4}},         {2, 4, -3, {2, 3, 4}},
    };
    Random g(3);
    for (const auto& c : cases)
        EXPECT_EQ(Outcomes([&] { return RandomRange(g, c.min, c.max, c.step); }), c.outcomes)
            << c.min << ".." << c.max << " step " << c.step;
    // The units are the bounds divided by the step and rounded inwards: 3/5 goes up to 1 and 17/5
    // down to 3. For 6..9 that gives 2 and 1, which is empty.
    EXPECT_EQ(StepUnits(3, 17, 5), (std::pair{1, 3}));
    EXPECT_EQ(StepUnits(6, 9, 5), std::nullopt);
}

TEST(RandomExtensions, SixtyFourBitDrawsAreHeldInsideTheBounds) {
    Random g(8);
    for (int i = 0; i < 2000; ++i) {
        auto top = RandomRange(g, INT64_MAX - 10, INT64_MAX);
        // Only this side can fail, because no int64 exceeds INT64_MAX; a wrapped sum would show up
        // as a very low number.
        ASSERT_GE(top, INT64_MAX - 10);
        auto bottom = RandomRange(g, INT64_MIN, INT64_MIN + 10);
        ASSERT_LE(bottom, INT64_MIN + 10);
        auto ordinary = RandomRange(g, std::int64_t{10}, std::int64_t{-10});
        ASSERT_GE(ordinary, -10);
        ASSERT_LE(ordinary, 10);
    }
    EXPECT_EQ(RandomRange(g, std::int64_t{6}, std::int64_t{6}), 6);
}

TEST(RandomExtensions, FloatRangesOrderTheirBounds) {
    Random g(4);
    for (int i = 0; i < 1000; ++i) {
        float f = RandomRange(g, 2.0f, -2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        double d = RandomRange(g, 1.0, 0.5);
        ASSERT_GE(d, 0.5);
        ASSERT_LE(d, 1.0);
    }
}

} // namespace
} // namespace foundation::RandomExtensions
