// Collection utilities over standard containers (vector, deque, array, span, map, set, queue) and the
// runtime's OrderedMap/OrderedSet. An absent container is a null pointer; the overloads taking one say
// what they do with it. Operators that would be lazy return new vectors. Nothing keeps state, and only
// results are allocated (RemoveAll of an ordered container also copies the matching keys).
#pragma once

#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace foundation::EnumerableExtensions {

namespace detail {
template <typename R>
using Elem = std::remove_cvref_t<std::ranges::range_reference_t<const R>>;

template <typename T>
concept Nullable = std::is_pointer_v<T> || requires(const T& t) {
    { static_cast<bool>(t) };
    t.get();
} || requires(const T& t) {
    t.has_value();
    *t;
};

template <typename T>
bool IsAbsent(const T& value) {
    if constexpr (Nullable<T>)
        return !static_cast<bool>(value);
    else
        return false;
}

template <typename T>
auto* RawPointer(const T& value) {
    if constexpr (std::is_pointer_v<T>)
        return value;
    else
        return value.get();
}

template <typename F, typename E>
decltype(auto) CallIndexed(F& f, E&& element, int index) {
    if constexpr (std::is_invocable_v<F&, E, int>)
        return f(std::forward<E>(element), index);
    else
        return f(std::forward<E>(element));
}

template <typename F, typename E>
using IndexedResult = std::remove_cvref_t<decltype(CallIndexed(std::declval<F&>(), std::declval<E>(), 0))>;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename M, typename K>
concept HasFind = requires(M& m, const K& k) { m.Find(k); };
} // namespace detail

// ---- emptiness and index checks ----

/// True when nothing can be enumerated (at most one element is looked at).
template <std::ranges::range C>
bool IsNullOrEmpty(const C& c) {
    return std::ranges::begin(c) == std::ranges::end(c);
}
template <std::ranges::range C>
bool IsNullOrEmpty(const C* c) {
    return c == nullptr || IsNullOrEmpty(*c);
}
template <std::ranges::range C>
bool NotEmpty(const C& c) {
    return !IsNullOrEmpty(c);
}
template <std::ranges::range C>
bool NotEmpty(const C* c) {
    return !IsNullOrEmpty(c);
}

/// 0 <= index < size.
template <std::ranges::sized_range C>
bool IsValidIndex(const C& source, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::ranges::size(source);
}
template <std::ranges::sized_range C>
bool IsValidIndex(const C* source, int index) {
    return source != nullptr && IsValidIndex(*source, index);
}

/// 0 for a negative index, size - 1 past the end (so -1 for an empty source), else the index.
template <std::ranges::sized_range C>
int ClampIndex(const C& source, int index) {
    const int size = static_cast<int>(std::ranges::size(source));
    return index < 0 ? 0 : index >= size ? size - 1 : index;
}
/// An absent source leaves the index unchanged.
template <std::ranges::sized_range C>
int ClampIndex(const C* source, int index) {
    return source == nullptr ? index : ClampIndex(*source, index);
}

// ---- search and comparison ----

/// First index whose element satisfies `predicate`; -1 when none.
template <std::ranges::sized_range List, typename Predicate>
    requires std::predicate<Predicate&, const detail::Elem<List>&>
int IndexOf(const List& list, Predicate predicate) {
    const int count = static_cast<int>(std::ranges::size(list));
    auto it = std::ranges::begin(list);
    for (int i = 0; i < count; ++i, ++it)
        if (predicate(*it))
            return i;
    return -1;
}

/// First index whose element equals `item`; -1 when none.
template <std::ranges::range Array, typename T>
    requires(!std::predicate<T&, const detail::Elem<Array>&>) &&
            std::equality_comparable_with<const detail::Elem<Array>&, const T&>
int IndexOf(const Array& array, const T& item) {
    int i = 0;
    for (const auto& element : array) {
        if (element == item)
            return i;
        ++i;
    }
    return -1;
}

/// Highest index whose element satisfies `predicate`, scanning from the end; -1 when none.
template <std::ranges::random_access_range List, typename Predicate>
int LastIndexOf(const List& list, Predicate predicate) {
    for (int i = static_cast<int>(std::ranges::size(list)) - 1; i >= 0; --i)
        if (predicate(std::ranges::begin(list)[i]))
            return i;
    return -1;
}

