/*
 * Tests an integer of unlimited size through its decimal text, its byte form, arithmetic, and
 * conversion to and from double. Many cases sit at the edge of the signed 64-bit range, where a
 * value has to move between the inline form and the larger one. Comparing and calculating must
 * give the same answers on both sides of that edge.
 */
#include "runtime/errors.hpp"
#include "runtime/numeric/big_integer.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace runtime {
namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

TEST(BigInteger, ShortestTwosComplementBytesBothWays) {
    struct Case {
        const char* value;
        std::vector<std::uint8_t> bytes;
    };
    // The lowest byte comes first and the top bit of the last byte is the sign. That is why 128
    // needs a second byte: 0x80 alone means -128. Likewise 1000000 is 0x0F4240, stored as 40 42 0f
    // with no extra byte, because the top bit of 0f is clear.
    const Case cases[] = {
        {"0", Bytes({0x00})},
        {"-1", Bytes({0xff})},
        {"127", Bytes({0x7f})},
        {"128", Bytes({0x80, 0x00})},
        {"255", Bytes({0xff, 0x00})},
        {"256", Bytes({0x00, 0x01})},
        {"-128", Bytes({0x80})},
        {"-129", Bytes({0x7f, 0xff})},
        {"-256", Bytes({0x00, 0xff})},
        {"1000000", Bytes({0x40, 0x42, 0x0f})},
        {"9223372036854775808", Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0})},
        {"-9223372036854775808", Bytes({0, 0, 0, 0, 0, 0, 0, 0x80})},
        {"-9223372036854775809", Bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff})},
    };
    for (const auto& c : cases) {
        auto value = BigInteger::Parse(c.value);
        EXPECT_EQ(value.ToByteArray(), c.bytes) << c.value;
        EXPECT_EQ(BigInteger::FromByteArray(c.bytes), value) << c.value;
        EXPECT_EQ(value.ToString(), c.value);
    }
    // No bytes at all read as zero, although zero itself is written as one byte.
    EXPECT_EQ(BigInteger::FromByteArray({}), BigInteger(0));
    // A longer form than needed still reads back to the same value.
    EXPECT_EQ(BigInteger::FromByteArray(Bytes({0xff, 0xff, 0xff})), BigInteger(-1));
}

TEST(BigInteger, ArithmeticCrossesTheSixtyFourBitBoundary) {
    BigInteger max(INT64_MAX);
    BigInteger beyond = max + BigInteger(1);
    EXPECT_EQ(beyond.ToString(), "9223372036854775808");
    EXPECT_EQ(beyond - BigInteger(1), max);
    EXPECT_EQ((beyond - BigInteger(1)).TryToInt64(), INT64_MAX); // back to the inline form
    // The positive counterpart of INT64_MIN doesn't fit in 64 signed bits, so negation has to
    // leave the inline form.
    EXPECT_EQ((-BigInteger(INT64_MIN)).ToString(), "9223372036854775808");
    BigInteger big = BigInteger::Parse("123456789012345678901234567890");
    EXPECT_EQ((big * big).ToString(), "15241578753238836750495351562536198787501905199875019052100");
    EXPECT_EQ((big * BigInteger(-2)).ToString(), "-246913578024691357802469135780");
    EXPECT_EQ(BigInteger::FromUInt64(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(std::uint64_t{5}), BigInteger(5));
    EXPECT_LT(BigInteger(-1), BigInteger(0));
    // Compares a large value with an inline one; the sign must count as well as the size.
    EXPECT_LT(-big, BigInteger(INT64_MIN));
    EXPECT_GT(big, max);
    EXPECT_EQ(big.Sign(), 1);
    EXPECT_EQ((-big).Sign(), -1);
    EXPECT_TRUE(BigInteger().IsZero());
}

TEST(BigInteger, ParsesOnlyDecimalText) {
    // Surrounding spaces and a plus sign are accepted, and "-0" is plain zero. A sign without
    // digits is refused below.
    EXPECT_EQ(BigInteger::Parse(" +42 "), BigInteger(42));
    EXPECT_EQ(BigInteger::Parse("-0"), BigInteger(0));
    for (const char* bad : {"", "-", "1.5", "1e3", "12a", "--1"})
        EXPECT_THROW(BigInteger::Parse(bad), FormatException) << bad;
}

TEST(BigInteger, ConvertsWithDoubles) {
    // Conversion cuts towards zero; rounding down would give -3.
    EXPECT_EQ(BigInteger(-2.9), BigInteger(-2));
    EXPECT_EQ(BigInteger(1e20).ToString(), "100000000000000000000");
    // 2^63 is exact as a double and is the first value too large for a signed 64-bit integer.
    EXPECT_EQ(BigInteger(0x1p63).ToString(), "9223372036854775808");
    EXPECT_THROW(BigInteger{INFINITY}, ArgumentOutOfRangeException);
    EXPECT_DOUBLE_EQ(BigInteger::Parse("100000000000000000000").ToDouble(), 1e20);
    EXPECT_DOUBLE_EQ(BigInteger::Log10(BigInteger(1000)), 3.0);
    // Zero and negative input follow the floating-point convention, infinity and NaN, and don't
    // throw.
    EXPECT_TRUE(std::isinf(BigInteger::Log(BigInteger(0))));
    EXPECT_TRUE(std::isnan(BigInteger::Log(BigInteger(-5))));
    // 10^400 is beyond a double, yet its logarithm is exact enough.
    BigInteger huge(1);
    // Multiplies step by step up to 10^400, whereas the largest double is near 1.8 * 10^308.
    for (int i = 0; i < 400; ++i)
        huge *= BigInteger(10);
    EXPECT_TRUE(std::isinf(huge.ToDouble()));
    EXPECT_NEAR(BigInteger::Log10(huge), 400.0, 1e-9);
    // In base 100 the logarithm halves: 400 / 2 = 200.
    EXPECT_NEAR(BigInteger::Log(huge, 100), 200.0, 1e-9);
}

} // namespace
} // namespace runtime
