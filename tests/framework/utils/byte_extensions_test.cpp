/*
 * Checks how byte arrays turn into lowercase hex text and how byte counts turn into short sizes
 * with 1024-based units.
 */
#include "framework/utils/byte_extensions.hpp"

#include <array>
#include <gtest/gtest.h>
#include <limits>

namespace framework {
namespace {

TEST(ByteExtensionsTest, HexText) {
    const std::array<std::uint8_t, 3> bytes{0x0A, 0xFF, 0x00};
    EXPECT_EQ(ByteArrayExtensions::ToPrettyString(bytes), "0aff00");
    EXPECT_EQ(ByteArrayExtensions::ToPrettyString({}), "");
}

TEST(ByteExtensionsTest, ByteCounts) {
    // 1331 / 1024 is about 1.2998 and gives 1.3. The smallest 64-bit value has no positive
    // counterpart in its type, so its sign needs care.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0B"},        {1023, "1023B"},
        {1024, "1KB"},    {1536, "1.5KB"},
        {1280, "1.2KB"}, // 1.25 rounds half to even
        {1331, "1.3KB"},  {-2048, "-2KB"},
        {1048576, "1MB"}, {std::numeric_limits<std::int64_t>::min(), "-8EB"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(LongExtenstions::BytesToString(count), text) << count;
    // One byte short of 16 EB, which rounds up to 16.
    EXPECT_EQ(LongExtenstions::BytesToString(std::numeric_limits<std::uint64_t>::max()), "16EB");
    EXPECT_EQ(LongExtenstions::BytesToString(std::uint64_t{1023}), "1023B");
}

} // namespace
} // namespace framework
