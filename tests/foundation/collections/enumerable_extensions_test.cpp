/*
 * Pins down the edge cases of helpers that search, project, edit, resize and parse lists and maps,
 * and of an enumerator that can look ahead. Several helpers accept a pointer as well as a
 * container and treat null as "no list". Inside a test the steps often build on each other: a
 * later assertion expects the container exactly as the earlier calls left it, so the order of the
 * lines matters.
 */
#include "foundation/collections/enumerable_extensions.hpp"
#include "foundation/collections/peekable_enumerator.hpp"
#include "runtime/ordered_map.hpp"

#include <deque>
#include <gtest/gtest.h>
#include <list>
#include <map>
#include <queue>

namespace foundation::EnumerableExtensions {
namespace {

using V = std::vector<int>;

TEST(EnumerableExtensions, EmptinessAndIndexChecks) {
    const V* absent = nullptr;
    const V abc{1, 2, 3};
    const V empty;
    EXPECT_TRUE(IsNullOrEmpty(absent));
    EXPECT_TRUE(IsNullOrEmpty(empty));
    EXPECT_FALSE(IsNullOrEmpty(std::vector<int*>{nullptr})); // one element, though absent
    EXPECT_TRUE(NotEmpty(&abc));
    EXPECT_EQ(ClampIndex(abc, 7), 2);
    EXPECT_EQ(ClampIndex(abc, -4), 0);
    // An index at or past the count becomes count - 1, which is -1 for an empty list, while a
    // negative index becomes 0. Neither result can be used to index an empty list, so callers must
    // check for emptiness first.
    EXPECT_EQ(ClampIndex(empty, 0), -1);
    EXPECT_EQ(ClampIndex(empty, -1), 0);
    // Without a list there is no range to clamp to, and the index comes back unchanged.
    EXPECT_EQ(ClampIndex(absent, 5), 5);
    EXPECT_FALSE(IsValidIndex(V{1}, 1));
    EXPECT_FALSE(IsValidIndex(absent, 0));
    EXPECT_TRUE(IsValidIndex(abc, 2));
}

TEST(EnumerableExtensions, SearchAndComparison) {
    const V list{5, 7, 5, 9};
    EXPECT_EQ(IndexOf(list, 5), 0);
    EXPECT_EQ(IndexOf(list, [](int x) { return x > 6; }), 1);
    EXPECT_EQ(IndexOf(list, 4), -1);
    // The value 5 is at positions 0 and 2; the search from the back finds 2.
    EXPECT_EQ(LastIndexOf(list, [](int x) { return x == 5; }), 2);
    EXPECT_EQ(LastIndexOf(V{}, [](int) { return true; }), -1);

    const V a{1, 2};
    const V* none = nullptr;
    // Two null lists are equal, but null differs from an existing list. The container types may
    // differ as long as the elements agree in number and order.
    EXPECT_TRUE(ArraysEqual(none, none));
    EXPECT_FALSE(ArraysEqual(&a, none));
    EXPECT_TRUE(ArraysEqual(a, std::deque<int>{1, 2}));
    EXPECT_FALSE(ArraysEqual(a, V{1, 2, 3}));

    // The third argument is the position in the first list where the second one must begin.
    EXPECT_TRUE(IsMatch(V{0, 1, 2, 3}, V{2, 3}, 2));
    EXPECT_FALSE(IsMatch(V{0, 1, 2, 3}, V{2, 3}, 3)); // too short from there
    // An empty pattern does not match, unlike the common convention that it matches anywhere.
    EXPECT_FALSE(IsMatch(V{0, 1}, V{}, 0));
    // A start too near the end just gives false, but a negative start is an error.
    EXPECT_THROW(IsMatch(V{0, 1}, V{1}, -1), runtime::ArgumentOutOfRangeException);
}

struct Base {
    // A virtual function is needed for the run-time type test that tells Derived from Base.
    virtual ~Base() = default;
};
struct Derived : Base {
    int id = 0;
};

TEST(EnumerableExtensions, FirstOrDefaultTypeUsesTheDynamicType) {
    auto d1 = std::make_shared<Derived>();
    auto d2 = std::make_shared<Derived>();
    d2->id = 2;
    std::vector<std::shared_ptr<Base>> items{std::make_shared<Base>(), nullptr, d1, d2};
    // The plain Base and the null element ahead of d1 are passed over. The result is a bare
    // pointer, so the shared pointers in items still own the object.
    EXPECT_EQ(FirstOrDefaultType<Derived>(items), d1.get());
    EXPECT_EQ(FirstOrDefaultType<Derived>(items, [](const Derived& d) { return d.id == 2; }), d2.get());
    EXPECT_EQ(FirstOrDefaultType<Derived>(std::vector<Base*>{}), nullptr);
}

TEST(EnumerableExtensions, Projections) {
    const V src{3, 4, 5};
    EXPECT_EQ(SelectToList(src, [](int x) { return x * 2; }), (V{6, 8, 10}));
    EXPECT_EQ(SelectToArray(src, [](int x, int i) { return x * 10 + i; }), (V{30, 41, 52}));

    // The first function gives the target index, the second the value. 3 and 4 both go to index 2
    // and 5 goes to index 0; indices 1 and 3 get nothing and stay 0.
    auto mapped = MapToArray(src, 4, [](int x) { return x == 5 ? 0 : 2; }, [](int x) { return x; });
    EXPECT_EQ(mapped, (V{5, 0, 4, 0})); // 4 overwrote 3 at index 2
    try {
        // Index 4 is one past the end of an array of four. The message is checked as well as the
        // type, hence the explicit try block.
        MapToArray(src, 4, [](int) { return 4; }, [](int x) { return x; });
        FAIL();
    } catch (const runtime::IndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "4 is not valid for array [0..3]");
    }

