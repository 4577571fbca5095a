// An owned, read-only array handed out from a cache. The cache may be dropped while a caller walks it
// (members destroyed or components changed during the walk); the snapshot keeps its own array alive,
// so `for (Entity* e : group.ToArray())` is safe. Copying one copies a pointer, never the array.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ecs {

template <typename T>
class Snapshot {
public:
    Snapshot() = default;
    explicit Snapshot(std::shared_ptr<const std::vector<T>> items)
        : _items(std::move(items)) {}

    auto begin() const { return _items ? _items->begin() : Empty().begin(); }
    auto end() const { return _items ? _items->end() : Empty().end(); }
    std::size_t size() const { return _items ? _items->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](std::size_t i) const { return (*_items)[i]; }
    const std::vector<T>& items() const { return _items ? *_items : Empty(); }
    /// The shared array itself; equal for two snapshots of the same cache.
    const std::vector<T>* get() const { return _items.get(); }

private:
    static const std::vector<T>& Empty() {
        static const std::vector<T> empty;
        return empty;
    }
    std::shared_ptr<const std::vector<T>> _items;
};

} // namespace ecs
