// An enumerator over an iterator pair that can look one element ahead. Construction already looks
// ahead, so before the first `MoveNext` the current element is the first one; after `HasNextItem` or
// `Peek` it is the element looked at. `Reset` starts over and looks at nothing until asked.
#pragma once

#include "runtime/errors.hpp"

#include <iterator>
#include <optional>
#include <utility>

namespace foundation {

template <std::input_iterator It>
class PeekableEnumerator {
public:
    using value_type = std::iter_value_t<It>;

    PeekableEnumerator(It begin, It end)
        : _begin(begin)
        , _next(begin)
        , _end(end) {
        TryFetchPeek();
    }

    /// Looks ahead once when nothing is held.
    void TryFetchPeek() {
        if (_peek)
            return;
        if (Advance())
            _peek = *_current;
    }

    bool HasNextItem() {
        TryFetchPeek();
        return _peek.has_value();
    }

    /// The element ahead, or the default value at the end.
    value_type Peek() {
        TryFetchPeek();
        return _peek ? *_peek : value_type{};
    }

    /// Releases a held element (it becomes current), else advances the underlying iterators.
    bool MoveNext() {
        if (_peek) {
            _peek.reset();
            return true;
        }
        return Advance();
    }

    /// The held element, else the underlying current one; before any element an
    /// `InvalidOperationException`.
    const value_type& Current() const {
        if (_peek)
            return *_peek;
        if (!_current)
            throw runtime::InvalidOperationException("Enumeration has not started. Call MoveNext.");
        return *_current;
    }

    void Reset() {
        _next = _begin;
        _current.reset();
        _peek.reset();
    }

private:
    bool Advance() {
        if (_next == _end)
            return false;
        _current = *_next;
        ++_next;
        return true;
    }

    It _begin;
    It _next;
    It _end;
    std::optional<value_type> _current;
    std::optional<value_type> _peek;
};

template <typename Range>
auto MakePeekable(const Range& range) {
    return PeekableEnumerator(std::begin(range), std::end(range));
}

} // namespace foundation
