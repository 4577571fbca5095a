/*
 * Checks text output, appending, random picks and shuffling for sequences. Random results are
 * tested by properties that hold for every outcome, such as membership or the sorted content, and
 * by running two equally seeded generators side by side.
 */
#include "framework/utils/enumerable_extensions.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace framework {
namespace {

TEST(EnumerableExtensionsTest, PrettyStringForms) {
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(EnumerableExtensions::ToPrettyString(numbers), "[1,2,3]");
    EXPECT_EQ(EnumerableExtensions::ToPrettyString(std::vector<int>{}), "[]");
    // The arguments after the separator are the opening and closing text. An absent opening adds
    // nothing.
    EXPECT_EQ(EnumerableExtensions::ToPrettyString(numbers, "; ", std::nullopt, "."), "1; 2; 3.");
    // A null sequence gives no text at all, unlike an empty one, which gives "[]".
    EXPECT_EQ(EnumerableExtensions::ToPrettyString(static_cast<const std::vector<int>*>(nullptr)),
              std::nullopt);
    // An absent element adds no text but keeps its separator.
    const std::vector<std::optional<int>> gaps{1, std::nullopt, 3};
    EXPECT_EQ(EnumerableExtensions::ToPrettyString(gaps), "[1,,3]");
}

TEST(EnumerableExtensionsTest, AppendAndPrepend) {
    EXPECT_EQ(EnumerableExtensions::Append(std::vector<int>{1, 2}, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(EnumerableExtensions::Prepend(std::vector<int>{1, 2}, 0), (std::vector<int>{0, 1, 2}));
}

TEST(EnumerableExtensionsTest, RandomPicksUseEachPositionOnce) {
    const std::vector<int> two{7, 9};
    // Repeated because a single random pick could pass by luck.
    for (int round = 0; round < 20; ++round) {
        auto one = EnumerableExtensions::GetRandomElements(two, 1);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_TRUE(one[0] == 7 || one[0] == 9);

        // Asking for five of two elements gives both, once each. Sorting removes the random order
        // before the comparison.
        auto all = EnumerableExtensions::GetRandomElements(two, 5);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, two);

        const int picked = EnumerableExtensions::GetRandomElement(two);
        EXPECT_TRUE(picked == 7 || picked == 9);
    }
    EXPECT_TRUE(EnumerableExtensions::GetRandomElements(two, 0).empty());
    // With nothing to pick from, the element type's default comes back instead of an error, so a
    // caller cannot tell it from a real 0.
    EXPECT_EQ(EnumerableExtensions::GetRandomElement(std::vector<int>{}), 0);
}

TEST(EnumerableExtensionsTest, ShuffleIsARepeatablePermutation) {
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> second = first;
    // Each shuffle needs its own generator with the same seed; sharing one would feed the second
    // shuffle different numbers.
    foundation::GlobalRandom a(42);
    foundation::GlobalRandom b(42);
    IListExtensions::Shuffle(first, &a);
    IListExtensions::Shuffle(second, &b);
    EXPECT_EQ(first, second);
    std::sort(first.begin(), first.end());
    // Sorting restores the starting values, so no element was lost or doubled.
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<int> single{5};
    IListExtensions::Shuffle(single, &a);
    EXPECT_EQ(single, std::vector<int>{5});
}

} // namespace
} // namespace framework
