/*
 * Covers random picks from a sequence: a single index or item, several distinct items, shuffles
 * and weighted choice. Many functions come in two forms, with and without an explicit generator,
 * and the two can differ on empty input. Small lists are drawn from often enough that each
 * possible result should turn up.
 */
#include "foundation/random/random_picks.hpp"

#include <deque>
#include <gtest/gtest.h>
#include <set>

namespace foundation::EnumerableExtensions {
namespace {

using V = std::vector<int>;

TEST(RandomPicks, IndexesAndItems) {
    GlobalRandom::Default().Reseed(1);
    Random g(2);
    EXPECT_EQ(RandomIndex(V{}), -1);
    EXPECT_EQ(RandomIndex(V{}, g), -1);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(RandomIndex(V{9}), 0);
        EXPECT_EQ(RandomIndex(V{9}, g), 0);
    }
    try {
        // Without a generator, an empty list throws.
        RandomItem(V{});
        FAIL();
    } catch (const runtime::IndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Array is empty!");
    }
    // With a generator, an empty list gives a default value instead, which the caller cannot tell
    // from a real 0.
    EXPECT_EQ(RandomItem(V{}, g), 0);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(RandomItem(std::deque<int>{4, 5, 6}));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST(RandomPicks, RandomItemsAreDistinctAndLeaveTheSource) {
    const V source{1, 2, 3};
    Random g(5);
    // Asking for more than the list holds is cut to its size. The set and the size together prove
    // that no item was repeated.
    auto all = RandomItems(source, 5, g);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(all.size(), 3u);
    EXPECT_TRUE(RandomItems(source, 0).empty());
    EXPECT_TRUE(RandomItems(source, -2, g).empty());
    auto two = RandomItems(source, 2);
    EXPECT_EQ(two.size(), 2u);
    // The source values differ, so unequal values mean different positions.
    EXPECT_NE(two[0], two[1]);
    EXPECT_EQ(source, (V{1, 2, 3}));
}

TEST(RandomPicks, PartialShuffleTouchesOnlyTheFirstPositions) {
    Random g(6);
    std::set<int> firsts;
    for (int i = 0; i < 300; ++i) {
        V list{0, 1, 2, 3};
        PartialShuffle(list, 1, g);
        firsts.insert(list[0]);
        // One exchange of the first element with some element (maybe itself).
        int moved = 0;
        // Counts the positions that no longer hold their own index: 0 when the element was
        // exchanged with itself, 2 after a real swap. Longer cycles would give 3 or 4.
        for (int j = 0; j < 4; ++j)
            moved += list[static_cast<std::size_t>(j)] != j;
        ASSERT_TRUE(moved == 0 || moved == 2);
    }
    EXPECT_EQ(firsts, (std::set<int>{0, 1, 2, 3}));
    V untouched{1, 2, 3};
    PartialShuffle(untouched, 0, g);
    EXPECT_EQ(untouched, (V{1, 2, 3}));
}

TEST(RandomPicks, ShufflesRepeatForTheSameSeedOrClockReading) {
    V a{1, 2, 3, 4, 5, 6, 7, 8}, b = a, c = a, d = a;
    Random g1(42), g2(42);
    Shuffle(a, g1);
    Shuffle(b, g2);
    EXPECT_EQ(a, b);
    runtime::ManualClock clock(runtime::DateTime(2024, 1, 1, 12, 0, 0));
    // The seed comes from the clock reading, and a manual clock stands still, so both shuffles
    // give the same order.
    Shuffle(c, clock);
    Shuffle(d, clock);
    EXPECT_EQ(c, d);
    // Sorting back to the original shows that nothing was lost or doubled.
    std::sort(c.begin(), c.end());
    EXPECT_EQ(c, (V{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(RandomPicks, WeightedRandomNeverPicksZeroWeights) {
    GlobalRandom::Default().Reseed(9);
    const std::vector<float> tail{0, 0, 5};
    const std::vector<float> head{1, 0, 0};
    const std::vector<float> zeros{0, 0, 0};
    auto byValue = [](float w, int) { return w; };
    for (int i = 0; i < 300; ++i) {
        // Addresses are compared because equal weights look alike by value; the call must return a
        // reference into the list.
        EXPECT_EQ(&GetWeightedRandom(tail, byValue), &tail[2]);
        // A draw of exactly the sum would have reached the zero-weight last element.
        EXPECT_EQ(&GetWeightedRandom(head, byValue), &head[0]);
    }
    // If the sum is zero the last element is returned, whereas RandomWeight in MathEx returns a
    // null pointer.
    EXPECT_EQ(&GetWeightedRandom(zeros, byValue), &zeros[2]);
    try {
        GetWeightedRandom(std::vector<float>{}, byValue);
        FAIL();
    } catch (const runtime::Exception& e) {
        EXPECT_STREQ(e.what(), "Couldn't retrieve a weighted random value. [] is empty!");
    }

    // The weights are asked once each for the sum, then up to the chosen element.
    const std::vector<float> single{0, 2, 0};
    std::vector<int> calls(3);
    GetWeightedRandom(single, [&](float w, int i) {
        ++calls[static_cast<std::size_t>(i)];
        return w;
    });
    // The sum asks each index once. The second pass asks 0 and then 1, where it stops, giving 2,
    // 2, 1. The callback should therefore return the same weight both times.
    EXPECT_EQ(calls, (std::vector<int>{2, 2, 1}));
}

} // namespace
} // namespace foundation::EnumerableExtensions
