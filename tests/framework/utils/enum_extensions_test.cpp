/*
 * Checks flag tests on enums, including absent operands, and name lookup through the type
 * registry. The names come from the registration made inside the test, not from the C++
 * enumerators.
 */
#include "framework/utils/enum_extensions.hpp"

#include <gtest/gtest.h>

namespace framework {
namespace {

enum class Bits : std::uint8_t { None = 0, One = 1, Two = 2, Four = 4, Seven = 7 };
enum class Signed : std::int16_t { Minus = -1, Zero = 0 };

TEST(FrameworkEnumExtensionsTest, HasFlags) {
    const auto held = static_cast<Bits>(1 | 4);
    EXPECT_TRUE(EnumExtensions::HasFlags(held, static_cast<Bits>(5)));
    // The held value is 5, and 5 & 7 gives 5 and not 7: all requested bits must be present.
    EXPECT_FALSE(EnumExtensions::HasFlags(held, Bits::Seven));
    // An empty mask asks for no bits and is therefore met, but an absent operand on either side
    // gives false.
    EXPECT_TRUE(EnumExtensions::HasFlags<Bits>(held, Bits::None));
    EXPECT_FALSE(EnumExtensions::HasFlags<Bits>(std::nullopt, Bits::None));
    EXPECT_FALSE(EnumExtensions::HasFlags<Bits>(held, std::nullopt));
}

TEST(FrameworkEnumExtensionsTest, GetNameOnlyForNamedValues) {
    runtime::ScopedTypeRegistry registry;
    auto m = registry->Module("Test");
    m.Enum<Bits>("Test.Bits")
        .Flags()
        .Value("None", Bits::None)
        .Value("One", Bits::One)
        .Value("Four", Bits::Four);
    m.Enum<Signed>("Test.Signed").Value("Minus", Signed::Minus).Value("Zero", Signed::Zero);

    EXPECT_EQ(EnumExtensions::GetName(Bits::Four), "Four");
    // 5 combines One and Four. Even for a flags enum no joined name is built.
    EXPECT_EQ(EnumExtensions::GetName(static_cast<Bits>(5)), std::nullopt);
    EXPECT_EQ(EnumExtensions::GetName(Signed::Minus), "Minus");
}

} // namespace
} // namespace framework
