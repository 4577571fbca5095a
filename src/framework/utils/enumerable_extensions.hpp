// Operations on sequences: appending, text forms and random picks. Sequences are vectors here; the random
// picks draw from a generator seeded afresh from the system's entropy source at every call, except
// `Shuffle`, which uses the process-wide random source so that a test can reseed it.
#pragma once

#include "foundation/random/global_random.hpp"
#include "runtime/text/format.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

namespace EnumerableExtensions {

/// The elements of `source`, then `element`.
template <typename T>
std::vector<T> Append(std::vector<T> source, T element) {
    source.push_back(std::move(element));
    return source;
}

/// `element`, then the elements of `source`.
template <typename T>
std::vector<T> Prepend(const std::vector<T>& source, T element) {
    std::vector<T> result;
    result.reserve(source.size() + 1);
    result.push_back(std::move(element));
    result.insert(result.end(), source.begin(), source.end());
    return result;
}

/// `bgn` (when given), the elements' texts separated by `sep`, then `end` (when given). An absent
/// element (empty optional or pointer) adds no text; its separator still stands.
template <typename Range>
std::string ToPrettyString(const Range& source, std::string_view sep, std::optional<std::string_view> bgn,
                           std::optional<std::string_view> end) {
    std::string text(bgn.value_or(std::string_view{}));
    bool first = true;
    for (const auto& element : source) {
        if (!first)
            text += sep;
        first = false;
        text += runtime::ToText(element);
    }
    text += end.value_or(std::string_view{});
    return text;
}

/// "[1,2,3]".
template <typename Range>
std::string ToPrettyString(const Range& source) {
    return ToPrettyString(source, ",", "[", "]");
}

/// None for an absent source.
template <typename Range>
std::optional<std::string> ToPrettyString(const Range* source, std::string_view sep = ",",
                                          std::optional<std::string_view> bgn = "[",
                                          std::optional<std::string_view> end = "]") {
    if (!source)
        return std::nullopt;
    return ToPrettyString(*source, sep, bgn, end);
}

namespace enumerable_detail {
inline std::mt19937 FreshGenerator() {
    std::random_device entropy;
    return std::mt19937(entropy());
}
} // namespace enumerable_detail

/// A uniformly drawn element; the default value when the source is empty.
template <typename T>
T GetRandomElement(const std::vector<T>& source) {
    if (source.empty())
        return T{};
    auto generator = enumerable_detail::FreshGenerator();
    std::uniform_int_distribution<std::size_t> pick(0, source.size() - 1);
    return source[pick(generator)];
}

/// At most `maxCount` elements in random order, each position of the source used once; nothing when
/// `maxCount` <= 0.
template <typename T>
std::vector<T> GetRandomElements(const std::vector<T>& source, int maxCount) {
    std::vector<T> result;
    if (maxCount <= 0 || source.empty())
        return result;
    std::vector<T> pool = source;
    auto generator = enumerable_detail::FreshGenerator();
    const std::size_t n = pool.size();
    const std::size_t count = std::min(n, static_cast<std::size_t>(maxCount));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t last = n - 1 - i;
        std::uniform_int_distribution<std::size_t> pick(0, last);
        std::swap(pool[pick(generator)], pool[last]);
        result.push_back(pool[last]);
    }
    return result;
}

} // namespace EnumerableExtensions

namespace IListExtensions {

/// Shuffles in place from the end, drawing from `random` (the process default when null).
template <typename T>
void Shuffle(std::vector<T>& list, foundation::GlobalRandom* random = nullptr) {
    auto& source = random ? *random : foundation::GlobalRandom::Default();
    std::size_t k = list.size();
    while (k > 1) {
        const auto j = static_cast<std::size_t>(source.Range(0, static_cast<int>(k)));
        --k;
        std::swap(list[j], list[k]);
    }
}

} // namespace IListExtensions

} // namespace framework
