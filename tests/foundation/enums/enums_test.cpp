/*
 * Tests enum conversion, listing, parsing and naming against members registered at run time. The
 * fixture gives each test its own registry, filled before the test body runs, and the calls look
 * the members up there by C++ type or by type object.
 */
#include "foundation/enums/enums.hpp"

#include <gtest/gtest.h>

namespace foundation {
namespace {

enum class Pick : std::int32_t { None = 0, One = 1, Two = 2, Both = 3, Last = -1 };
enum class Small : std::uint8_t { A = 1, B = 200 };

class EnumsTest : public ::testing::Test {
protected:
    // The registry member is declared below but is constructed before this body runs, so it can be
    // filled here.
    EnumsTest() {
        auto m = registry->Module("Test");
        m.Enum<Pick>("Test.Pick")
            .Value("None", Pick::None)
            .Value("One", Pick::One)
            .Value("Two", Pick::Two)
            .Value("Both", Pick::Both)
            .Value("Last", Pick::Last);
        m.Enum<Small>("Test.Small").Value("A", Small::A).Value("B", Small::B);
    }
    runtime::ScopedTypeRegistry registry;
};

TEST_F(EnumsTest, IntegralConversionsKeepTheBitPattern) {
    // Last is -1, or 0xFFFFFFFF in 32 bits. Widening to 64 bits fills with zeros rather than the
    // sign, which gives 4294967295.
    EXPECT_EQ((Enums::ToIntegral<Pick, std::uint64_t>(Pick::Last)), 4294967295u);
    EXPECT_EQ((Enums::ToEnum<Small, int>(456)), static_cast<Small>(200)); // cut to eight bits
    EXPECT_EQ(Enums::TryToEnum<Pick>(2), Pick::Two);
    EXPECT_EQ(Enums::TryToEnum<Pick>(7), std::nullopt);
}

TEST_F(EnumsTest, ValuesAreInUnsignedOrder) {
    // Compared as unsigned, -1 is the greatest value, so Last comes at the end.
    EXPECT_EQ(Enums::Values<Pick>(),
              (std::vector<Pick>{Pick::None, Pick::One, Pick::Two, Pick::Both, Pick::Last}));
    EXPECT_EQ(Enums::Count<Pick>(), 5u);
    EXPECT_THROW(Enums::Values(registry->Get<int>()), runtime::ArgumentException);
}

TEST_F(EnumsTest, ParsingNamesNumbersAndLists) {
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<Pick> expected; // nothing: "Unknown enum" error
    };
    const Case cases[] = {
        {"Two", false, Pick::Two},      {"two", false, std::nullopt}, {"two", true, Pick::Two},
        {" 1 ", false, Pick::One},      {"7", false, std::nullopt},   {"One, Two", false, Pick::Both},
        {"-1", false, Pick::Last},      {"", false, std::nullopt},    {"One,", false, std::nullopt},
        {"Three", false, std::nullopt},
    };
    // Numbers go through the same check as names: 7 matches no member and fails. A list is
    // combined bit by bit, so "One, Two" is 1 | 2 = 3, while the empty part after "One," is an
    // error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.expected)
            EXPECT_EQ(Enums::ToEnum<Pick>(c.text, c.ignoreCase), *c.expected);
        else
            EXPECT_THROW(Enums::ToEnum<Pick>(c.text, c.ignoreCase), runtime::InvalidOperationException);
    }
    try {
        Enums::ToEnum<Pick>("Nope");
        FAIL();
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Unknown enum (Pick) value: 'Nope'");
    }
    // Known only at run time: a number without a member is returned as it is.
    EXPECT_EQ(Enums::ToEnum(registry->Get<Pick>(), "7"), 7u);
    EXPECT_EQ(Enums::NameOf(Pick::Both), "Both");
    EXPECT_EQ(Enums::NameOf(static_cast<Pick>(-5)), "-5");
}

} // namespace
} // namespace foundation