/// The first element (a pointer or smart pointer to a base) whose object is an R, or nullptr.
template <typename R, std::ranges::range Seq>
R* FirstOrDefaultType(const Seq& sequence) {
    for (const auto& element : sequence)
        if (auto* match = dynamic_cast<R*>(detail::RawPointer(element)))
            return match;
    return nullptr;
}
template <typename R, std::ranges::range Seq, typename Predicate>
R* FirstOrDefaultType(const Seq& sequence, Predicate predicate) {
    for (const auto& element : sequence)
        if (auto* match = dynamic_cast<R*>(detail::RawPointer(element)); match && predicate(*match))
            return match;
    return nullptr;
}

/// Same length and pairwise equal elements.
template <std::ranges::sized_range A, std::ranges::sized_range B>
bool ArraysEqual(const A& a, const B& b) {
    if (std::ranges::size(a) != std::ranges::size(b))
        return false;
    auto ib = std::ranges::begin(b);
    for (const auto& x : a)
        if (!(x == *ib++))
            return false;
    return true;
}
/// The same array (both absent included) is equal; one absent is not.
template <std::ranges::sized_range A>
bool ArraysEqual(const A* a, const A* b) {
    if (a == b)
        return true;
    return a != nullptr && b != nullptr && ArraysEqual(*a, *b);
}

/// True when `sequence` lies in `array` from `arrayOffset` on, compared by ordering; false when either
/// is empty or the array is too short. A negative offset is an `ArgumentOutOfRangeException`.
template <std::ranges::random_access_range A, std::ranges::random_access_range S>
bool IsMatch(const A& array, const S& sequence, int arrayOffset) {
    if (arrayOffset < 0)
        throw runtime::ArgumentOutOfRangeException("arrayOffset");
    const auto arraySize = std::ranges::size(array);
    const auto sequenceSize = std::ranges::size(sequence);
    if (arraySize == 0 || sequenceSize == 0 ||
        arraySize < static_cast<std::size_t>(arrayOffset) + sequenceSize)
        return false;
    for (std::size_t i = 0; i < sequenceSize; ++i) {
        const auto& x =
            std::ranges::begin(array)[static_cast<std::ptrdiff_t>(static_cast<std::size_t>(arrayOffset) + i)];
        const auto& y = std::ranges::begin(sequence)[static_cast<std::ptrdiff_t>(i)];
        if (x < y || y < x)
            return false;
    }
    return true;
}

// ---- projections ----

/// The selector's results in order; the selector may take (element) or (element, index).
template <std::ranges::range Seq, typename Selector>
auto SelectToList(const Seq& sequence, Selector selector) {
    std::vector<detail::IndexedResult<Selector, const detail::Elem<Seq>&>> out;
    if constexpr (std::ranges::sized_range<Seq>)
        out.reserve(std::ranges::size(sequence));
    int index = 0;
    for (const auto& element : sequence)
        out.push_back(detail::CallIndexed(selector, element, index++));
    return out;
}
template <std::ranges::range Seq, typename Selector>
auto SelectToArray(const Seq& sequence, Selector selector) {
    return SelectToList(sequence, std::move(selector));
}

/// An array of `arraySize` defaults with selector(e) placed at getIndex(e); a later element naming
/// the same index wins. An index outside the array is an `IndexOutOfRangeException`.
template <std::ranges::range Seq, typename GetIndex, typename Selector>
auto MapToArray(const Seq& sequence, int arraySize, GetIndex getIndex, Selector selector) {
    using R = std::remove_cvref_t<std::invoke_result_t<Selector&, const detail::Elem<Seq>&>>;
    if (arraySize < 0)
        throw runtime::ArgumentOutOfRangeException("arraySize");
    std::vector<R> out(static_cast<std::size_t>(arraySize));
    for (const auto& element : sequence) {
        int index = getIndex(element);
        if (index < 0 || index >= arraySize)
            throw runtime::IndexOutOfRangeException(
                runtime::Format("{0} is not valid for array [0..{1}]", index, arraySize - 1));
        out[static_cast<std::size_t>(index)] = selector(element);
    }
    return out;
}

