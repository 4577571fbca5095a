/*
 * Exercises three sources of randomness: the two-word RandomGenerator, the seeded Random and the
 * shared GlobalRandom. Exact values are checked where the arithmetic can be followed by hand, and
 * sampled sets or bounds elsewhere. Twins built from equal seeds show that a sequence repeats, or
 * that a call consumed nothing. The classes differ in how they treat empty ranges and upper
 * bounds, so a caller cannot swap one for another blindly.
 */
#include "foundation/random/global_random.hpp"
#include "foundation/random/random.hpp"
#include "foundation/random/random_generator.hpp"
#include "runtime/errors.hpp"
#include "runtime/time/clock.hpp"

#include <gtest/gtest.h>
#include <set>

namespace foundation {
namespace {

TEST(RandomGenerator, MultiplyWithCarryPairInUnsignedArithmetic) {
    RandomGenerator g(1, 1);
    EXPECT_EQ(g.Get(), 2422818384u); // (36969 << 16) + 18000
    EXPECT_EQ(g.Seed1(), 36969u);
    EXPECT_EQ(g.Seed2(), 18000u);
    RandomGenerator wrap(0xFFFFFFFFu, 0xFFFFFFFFu);
    // Each word becomes its multiplier times its low 16 bits plus its high 16 bits. Here the first
    // product is above INT32_MAX, so signed arithmetic would overflow, and the shift drops its
    // upper half.
    EXPECT_EQ(wrap.Get(), ((36969u * 0xFFFFu + 0xFFFFu) << 16) + (18000u * 0xFFFFu + 0xFFFFu));
    RandomGenerator halfZero(0, 5);
    for (int i = 0; i < 5; ++i)
        halfZero.Get();
    EXPECT_EQ(halfZero.Seed1(), 0u); // a zero seed word stays zero
}

TEST(RandomGenerator, SeedsFromTheClockAsAFileTime) {
    runtime::ManualClock clock(runtime::DateTime::FromFileTimeUtc(0x123456789ABC));
    RandomGenerator a(clock), b(clock);
    // The two seeds overlap: the first is the file time shifted right by 16 bits, the second its
    // low 32 bits, so 5678 occurs in both.
    EXPECT_EQ(a.Seed1(), 0x12345678u);
    EXPECT_EQ(a.Seed2(), 0x56789ABCu);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Get(), b.Get());
}

TEST(RandomGenerator, UnitDrawStaysInsideTheOpenInterval) {
    RandomGenerator zero(0, 0); // raw draw always 0
    // Even a raw draw of 0 is lifted slightly above zero, which keeps the lower end of the
    // interval open.
    EXPECT_DOUBLE_EQ(zero.Get01(), 0.0000001);
    // An empty integer range returns its lower bound instead of throwing.
    EXPECT_EQ(zero.GetIntExclusive(5, 5), 5);
    EXPECT_EQ(zero.GetIntExclusive(0), 0);
    RandomGenerator g(12345, 67890);
    std::set<int> inclusive, ranged;
    for (int i = 0; i < 2000; ++i) {
        double u = g.Get01();
        ASSERT_GT(u, 0.0);
        ASSERT_LT(u, 1.0);
        inclusive.insert(g.GetIntInclusive(5));
        ranged.insert(g.GetIntInclusive(-2, 2));
        int e = g.GetIntExclusive(3, 6);
        ASSERT_GE(e, 3);
        ASSERT_LT(e, 6);
        double d = g.GetDouble(-1, 1);
        ASSERT_GE(d, -1);
        ASSERT_LT(d, 1);
    }
    EXPECT_EQ(inclusive, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ranged, (std::set<int>{-2, -1, 0, 1, 2}));
    // Unlike the integer draws above, an empty double range is refused.
    EXPECT_THROW(g.GetDouble(1, 1), runtime::ArgumentOutOfRangeException);
    // The extreme bound wraps as a 32-bit sum instead of overflowing.
    EXPECT_LE(g.GetIntInclusive(INT32_MAX), 0);
}

TEST(RandomGenerator, ChanceTestsDrawOnlyWhenUndecided) {
    RandomGenerator g(3, 4);
    // The twin makes no chance tests, so an equal next draw proves that those on g left its state
    // alone. A percentage that rounds to 0 or 100 is decided without drawing.
    RandomGenerator twin(3, 4);
    EXPECT_FALSE(g.CheckProfitability(0));
    EXPECT_TRUE(g.CheckProfitability(100));
    EXPECT_TRUE(g.CheckProfitability(99.5)); // rounds to 100
    EXPECT_FALSE(g.CheckProfitability(0.4)); // rounds to 0
    EXPECT_EQ(g.Get(), twin.Get());          // nothing was drawn
}

TEST(RandomGenerator, StaticNumericHelpers) {
    EXPECT_EQ(RandomGeneratorBase::RoundToInt(2.5), 2);
    EXPECT_EQ(RandomGeneratorBase::RoundToLong(-3.5), -4);
    EXPECT_EQ(RandomGeneratorBase::Round(-2.5), -2.0);
    EXPECT_EQ(RandomGeneratorBase::FloorToInt(-0.5), -1);
    EXPECT_EQ(RandomGeneratorBase::CeilToInt(0.1), 1);
    EXPECT_EQ(RandomGeneratorBase::CeilToLong(-0.9), 0);
    // The value is first rounded to two decimals, 1.23, and then raised to the next multiple of
    // 0.5.
    EXPECT_DOUBLE_EQ(RandomGeneratorBase::CeilByStep(1.234, 0.5, 2), 1.5);
    // Without the first rounding, 2.001 would be raised to 3.
    EXPECT_DOUBLE_EQ(RandomGeneratorBase::CeilByStep(2.001, 1, 2), 2.0); // rounded to 2.00 first
    // Zero counts as positive, so the result here is 1 and not 0.
    EXPECT_EQ(RandomGeneratorBase::Sign(0), 1);
    EXPECT_EQ(RandomGeneratorBase::Sign(-0.1), -1);
    EXPECT_EQ(RandomGeneratorBase::Clamp(5, 0, 3), 3);
    EXPECT_EQ(RandomGeneratorBase::Clamp01(-2.0), 0.0);
}

TEST(Random, SeededSequencesRepeatAndRespectBounds) {
    Random a(99), b(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.NextUInt64(), b.NextUInt64());
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        double d = a.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        seen.insert(a.Next(-2, 3));
        // The width of this range, 2^32 - 1, does not fit in an int, so it has to be computed in a
        // wider or unsigned type.
        int wide = a.Next(INT32_MIN, INT32_MAX);
        ASSERT_LT(wide, INT32_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(a.Next(0), 0);
    // Equal bounds return the bound, while crossed bounds or a negative limit throw.
    EXPECT_EQ(a.Next(4, 4), 4);
    EXPECT_THROW(a.Next(-1), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(a.Next(3, 2), runtime::ArgumentOutOfRangeException);
}

TEST(GlobalRandom, ReseedsAndDrawsHalfOpenIntegersAndClosedFloats) {
    auto& source = GlobalRandom::Default();
    // The default source is shared by the whole process, so reseeding keeps the result independent
    // of tests that ran earlier.
    source.Reseed(5);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(source.Range(0, 100));
    source.Reseed(5);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(source.Range(0, 100), first[static_cast<std::size_t>(i)]);

    GlobalRandom own(1);
    std::set<int> ints;
    for (int i = 0; i < 1000; ++i) {
        // The argument type selects the rule: integers exclude the upper bound, floats may return
        // it.
        ints.insert(own.Range(3, 6));
        float f = own.Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_EQ(ints, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(own.Range(7, 7), 7);
    EXPECT_EQ(own.Range(4.0f, 4.0f), 4.0f);
}

} // namespace
} // namespace foundation
