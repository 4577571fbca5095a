// Random indexes, items, partial and full shuffles and weighted picks over indexable lists (vector,
// deque, array). Each function names its source: the process `GlobalRandom`, a caller's `Random`, or
// a fresh clock-seeded `RandomGenerator`.
#pragma once

#include "foundation/random/global_random.hpp"
#include "foundation/random/random.hpp"
#include "foundation/random/random_generator.hpp"
#include "runtime/errors.hpp"
#include "runtime/time/clock.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace foundation::EnumerableExtensions {

namespace picks_detail {
template <typename List, typename Draw>
void PartialShuffle(List& list, int count, Draw draw) {
    const int n = std::min(count, static_cast<int>(std::size(list)));
    for (int i = 0; i < n; ++i) {
        int k = static_cast<int>(std::size(list)) - i;
        int j = i + draw(k);
        auto saved = std::move(list[static_cast<std::size_t>(j)]);
        list[static_cast<std::size_t>(j)] = std::move(list[static_cast<std::size_t>(i)]);
        list[static_cast<std::size_t>(i)] = std::move(saved);
    }
}
} // namespace picks_detail

/// -1 for an empty list, else a uniform index from the global source.
template <typename List>
int RandomIndex(const List& list) {
    return std::empty(list) ? -1 : GlobalRandom::Default().Range(0, static_cast<int>(std::size(list)));
}
template <typename List>
int RandomIndex(const List& list, Random& random) {
    return std::empty(list) ? -1 : random.Next(static_cast<int>(std::size(list)));
}

/// A uniform element from the global source; an empty list is an `IndexOutOfRangeException`.
template <typename List>
const auto& RandomItem(const List& list) {
    if (std::empty(list))
        throw runtime::IndexOutOfRangeException("Array is empty!");
    return list[static_cast<std::size_t>(RandomIndex(list))];
}
/// A uniform element, or the default value for an empty list.
template <typename List>
auto RandomItem(const List& list, Random& random) {
    using T = std::remove_cvref_t<decltype(list[0])>;
    return std::empty(list) ? T{}
                            : list[static_cast<std::size_t>(random.Next(static_cast<int>(std::size(list))))];
}

/// Shuffles the first min(count, size) positions in place (a forward Fisher-Yates pass stopped early),
/// so they hold that many elements chosen without repetition.
template <typename List>
void PartialShuffle(List& list, int count) {
    picks_detail::PartialShuffle(list, count, [](int k) { return GlobalRandom::Default().Range(0, k); });
}
template <typename List>
void PartialShuffle(List& list, int count, Random& random) {
    picks_detail::PartialShuffle(list, count, [&](int k) { return random.Next(k); });
}

namespace picks_detail {
template <typename List, typename Draw>
auto RandomItems(const List& list, int count, Draw draw) {
    std::vector<std::remove_cvref_t<decltype(list[0])>> copy(std::begin(list), std::end(list));
    PartialShuffle(copy, count, draw);
    copy.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(copy.size()))));
    return copy;
}
} // namespace picks_detail

/// min(count, size) distinct elements in random order; the caller's list is not changed.
template <typename List>
auto RandomItems(const List& list, int count) {
    return picks_detail::RandomItems(list, count, [](int k) { return GlobalRandom::Default().Range(0, k); });
}
template <typename List>
auto RandomItems(const List& list, int count, Random& random) {
    return picks_detail::RandomItems(list, count, [&](int k) { return random.Next(k); });
}

/// Shuffles the whole list with a `RandomGenerator` seeded from `clock` (the system clock by default):
/// two shuffles at the same clock reading order equal-length lists alike.
template <typename List>
void Shuffle(List& list, const runtime::IClock& clock = runtime::SystemClock::Instance()) {
    RandomGenerator generator(clock);
    picks_detail::PartialShuffle(list, static_cast<int>(std::size(list)),
                                 [&](int k) { return generator.GetIntExclusive(0, k); });
}
template <typename List>
void Shuffle(List& list, Random& random) {
    PartialShuffle(list, static_cast<int>(std::size(list)), random);
}

/// An element picked with a chance in proportion to getWeight(element, index), drawn from the global
/// source over [0, sum]. Weights of 0 or less are never picked; a draw that rounding carries past the
/// sum gives the last element of positive weight, and all weights zero the last element. An empty list
/// is a `runtime::Exception`.
template <typename List, typename GetWeight>
const auto& GetWeightedRandom(const List& list, GetWeight getWeight) {
    const int count = static_cast<int>(std::size(list));
    if (count == 0)
        throw runtime::Exception("Couldn't retrieve a weighted random value. [] is empty!");
    auto at = [&](int i) -> const auto& { return list[static_cast<std::size_t>(i)]; };
    float sum = 0;
    int lastPositive = count - 1;
    bool anyPositive = false;
    for (int i = 0; i < count; ++i) {
        float w = getWeight(at(i), i);
        sum += w;
        if (w > 0) {
            lastPositive = i;
            anyPositive = true;
        }
    }
    if (!anyPositive)
        return at(count - 1);
    float r = GlobalRandom::Default().Range(0.0f, sum);
    for (int i = 0; i < count; ++i) {
        float w = getWeight(at(i), i);
        if (r < w)
            return at(i);
        r -= w;
    }
    return at(lastPositive);
}

} // namespace foundation::EnumerableExtensions
