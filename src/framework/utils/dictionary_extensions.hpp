// Arithmetic and comparison over insertion-ordered maps of numbers. Operations walk their argument in
// its own order, so a failure part-way leaves the keys handled before it changed.
#pragma once

#include "runtime/ordered_map.hpp"
#include "runtime/text/format.hpp"

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

namespace framework::DictionaryExtensions {

template <typename V>
concept NumberValue = std::same_as<V, int> || std::same_as<V, float> || std::same_as<V, double>;

/// The value under `key`, or the value type's default when the key is absent.
template <typename K, typename V>
V GetValue(const runtime::OrderedMap<K, V>& dictionary, const K& key) {
    const V* found = dictionary.Find(key);
    return found ? *found : V{};
}

/// The sum of all values in their own type; 0 when empty.
template <typename K, NumberValue V>
V ValuesSum(const runtime::OrderedMap<K, V>& dictionary) {
    V sum{};
    for (const auto& [key, value] : dictionary)
        sum += value;
    return sum;
}

namespace dictionary_detail {
template <typename K, typename V, typename Same>
bool Covers(const runtime::OrderedMap<K, V>& a, const runtime::OrderedMap<K, V>& b, Same same) {
    for (const auto& [key, value] : a) {
        const V* other = b.Find(key);
        if (!other || !same(value, *other))
            return false;
    }
    return true;
}
} // namespace dictionary_detail

/// Both absent: true; one absent: false; otherwise the same keys with the same values.
template <typename K>
bool EqualValues(const runtime::OrderedMap<K, int>* d1,
                 const runtime::OrderedMap<std::type_identity_t<K>, int>* d2) {
    if (!d1 || !d2)
        return !d1 && !d2;
    auto same = [](int a, int b) { return a == b; };
    return dictionary_detail::Covers(*d1, *d2, same) && dictionary_detail::Covers(*d2, *d1, same);
}

/// As above, values counting as equal when their difference lies within [-epsilon, epsilon].
template <typename K, typename V>
    requires std::floating_point<V>
bool EqualValues(const runtime::OrderedMap<K, V>* d1,
                 const runtime::OrderedMap<std::type_identity_t<K>, std::type_identity_t<V>>* d2,
                 std::type_identity_t<V> epsilon) {
    if (!d1 || !d2)
        return !d1 && !d2;
    auto close = [epsilon](V a, V b) {
        const V difference = a - b;
        return difference >= -epsilon && difference <= epsilon;
    };
    auto closeBack = [&close](V a, V b) { return close(b, a); };
    return dictionary_detail::Covers(*d1, *d2, close) && dictionary_detail::Covers(*d2, *d1, closeBack);
}

/// For each entry of `subtrahend` in order: `minuend[key] -= value`. A key missing from `minuend` is
/// first added with `defaultValue`; without one it is a `KeyNotFoundException`.
template <typename K, NumberValue V>
void SubtractValues(runtime::OrderedMap<K, V>& minuend, const runtime::OrderedMap<K, V>& subtrahend,
                    std::optional<std::type_identity_t<V>> defaultValue = std::nullopt) {
    for (const auto& [key, value] : subtrahend) {
        if (defaultValue && !minuend.Contains(key))
            minuend.Set(key, *defaultValue);
        minuend.At(key) -= value;
    }
}

/// For each entry of `term2`: added to `term1`'s value under the key, or inserted.
template <typename K, NumberValue V>
void AddValues(runtime::OrderedMap<K, V>& term1, const runtime::OrderedMap<K, V>& term2) {
    for (const auto& [key, value] : term2) {
        if (V* present = term1.Find(key))
            *present += value;
        else
            term1.Set(key, value);
    }
}

/// "[('a', '1'), ('b', '2')]"; "[]" when empty.
template <typename K, typename V>
std::string ToPrettyString(const runtime::OrderedMap<K, V>& source) {
    std::string text = "[";
    for (const auto& [key, value] : source)
        text += runtime::Format("('{0}', '{1}'), ", key, value);
    if (!source.empty())
        text.resize(text.size() - 2);
    return text + "]";
}

} // namespace framework::DictionaryExtensions
