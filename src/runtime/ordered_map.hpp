// Maps and sets that iterate in insertion order. Lookup is by hash; iteration never depends on the hash,
// so what they feed (save files, event order) is the same on every run. Erasing keeps the order of the
// rest and costs O(n).
#pragma once

#include "runtime/errors.hpp"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace runtime {

template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (auto& item : items)
            Set(item.first, item.second);
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool Contains(const K& key) const { return _index.find(key) != _index.end(); }

    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    /// The value under `key`; a missing key is a `KeyNotFoundException`.
    V& At(const K& key) {
        if (auto* v = Find(key))
            return *v;
        throw KeyNotFoundException("The given key was not present in the dictionary.");
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// The value under `key`, added default-constructed at the end when missing.
    V& operator[](const K& key) {
        if (auto* v = Find(key))
            return *v;
        return Append(key, V{});
    }

    /// Adds or replaces; a replaced value keeps its place.
    V& Set(const K& key, V value) {
        if (auto* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        return Append(key, std::move(value));
    }

    /// Adds when missing; true when added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    /// Adds a new key; an existing one is an `ArgumentException`.
    V& Add(const K& key, V value) {
        if (Contains(key))
            throw ArgumentException("An item with the same key has already been added.");
        return Append(key, std::move(value));
    }

    bool Erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end())
            return false;
        std::size_t at = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : _index)
            if (i > at)
                --i;
        return true;
    }

    void clear() {
        _entries.clear();
        _index.clear();
    }

    const value_type& EntryAt(std::size_t position) const { return _entries.at(position); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._entries == b._entries; }

private:
    V& Append(const K& key, V value) {
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
        return _entries.back().second;
    }

    std::vector<value_type> _entries;
    std::unordered_map<K, std::size_t, Hash, Eq> _index;
};

template <typename T, typename Hash = std::hash<T>, typename Eq = std::equal_to<T>>
class OrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (auto& item : items)
            Add(item);
    }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    bool Contains(const T& item) const { return _index.find(item) != _index.end(); }

    /// True when added; an item already present keeps its place.
    bool Add(const T& item) {
        if (Contains(item))
            return false;
        _index.emplace(item, _items.size());
        _items.push_back(item);
        return true;
    }

    bool Erase(const T& item) {
        auto it = _index.find(item);
        if (it == _index.end())
            return false;
        std::size_t at = it->second;
        _index.erase(it);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : _index)
            if (i > at)
                --i;
        return true;
    }

    void clear() {
        _items.clear();
        _index.clear();
    }

    const std::vector<T>& Items() const { return _items; }
    friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a._items == b._items; }

private:
    std::vector<T> _items;
    std::unordered_map<T, std::size_t, Hash, Eq> _index;
};

} // namespace runtime
