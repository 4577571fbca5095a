/*
 * Checks that the map and set iterate in insertion order, whatever is replaced or erased in
 * between.
 */
#include "runtime/ordered_map.hpp"

#include <gtest/gtest.h>
#include <string>

namespace runtime {
namespace {

TEST(OrderedMap, KeepsInsertionOrderThroughReplaceAndErase) {
    OrderedMap<std::string, int> map;
    map.Set("c", 1);
    map.Set("a", 2);
    map.Set("b", 3);
    map.Set("c", 4); // keeps its place
    EXPECT_TRUE(map.Erase("a"));
    map["d"] = 5;
    std::string order;
    for (auto& [k, v] : map)
        order += k + std::to_string(v);
    // "c" stays first with its new value 4, "a" is gone, and "d" was added at the end by
    // operator[].
    EXPECT_EQ(order, "c4b3d5");
    EXPECT_EQ(*map.Find("d"), 5);
    EXPECT_THROW(map.At("a"), KeyNotFoundException);
    EXPECT_THROW(map.Add("b", 0), ArgumentException);
}

TEST(OrderedSet, AddsOnceAndErasesInPlace) {
    OrderedSet<int> set{3, 1, 3, 2};
    EXPECT_EQ(set.Items(), (std::vector<int>{3, 1, 2}));
    set.Erase(1);
    // Once erased, 1 counts as new and goes to the end.
    set.Add(1);
    EXPECT_EQ(set.Items(), (std::vector<int>{3, 2, 1}));
}

} // namespace
} // namespace runtime
