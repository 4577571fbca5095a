// A first-in, first-out buffer of fixed capacity. With overflow allowed, a put into a full buffer drops
// the oldest item. `Put`, `Get`, `Count` and each step of an iteration are constant time and allocate
// nothing. Not synchronised.
//
// Iteration runs from the oldest item to the newest and reads the size again at every step; nothing
// detects changes made while iterating.
#pragma once

#include "runtime/errors.hpp"

#include <cstddef>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace framework {

template <typename T>
class RingBuffer {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const T& operator*() const { return _owner->_buffer[_position]; }
        const T* operator->() const { return &**this; }
        const_iterator& operator++() {
            _position = _owner->Advance(_position);
            ++_counter;
            return *this;
        }
        const_iterator operator++(int) {
            auto before = *this;
            ++*this;
            return before;
        }
        /// Only the end matters: an iterator has ended once its counter reaches the current size.
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.Ended() == b.Ended();
        }

    private:
        friend class RingBuffer;
        const_iterator(const RingBuffer* owner, std::size_t position, bool end)
            : _owner(owner)
            , _position(position)
            , _end(end) {}
        bool Ended() const { return _end || !_owner || _counter >= _owner->_size; }

        const RingBuffer* _owner = nullptr;
        std::size_t _position = 0;
        std::size_t _counter = 0;
        bool _end = true;
    };

    /// Capacity 4, no overflow.
    RingBuffer()
        : RingBuffer(4) {}
    /// A capacity below 1 is an `ArgumentOutOfRangeException`.
    explicit RingBuffer(int capacity, bool allowOverflow = false)
        : _allowOverflow(allowOverflow) {
        if (capacity <= 0)
            throw runtime::ArgumentOutOfRangeException("capacity", "The capacity must be at least 1.");
        _buffer.resize(static_cast<std::size_t>(capacity));
    }

    /// Stores the item as the newest. A full buffer drops its oldest item when overflow is allowed and
    /// is an `InvalidOperationException` otherwise.
    void Put(T item) {
        if (IsFull()) {
            if (!_allowOverflow)
                throw runtime::InvalidOperationException("The RingBuffer is full");
            _head = Advance(_head);
            _buffer[_tail] = std::move(item);
            _tail = Advance(_tail);
            return;
        }
        _buffer[_tail] = std::move(item);
        _tail = Advance(_tail);
        ++_size;
    }
    void Add(T item) { Put(std::move(item)); }

    /// Takes the oldest item; an empty buffer is an `InvalidOperationException`.
    T Get() {
        if (_size == 0)
            throw runtime::InvalidOperationException("Buffer is empty.");
        T item = _buffer[_head];
        _head = Advance(_head);
        --_size;
        return item;
    }

    int Capacity() const { return static_cast<int>(_buffer.size()); }
    int Size() const { return static_cast<int>(_size); }
    int Count() const { return static_cast<int>(_size); }
    bool AllowOverflow() const { return _allowOverflow; }
    bool IsReadOnly() const { return false; }

    bool Contains(const T& item) const {
        for (const auto& held : *this)
            if (held == item)
                return true;
        return false;
    }

    /// Removes the oldest item equal to `item`; the others keep their order and the capacity stays.
    bool Remove(const T& item) {
        std::size_t found = _size;
        for (std::size_t i = 0, at = _head; i < _size; ++i, at = Advance(at))
            if (_buffer[at] == item) {
                found = i;
                break;
            }
        if (found == _size)
            return false;
        std::vector<T> items(_buffer.size());
        std::size_t kept = 0;
        for (std::size_t i = 0, at = _head; i < _size; ++i, at = Advance(at))
            if (i != found)
                items[kept++] = std::move(_buffer[at]);
        _buffer = std::move(items);
        _head = 0;
        _size = kept;
        _tail = kept % _buffer.size();
        return true;
    }

    /// Every slot back to the default value; empty.
    void Clear() {
        for (auto& slot : _buffer)
            slot = T{};
        _head = _tail = _size = 0;
    }

    /// The items, oldest first, from `array[arrayIndex]` on. A negative index is an
    /// `ArgumentOutOfRangeException`; too little room from there is an `ArgumentException`.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0)
            throw runtime::ArgumentOutOfRangeException("arrayIndex");
        if (static_cast<std::size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<std::size_t>(arrayIndex) < _size)
            throw runtime::ArgumentException(
                "Destination array was not long enough. Check the destination index, length, and the "
                "array's lower bounds.",
                "array");
        auto out = array.begin() + arrayIndex;
        for (const auto& held : *this)
            *out++ = held;
    }

    const_iterator begin() const { return const_iterator(this, _head, false); }
    const_iterator end() const { return const_iterator(this, 0, true); }

private:
    bool IsFull() const { return _size != 0 && _head == _tail; }
    std::size_t Advance(std::size_t index) const { return (index + 1) % _buffer.size(); }

    std::vector<T> _buffer;
    std::size_t _head = 0;
    std::size_t _tail = 0;
    std::size_t _size = 0;
    bool _allowOverflow;
};

} // namespace framework