    int one = 1, two = 2;
    std::vector<int*> pointers{&one, nullptr, &two};
    EXPECT_EQ(SelectNotNull(pointers), (std::vector<int*>{&one, &two}));
    // The selector filters and converts in one step: an empty optional drops the element, here the
    // even 4.
    auto odd = SelectNotNull(src, [](int x) { return x % 2 ? std::optional<int>(x) : std::nullopt; });
    EXPECT_EQ(odd, (V{3, 5}));
    EXPECT_EQ(Append(V{1, 2}, 3), (V{1, 2, 3}));
    EXPECT_EQ(Prepend(V{2, 3}, 1), (V{1, 2, 3}));
    // A std::list has no random access, so the helper must not depend on it. Asking for more
    // elements than there are returns them all.
    EXPECT_EQ(TakeLast(std::list<int>{1, 2, 3}, 2), (V{2, 3}));
    EXPECT_EQ(TakeLast(src, 5), src);
    EXPECT_EQ(TakeLast(src, 0), V{});
}

TEST(EnumerableExtensions, MapLookupsOverStandardAndOrderedMaps) {
    std::map<std::string, int> map{{"a", 1}};
    const std::map<std::string, int>* absent = nullptr;
    EXPECT_EQ(FirstOrDefault(map, "a"), 1);
    EXPECT_EQ(FirstOrDefault(map, "b"), 0);
    EXPECT_EQ(FirstOrDefault(absent, "a"), 0);

    runtime::OrderedMap<std::string, std::vector<int>> ordered;
    // The result is a reference into the map, so the 7 pushed through it is found by the next
    // lookup.
    auto& list = GetOrAddValue(ordered, std::string("k"));
    list.push_back(7);
    EXPECT_EQ(GetOrAddValue(ordered, std::string("k")), (V{7}));
    EXPECT_EQ(ordered.size(), 1u);
    int created = 0;
    // The factory runs only when the key is missing. The second call finds "c" and leaves created
    // at 1.
    GetOrAddValue(map, "c", [&] { return ++created; });
    GetOrAddValue(map, "c", [&] { return ++created; });
    EXPECT_EQ(created, 1);
    EXPECT_EQ(map.at("c"), 1);

    V items{1, 2};
    // For a list a predicate takes the place of the key. 2 matches, and the assignment through the
    // reference turns it into 20; nothing matches 9, so the factory's value is appended.
    GetOrAddValue(items, [](int x) { return x == 2; }) = 20;
    GetOrAddValue(items, [](int x) { return x == 9; }, [] { return 9; });
    EXPECT_EQ(items, (V{1, 20, 9}));
    std::vector<std::shared_ptr<int>> shared{nullptr};
    auto& made = GetOrAddValue(
        shared, [](const std::shared_ptr<int>&) { return true; }, [] { return std::make_shared<int>(5); });
    EXPECT_EQ(*made, 5); // a matching absent element does not count
    EXPECT_EQ(shared.size(), 2u);
}

TEST(EnumerableExtensions, EditingInPlace) {
    V list{1, 2};
    // The list itself is returned, so calls can be chained. 2 is present already, the first 3 is
    // added, and the second 3 then counts as present.
    EXPECT_EQ(&AddOnce(list, V{2, 3, 3}), &list);
    EXPECT_EQ(list, (V{1, 2, 3}));
    AddOnce(list, 1);
    const V* none = nullptr;
    AddOnce(list, none);
    EXPECT_EQ(list, (V{1, 2, 3}));

    V r{1, 2, 3, 2};
    // Only the last match goes, so the 2 at index 1 stays.
    EXPECT_EQ(RemoveLast(r, [](int x) { return x == 2; }), 2);
    EXPECT_EQ(r, (V{1, 2, 3}));
    // No match on a filled list returns the default value 0, which the caller cannot tell from a
    // removed 0.
    EXPECT_EQ(RemoveLast(r, [](int x) { return x == 9; }), 0);
    EXPECT_EQ(RemoveFirst(r, [](int x) { return x > 1; }), 2);
    EXPECT_EQ(RemoveFirst(r), 1);
    EXPECT_EQ(RemoveLast(r), 3);
    // The calls above have emptied r. All four forms must now throw, even those with a predicate,
    // which return a default when a filled list has no match.
    for (auto attempt : {0, 1, 2, 3}) {
        try {
            if (attempt == 0)
                RemoveFirst(r);
            if (attempt == 1)
                RemoveLast(r);
            if (attempt == 2)
                RemoveFirst(r, [](int) { return true; });
            if (attempt == 3)
                RemoveLast(r, [](int) { return true; });
            // Unlike FAIL, this does not leave the function, so the remaining attempts still run.
            ADD_FAILURE() << attempt;
        } catch (const runtime::IndexOutOfRangeException& e) {
            EXPECT_STREQ(e.what(), "List is empty!");
        }
    }

    V all{1, 2, 3, 4, 5};
    EXPECT_EQ(RemoveAll(all, [](int x) { return x % 2 == 0; }), 2);
    EXPECT_EQ(all, (V{1, 3, 5}));
    runtime::OrderedMap<std::string, int> spawned{{"a", 1}, {"b", 2}, {"c", 3}};
    // For a map the predicate sees the key and value as a pair. The result is the number of
    // removed entries, here "a" and "c".
    EXPECT_EQ(RemoveAll(spawned, [](const auto& pair) { return pair.second != 2; }), 2);
    EXPECT_EQ(spawned.size(), 1u);
    EXPECT_TRUE(spawned.Contains("b"));
    runtime::OrderedSet<int> set{4, 5, 6};
    EXPECT_EQ(RemoveAll(set, [](int x) { return x > 4; }), 2);
    EXPECT_EQ(set.Items(), V{4});

    V s{1, 2, 3};
    Swap(s, 0, 2);
    EXPECT_EQ(s, (V{3, 2, 1}));
    // Index 3 equals the size and is therefore already out of range.
    EXPECT_THROW(Swap(s, 0, 3), runtime::ArgumentOutOfRangeException);

    std::queue<int> queue;
    // An empty queue is an ordinary outcome here and gives an empty optional instead of an
    // exception.
    EXPECT_EQ(TryDequeue(queue), std::nullopt);
    queue.push(4);
    queue.push(5);
    EXPECT_EQ(TryDequeue(queue), 4);
    std::deque<int> deque{8};
    EXPECT_EQ(TryDequeue(deque), 8);
    EXPECT_TRUE(deque.empty());
}

TEST(EnumerableExtensions, ArrayBuildingAndSizing) {
    V items{1, 2, 3};
    ExtendArray(items, 2);
    EXPECT_EQ(items.size(), 3u); // never shrinks
    ExtendArray(items, 5);
    EXPECT_EQ(items, (V{1, 2, 3, 0, 0}));
    EXPECT_EQ(FixSize(items, 2), (V{1, 2}));
    EXPECT_EQ(Resize(V{1}, 3), (V{1, 0, 0}));
    EXPECT_THROW(Resize(V{1}, -1), runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(GetRange(V{1, 2, 3, 4}, 1, 2), (V{2, 3}));
    // An empty source gives an empty result whatever the range is. For a filled source the range
    // must fit: start 1 plus count 2 exceeds the size 2 and throws.
    EXPECT_EQ(GetRange(V{}, 5, 5), V{});
    EXPECT_THROW(GetRange(V{1, 2}, 1, 2), runtime::ArgumentException);
    EXPECT_THROW(GetRange(V{1, 2}, -1, 1), runtime::ArgumentException);
    V filled(3);
    EXPECT_EQ(Populate(filled, 7), (V{7, 7, 7}));
    int n = 0;
    // The factory is called in index order, which the counter makes visible.
    EXPECT_EQ(CreateArray(3, [&] { return n++ * 10; }), (V{0, 10, 20}));
    std::vector<std::pair<int, char>> pairs{{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}};
    Sort(pairs, [](const auto& p) { return p.first; });
    // The sort must be stable: (2, 'a') and (2, 'c') have equal keys and keep their order.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, char>>{{0, 'd'}, {1, 'b'}, {2, 'a'}, {2, 'c'}}));
}

TEST(EnumerableExtensions, IterationAndText) {
    int sum = 0;
    ForEach(V{1, 2, 3}, [&](int x) { sum += x; });
    EXPECT_EQ(sum, 6);
    // An empty product is 1, the neutral element of multiplication. Below, 2 * 0.5 times 3 * 0.5
    // gives 1.5.
    EXPECT_DOUBLE_EQ(Multiply(V{}, [](int x) { return static_cast<float>(x); }), 1.0);
    EXPECT_DOUBLE_EQ(Multiply(V{2, 3}, [](int x) { return x * 0.5f; }), 1.5);
    EXPECT_EQ(JoinToString(V{}, ","), "");
    const char* a = "a";
    const char* c = "c";
    // A null string adds no text but keeps its place, so two separators stand side by side.
    EXPECT_EQ(JoinToString(std::vector<const char*>{a, nullptr, c}, ","), "a,,c");
    EXPECT_EQ(JoinToString(std::vector<double>{0.5, 2}, "; "), "0.5; 2");
}

TEST(EnumerableExtensions, NumberLists) {
    // Blanks around a number are ignored and empty entries are dropped, such as the one behind the
    // last delimiter.
    EXPECT_EQ(SplitIntArray(" 4; 5 ;", ';'), (std::vector<std::int32_t>{4, 5}));
    // One bad entry discards the whole list; the valid 1 and 3 are not returned.
    EXPECT_EQ(SplitIntArray("1,x,3", ','), std::vector<std::int32_t>{});
    EXPECT_EQ(SplitIntArray("1,,+2,-3,", ','), (std::vector<std::int32_t>{1, 2, -3}));
    EXPECT_EQ(SplitIntArray("1, ,2", ','), std::vector<std::int32_t>{}); // a blank entry fails
    // Larger than 2147483647, the 32-bit maximum, so it fails like any bad entry. The 64-bit form
    // below accepts it.
    EXPECT_EQ(SplitIntArray("3000000000", ','), std::vector<std::int32_t>{});
    EXPECT_EQ(SplitIntArray("", ','), std::vector<std::int32_t>{});
    EXPECT_EQ(SplitLongArray("3000000000;-1", ';'), (std::vector<std::int64_t>{3000000000, -1}));
    // A comma inside an entry is read as a decimal mark, so "0,5" is 0.5 when the entries are
    // split at semicolons.
    EXPECT_EQ(SplitFloatArray("0,5;2;1e2", ';'), (std::vector<float>{0.5f, 2.0f, 100.0f}));
    EXPECT_EQ(SplitFloatArray("1.5.5", ';'), std::vector<float>{});
}

TEST(PeekableEnumerator, LooksAheadAsDocumented) {
    const V items{1, 2};
    // The enumerator works on iterators of items, so the vector has to outlive it.
    PeekableEnumerator e(items.begin(), items.end());
    EXPECT_EQ(e.Current(), 1); // construction looked ahead
    EXPECT_EQ(e.Peek(), 1);
    // The first MoveNext takes over the element that construction had already fetched, so nothing
    // is skipped.
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);
    // Looking ahead moves Current from 1 to 2 although MoveNext was not called. Code that still
    // needs the present element must read it before asking.
    EXPECT_TRUE(e.HasNextItem());
    EXPECT_EQ(e.Current(), 2); // the looked-at element
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 2);
    EXPECT_FALSE(e.HasNextItem());
    // At the end Peek gives the default value 0, which looks like a real element; HasNextItem
    // tells the two apart.
    EXPECT_EQ(e.Peek(), 0);
    EXPECT_FALSE(e.MoveNext());
    e.Reset();
    // Reset does not look ahead as construction does, so there is no current element until
    // MoveNext is called.
    EXPECT_THROW(e.Current(), runtime::InvalidOperationException);
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);

    const V empty;
    auto none = MakePeekable(empty);
    EXPECT_FALSE(none.HasNextItem());
    EXPECT_FALSE(none.MoveNext());
}

} // namespace
} // namespace foundation::EnumerableExtensions