/// The selector's results without the absent ones (null pointers, empty optionals; optionals unwrap).
template <std::ranges::range Seq, typename Selector>
auto SelectNotNull(const Seq& sequence, Selector selector) {
    using R = std::remove_cvref_t<std::invoke_result_t<Selector&, const detail::Elem<Seq>&>>;
    if constexpr (detail::IsOptional<R>::value) {
        std::vector<typename R::value_type> out;
        for (const auto& element : sequence)
            if (auto value = selector(element))
                out.push_back(std::move(*value));
        return out;
    } else {
        std::vector<R> out;
        for (const auto& element : sequence)
            if (auto value = selector(element); !detail::IsAbsent(value))
                out.push_back(std::move(value));
        return out;
    }
}
/// The present elements.
template <std::ranges::range Seq>
auto SelectNotNull(const Seq& sequence) {
    return SelectNotNull(sequence, [](const detail::Elem<Seq>& e) { return e; });
}
template <std::ranges::range Seq, typename Accessor>
auto SelectAs(const Seq& sequence, Accessor accessor) {
    return SelectNotNull(sequence, std::move(accessor));
}

/// Every element of `source`, then `element`.
template <std::ranges::range Seq>
auto Append(const Seq& source, detail::Elem<Seq> element) {
    std::vector<detail::Elem<Seq>> out(std::ranges::begin(source), std::ranges::end(source));
    out.push_back(std::move(element));
    return out;
}
/// `head`, then every element of `tail`.
template <std::ranges::range Seq>
auto Prepend(const Seq& tail, detail::Elem<Seq> head) {
    std::vector<detail::Elem<Seq>> out;
    out.push_back(std::move(head));
    out.insert(out.end(), std::ranges::begin(tail), std::ranges::end(tail));
    return out;
}

/// The last `n` elements in order; none for n <= 0.
template <std::ranges::range Seq>
auto TakeLast(const Seq& sequence, int n) {
    std::vector<detail::Elem<Seq>> all(std::ranges::begin(sequence), std::ranges::end(sequence));
    const std::size_t keep = n <= 0 ? 0 : std::min(all.size(), static_cast<std::size_t>(n));
    return std::vector<detail::Elem<Seq>>(all.end() - static_cast<std::ptrdiff_t>(keep), all.end());
}

// ---- map lookups ----

/// The value under `key`, or the default value.
template <typename Map, typename K>
auto FirstOrDefault(const Map& map, const K& key) {
    if constexpr (detail::HasFind<const Map, K>) {
        using V = std::remove_cvref_t<decltype(*map.Find(key))>;
        const auto* found = map.Find(key);
        return found ? *found : V{};
    } else {
        using V = typename Map::mapped_type;
        auto it = map.find(key);
        return it == map.end() ? V{} : it->second;
    }
}
/// An absent map gives the default value.
template <typename Map, typename K>
auto FirstOrDefault(const Map* map, const K& key) {
    using V = decltype(FirstOrDefault(*map, key));
    return map == nullptr ? V{} : FirstOrDefault(*map, key);
}

/// The value under `key`, added (made by `creator`) when missing.
template <typename Map, typename K, typename Creator>
    requires(!std::predicate<K&, const detail::Elem<Map>&>) && std::invocable<Creator&>
auto& GetOrAddValue(Map& map, const K& key, Creator creator) {
    if constexpr (detail::HasFind<Map, K>) {
        if (auto* found = map.Find(key))
            return *found;
        return map.Set(key, creator());
    } else {
        auto it = map.find(key);
        if (it != map.end())
            return it->second;
        return map.emplace(key, creator()).first->second;
    }
}

/// The first element satisfying `selector`; when there is none, or that element is absent, a value
/// made by `creator` is added at the end and returned.
template <typename Collection, typename Selector, typename Creator>
    requires std::predicate<Selector&, const detail::Elem<Collection>&> && std::invocable<Creator&>
auto& GetOrAddValue(Collection& collection, Selector selector, Creator creator) {
    for (auto& element : collection)
        if (selector(std::as_const(element))) {
            if (!detail::IsAbsent(element))
                return element;
            break;
        }
    collection.push_back(creator());
    return collection.back();
}

/// The forms above with a default-made value.
template <typename Map, typename K>
    requires(!std::predicate<K&, const detail::Elem<Map>&>)
auto& GetOrAddValue(Map& map, const K& key) {
    if constexpr (detail::HasFind<Map, K>) {
        using V = std::remove_cvref_t<decltype(*map.Find(key))>;
        return GetOrAddValue(map, key, [] { return V{}; });
    } else {
        return GetOrAddValue(map, key, [] { return typename Map::mapped_type{}; });
    }
}
template <typename Collection, typename Selector>
    requires std::predicate<Selector&, const detail::Elem<Collection>&>
auto& GetOrAddValue(Collection& collection, Selector selector) {
    return GetOrAddValue(collection, selector, [] { return detail::Elem<Collection>{}; });
}

// ---- editing in place ----

