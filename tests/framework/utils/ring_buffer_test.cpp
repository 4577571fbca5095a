/*
 * Checks a fixed-capacity queue that hands out its oldest item first. The second constructor
 * argument decides what a full buffer does: overwrite the oldest item or refuse the new one. Most
 * checks compare the content in iteration order, oldest to newest, so they hold wherever the items
 * sit in the storage.
 */
#include "framework/utils/ring_buffer.hpp"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace framework {
namespace {

template <typename T>
std::vector<T> Items(const RingBuffer<T>& buffer) {
    return std::vector<T>(buffer.begin(), buffer.end());
}

TEST(RingBufferTest, OverflowKeepsTheNewest) {
    // Overflow is allowed here, so the fourth item pushes out 1.
    RingBuffer<int> buffer(3, true);
    for (int i = 1; i <= 4; ++i)
        buffer.Put(i);
    EXPECT_EQ(Items(buffer), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(buffer.Count(), 3);
    EXPECT_EQ(buffer.Get(), 2);
    EXPECT_EQ(Items(buffer), (std::vector<int>{3, 4}));
}

TEST(RingBufferTest, FullAndEmptyAreRefusedWithoutChange) {
    // Overflow is off by default: the fourth item throws and the stored three stay as they were.
    RingBuffer<int> buffer(3);
    buffer.Add(1);
    buffer.Add(2);
    buffer.Add(3);
    try {
        buffer.Put(4);
        FAIL();
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The RingBuffer is full");
    }
    EXPECT_EQ(Items(buffer), (std::vector<int>{1, 2, 3}));

    buffer.Clear();
    EXPECT_EQ(buffer.Count(), 0);
    try {
        buffer.Get();
        FAIL();
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Buffer is empty.");
    }
    EXPECT_THROW(RingBuffer<int>(0), runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(RingBuffer<int>().Capacity(), 4);
}

TEST(RingBufferTest, WrapsAroundTheEndOfTheStorage) {
    RingBuffer<int> buffer(3);
    buffer.Put(1);
    buffer.Put(2);
    buffer.Put(3);
    EXPECT_EQ(buffer.Get(), 1);
    // The storage has three slots, so 4 goes into the one that 1 left, and reading has to wrap to
    // keep the order 2, 3, 4.
    buffer.Put(4);
    EXPECT_EQ(Items(buffer), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(buffer.Contains(4));
    EXPECT_FALSE(buffer.Contains(1)) << "a taken item no longer counts although its slot still holds it";
}

TEST(RingBufferTest, CopyToWritesOldestFirstAndChecksRoom) {
    RingBuffer<int> buffer(3, true);
    for (int i = 1; i <= 5; ++i)
        buffer.Put(i);
    std::array<int, 5> out{};
    // The buffer holds 3, 4, 5 and fills indexes 2 to 4 exactly. Starting at 3 would need a sixth
    // slot, so it is refused.
    buffer.CopyTo(out, 2);
    EXPECT_EQ(out, (std::array<int, 5>{0, 0, 3, 4, 5}));
    EXPECT_THROW(buffer.CopyTo(out, 3), runtime::ArgumentException);
    EXPECT_THROW(buffer.CopyTo(out, 6), runtime::ArgumentException);
    EXPECT_THROW(buffer.CopyTo(out, -1), runtime::ArgumentOutOfRangeException);
}

TEST(RingBufferTest, RemoveKeepsTheOrderOfTheRest) {
    RingBuffer<int> buffer(4, true);
    for (int i = 1; i <= 6; ++i)
        buffer.Put(i % 4 == 0 ? 9 : i); // 3, 9, 5, 6 after the wrap
    ASSERT_EQ(Items(buffer), (std::vector<int>{3, 9, 5, 6}));
    EXPECT_FALSE(buffer.Remove(42));
    // The items are wrapped in storage at this point, so closing the gap must follow logical order
    // and not slot order.
    EXPECT_TRUE(buffer.Remove(9));
    EXPECT_EQ(Items(buffer), (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(buffer.Capacity(), 4);
    // 7 takes the place freed by the removal, and 8 then pushes out 3.
    buffer.Put(7);
    buffer.Put(8); // full again: the oldest goes
    EXPECT_EQ(Items(buffer), (std::vector<int>{5, 6, 7, 8}));
}

TEST(RingBufferTest, IterationReadsTheSizeAtEveryStep) {
    RingBuffer<int> buffer(4);
    buffer.Put(1);
    buffer.Put(2);
    std::vector<int> seen;
    // A range-based for calls end() just once, so reaching the item added during the loop requires
    // the iterator to compare against the live count. The capacity of 4 leaves room, so nothing is
    // overwritten while iterating.
    for (int item : buffer) {
        seen.push_back(item);
        if (seen.size() == 1)
            buffer.Put(3);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace framework
