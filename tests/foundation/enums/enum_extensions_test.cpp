/*
 * Checks that the flag helpers test, add and remove bits on enums of different underlying types,
 * the sign bit included.
 */
#include "foundation/enums/enum_extensions.hpp"

#include <gtest/gtest.h>

namespace foundation::EnumExtensions {
namespace {

enum class Flags : int { None = 0, A = 1, B = 2, AB = 3, C = 4, Top = INT32_MIN };
enum class Small : std::uint8_t { X = 1, Y = 0x80 };

TEST(EnumExtensions, FlagSetTestsAndEdits) {
    // Has asks for every bit of the flag, so None is found in any value, while A alone does not
    // contain AB.
    EXPECT_TRUE(Has(Flags::A, Flags::None));
    EXPECT_TRUE(Has(Flags::AB, Flags::B));
    EXPECT_FALSE(Has(Flags::A, Flags::AB));
    EXPECT_EQ(With(Flags::A, Flags::B), Flags::AB);
    EXPECT_EQ(Remove(Flags::AB, Flags::AB), Flags::None);
    EXPECT_EQ(With(Flags::AB, Flags::A, false), Remove(Flags::AB, Flags::A));
    EXPECT_EQ(With(Flags::None, Flags::C, true), Flags::C);
    // The sign bit is an ordinary flag.
    auto top = With(Flags::A, Flags::Top);
    EXPECT_TRUE(Has(top, Flags::Top));
    EXPECT_EQ(Remove(top, Flags::Top), Flags::A);
    EXPECT_EQ(With(Small::X, Small::Y), static_cast<Small>(0x81));
    // Has must also work at compile time.
    static_assert(Has(Flags::AB, Flags::A));
}

} // namespace
} // namespace foundation::EnumExtensions