/// Adds `item` at the end unless an equal element is present.
template <typename List>
List& AddOnce(List& list, const detail::Elem<List>& item) {
    if (IndexOf(list, item) < 0)
        list.push_back(item);
    return list;
}
/// Adds each element of `other` once, in order.
template <typename List, std::ranges::range Other>
    requires(!std::convertible_to<const Other&, detail::Elem<List>>)
List& AddOnce(List& list, const Other& other) {
    for (const auto& item : other)
        AddOnce(list, item);
    return list;
}
/// An absent `other` adds nothing.
template <typename List, std::ranges::range Other>
List& AddOnce(List& list, const Other* other) {
    return other == nullptr ? list : AddOnce(list, *other);
}

namespace detail {
[[noreturn]] inline void ListIsEmpty() {
    throw runtime::IndexOutOfRangeException("List is empty!");
}
} // namespace detail

/// Removes and returns the first element; an empty list is an `IndexOutOfRangeException`.
template <typename List>
auto RemoveFirst(List& list) {
    if (list.empty())
        detail::ListIsEmpty();
    auto item = std::move(list.front());
    list.erase(list.begin());
    return item;
}
/// Removes and returns the first element satisfying `predicate`; the default value when none.
template <typename List, typename Predicate>
auto RemoveFirst(List& list, Predicate predicate) {
    if (list.empty())
        detail::ListIsEmpty();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (predicate(std::as_const(*it))) {
            auto item = std::move(*it);
            list.erase(it);
            return item;
        }
    return detail::Elem<List>{};
}
template <typename List>
auto RemoveLast(List& list) {
    if (list.empty())
        detail::ListIsEmpty();
    auto item = std::move(list.back());
    list.pop_back();
    return item;
}
template <typename List, typename Predicate>
auto RemoveLast(List& list, Predicate predicate) {
    if (list.empty())
        detail::ListIsEmpty();
    for (auto i = list.size(); i-- > 0;)
        if (predicate(std::as_const(list[i]))) {
            auto item = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return item;
        }
    return detail::Elem<List>{};
}

/// Removes every element (a map's key-value pair) satisfying `predicate`, which is called once per
/// element before any removal; returns how many went. The order of the rest is kept.
template <typename Collection, typename Predicate>
int RemoveAll(Collection& collection, Predicate predicate) {
    if constexpr (requires { std::erase_if(collection, predicate); }) {
        return static_cast<int>(std::erase_if(collection, predicate));
    } else if constexpr (requires { collection.Items(); }) {
        std::vector<detail::Elem<Collection>> matches;
        for (const auto& item : collection)
            if (predicate(item))
                matches.push_back(item);
        for (const auto& item : matches)
            collection.Erase(item);
        return static_cast<int>(matches.size());
    } else {
        std::vector<std::remove_cvref_t<decltype(std::ranges::begin(collection)->first)>> keys;
        for (const auto& entry : collection)
            if (predicate(entry))
                keys.push_back(entry.first);
        for (const auto& key : keys)
            collection.Erase(key);
        return static_cast<int>(keys.size());
    }
}

/// Exchanges two elements; an index outside the list is an `ArgumentOutOfRangeException`.
template <typename List>
void Swap(List& list, int i1, int i2) {
    if (!IsValidIndex(list, i1))
        throw runtime::ArgumentOutOfRangeException("i1");
    if (!IsValidIndex(list, i2))
        throw runtime::ArgumentOutOfRangeException("i2");
    using std::swap;
    swap(list[static_cast<std::size_t>(i1)], list[static_cast<std::size_t>(i2)]);
}

/// The front element, removed; none when the queue is empty.
template <typename Queue>
auto TryDequeue(Queue& queue) -> std::optional<std::remove_cvref_t<decltype(queue.front())>> {
    if (queue.empty())
        return std::nullopt;
    auto item = std::move(queue.front());
    if constexpr (requires { queue.pop_front(); })
        queue.pop_front();
    else
        queue.pop();
    return item;
}

// ---- array building and sizing (a negative size is an ArgumentOutOfRangeException) ----

namespace detail {
inline std::size_t Size(int size, const char* name) {
    if (size < 0)
        throw runtime::ArgumentOutOfRangeException(name, "Non-negative number required.");
    return static_cast<std::size_t>(size);
}
} // namespace detail

