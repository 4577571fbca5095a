/*
 * Checks the helpers for ordered maps: lookup with a default, sums, comparison within a tolerance,
 * arithmetic between two maps, and text output. Adding and subtracting change the first map in
 * place, so the tests inspect that map afterwards.
 */
#include "framework/utils/dictionary_extensions.hpp"

#include <gtest/gtest.h>
#include <string>

namespace framework {
namespace {

using IntMap = runtime::OrderedMap<std::string, int>;
using DoubleMap = runtime::OrderedMap<std::string, double>;

TEST(DictionaryExtensionsTest, GetValueAndSumUseTheValueTypesDefault) {
    IntMap counts{{"a", 2}, {"b", 5}};
    EXPECT_EQ(DictionaryExtensions::GetValue(counts, std::string("missing")), 0);
    EXPECT_EQ(DictionaryExtensions::GetValue(counts, std::string("b")), 5);
    EXPECT_EQ(DictionaryExtensions::ValuesSum(counts), 7);
    EXPECT_EQ(DictionaryExtensions::ValuesSum(DoubleMap{}), 0.0);
}

TEST(DictionaryExtensionsTest, EqualValuesComparesBothWays) {
    const DoubleMap one{{"a", 1.0}};
    const DoubleMap close{{"a", 1.05}};
    const DoubleMap closeWithExtra{{"a", 1.05}, {"b", 0.0}};
    // The values differ by 0.05, which is within 0.1 but not within the 0.01 used further down.
    EXPECT_TRUE(DictionaryExtensions::EqualValues(&one, &close, 0.1));
    // The extra key holds 0.0, the type's default, and still breaks equality: a missing key is not
    // read as a default value. Swapping the arguments must not hide it.
    EXPECT_FALSE(DictionaryExtensions::EqualValues(&one, &closeWithExtra, 0.1));
    EXPECT_FALSE(DictionaryExtensions::EqualValues(&closeWithExtra, &one, 0.1));
    EXPECT_FALSE(DictionaryExtensions::EqualValues(&one, &close, 0.01));

    const IntMap a{{"x", 1}, {"y", 2}};
    const IntMap sameOtherOrder{{"y", 2}, {"x", 1}};
    // Insertion order plays no part in equality, although the map keeps it.
    EXPECT_TRUE(DictionaryExtensions::EqualValues(&a, &sameOtherOrder));
    // The key type is spelled out because a bare nullptr gives the compiler nothing to deduce it
    // from.
    EXPECT_TRUE(DictionaryExtensions::EqualValues<std::string>(nullptr, nullptr));
    EXPECT_FALSE(DictionaryExtensions::EqualValues(&a, nullptr));
}

TEST(DictionaryExtensionsTest, SubtractValuesAddsTheDefaultOrFailsPartWay) {
    IntMap withDefault;
    // The key is missing, so the subtraction starts from the given default: 10 - 2 = 8.
    DictionaryExtensions::SubtractValues(withDefault, IntMap{{"a", 2}}, 10);
    EXPECT_EQ(withDefault.At("a"), 8);

    IntMap minuend{{"a", 5}};
    // Key "a" is handled first and drops from 5 to 4, then the missing "b" throws. There is no
    // rollback, so a caller that catches this holds a partly changed map.
    EXPECT_THROW(DictionaryExtensions::SubtractValues(minuend, IntMap{{"a", 1}, {"b", 1}}),
                 runtime::KeyNotFoundException);
    EXPECT_EQ(minuend.At("a"), 4) << "keys handled before the failure stay changed";
}

TEST(DictionaryExtensionsTest, AddValuesMergesIntoTheFirst) {
    // A shared key is summed, 1.5 + 1.0, and a new key is inserted with its own value.
    runtime::OrderedMap<std::string, float> term{{"a", 1.5f}};
    DictionaryExtensions::AddValues(term, runtime::OrderedMap<std::string, float>{{"a", 1.0f}, {"b", 2.0f}});
    EXPECT_EQ(term.At("a"), 2.5f);
    EXPECT_EQ(term.At("b"), 2.0f);
}

TEST(DictionaryExtensionsTest, PrettyStringDropsOnlyTheTrailingSeparator) {
    EXPECT_EQ(DictionaryExtensions::ToPrettyString(IntMap{{"a", 1}, {"b", 2}}), "[('a', '1'), ('b', '2')]");
    EXPECT_EQ(DictionaryExtensions::ToPrettyString(IntMap{}), "[]");
    // Text inside a key that looks like the separator before the bracket is kept.
    const runtime::OrderedMap<std::string, std::string> odd{{"x, ]", "y, ]"}};
    EXPECT_EQ(DictionaryExtensions::ToPrettyString(odd), "[('x, ]', 'y, ]')]");
}

} // namespace
} // namespace framework