/// Grows to at least `atLeastCount` default-filled elements; never shrinks.
template <typename T>
std::vector<T>& ExtendArray(std::vector<T>& items, int atLeastCount) {
    auto count = detail::Size(atLeastCount, "atLeastCount");
    if (items.size() < count)
        items.resize(count);
    return items;
}
/// Grows or truncates to exactly `maxCount` elements.
template <typename T>
std::vector<T>& FixSize(std::vector<T>& items, int maxCount) {
    items.resize(detail::Size(maxCount, "maxCount"));
    return items;
}
template <typename T>
std::vector<T> Resize(std::vector<T> items, int size) {
    items.resize(detail::Size(size, "size"));
    return items;
}

/// `length` elements from `startIndex` on; an empty source gives none; a range outside the source is
/// an `ArgumentException`.
template <std::ranges::random_access_range C>
auto GetRange(const C& array, int startIndex, int length) {
    std::vector<detail::Elem<C>> out;
    const auto size = std::ranges::size(array);
    if (size == 0)
        return out;
    if (startIndex < 0 || length < 0 ||
        static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(length) > size)
        throw runtime::ArgumentException(
            "Offset and length were out of bounds for the array or count is greater than the number of "
            "elements from index to the end of the source collection.");
    auto first = std::ranges::begin(array) + startIndex;
    out.assign(first, first + length);
    return out;
}

template <typename T>
std::vector<T>& Populate(std::vector<T>& array, const T& value) {
    std::fill(array.begin(), array.end(), value);
    return array;
}

/// Element i is the i-th call's result, in index order.
template <typename Creator>
auto CreateArray(int len, Creator defaultCreator) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Creator&>>> out;
    out.reserve(detail::Size(len, "len"));
    for (int i = 0; i < len; ++i)
        out.push_back(defaultCreator());
    return out;
}

/// Sorts in place by key; equal keys keep their order.
template <typename T, typename KeySelector>
void Sort(std::vector<T>& array, KeySelector keySelector) {
    // Sorting positions with the position as tie-break keeps the sort stable without a scratch buffer.
    std::vector<std::size_t> order(array.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto& ka = keySelector(array[a]);
        const auto& kb = keySelector(array[b]);
        return ka < kb || (!(kb < ka) && a < b);
    });
    std::vector<T> sorted;
    sorted.reserve(array.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(array[i]));
    array = std::move(sorted);
}

// ---- iteration, aggregation, text ----

template <std::ranges::range Seq, typename Action>
void ForEach(Seq&& sequence, Action action) {
    for (auto&& element : sequence)
        action(element);
}

/// The product, from 1.0, of every selector value widened to double, in order.
template <std::ranges::range Seq, typename Selector>
double Multiply(const Seq& sequence, Selector selector) {
    double product = 1.0;
    for (const auto& element : sequence)
        product = static_cast<double>(selector(element)) * product;
    return product;
}

/// The elements' default text forms joined by `separator`; an absent element adds empty text.
template <std::ranges::range Seq>
std::string JoinToString(const Seq& sequence, std::string_view separator) {
    std::string out;
    bool first = true;
    for (const auto& element : sequence) {
        if (!first)
            out += separator;
        first = false;
        out += runtime::ToText(element);
    }
    return out;
}

namespace detail {
/// The short name of the type registered for `id` in the current registry; an unregistered type is a
/// `runtime::TypeLoadException`.
std::string_view RegisteredShortName(std::type_index id);
} // namespace detail

/// "[" + the short registered names of the elements' run-time classes joined by "," + "]". Pointer
/// elements name the class they point at; an absent one is a `runtime::NullReferenceException`.
template <std::ranges::range Seq>
std::string DumpTypes(const Seq& sequence) {
    std::string out = "[";
    bool first = true;
    for (const auto& element : sequence) {
        if (!first)
            out += ",";
        first = false;
        if constexpr (detail::Nullable<std::remove_cvref_t<decltype(element)>>) {
            if (detail::IsAbsent(element))
                throw runtime::NullReferenceException("DumpTypes: an element is absent");
            out += detail::RegisteredShortName(typeid(*element));
        } else {
            out += detail::RegisteredShortName(typeid(element));
        }
    }
    return out + "]";
}

// ---- number lists: never throw; one bad entry empties the result ----

/// Entries between `separator`s (empty ones dropped), each a decimal integer with optional sign and
/// surrounding white space.
std::vector<std::int32_t> SplitIntArray(std::string_view sNumbers, char separator);
std::vector<std::int64_t> SplitLongArray(std::string_view sNumbers, char separator);
/// As above; each "," in an entry is read as the decimal point.
std::vector<float> SplitFloatArray(std::string_view sNumbers, char separator);

} // namespace foundation::EnumerableExtensions
