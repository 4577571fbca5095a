// A late-bound holder: an object of a long lifetime keeps a `WeakRef<T>` and reaches through it a
// service of a shorter lifetime, which the service's owner puts in (`Set`, or `Resolve(&container)`)
// and takes out again (`Clear`, or `Resolve(nullptr)`).
//
// `WeakRef<T>` is a handle: copies share one holder, so a holder resolved from a container and kept by
// value sees every later fill and clear. A default-constructed handle has a holder of its own. The
// holder keeps the object alive while it is filled; clear it when the object's lifetime ends.
#pragma once

#include "runtime/errors.hpp"

#include <memory>
#include <string>
#include <type_traits>

namespace runtime::di {

class Container;

template <typename T>
class WeakRef {
public:
    using ValueType = T;

    WeakRef()
        : _holder(std::make_shared<std::shared_ptr<T>>()) {}

    /// The held object; null while empty.
    T* Get() const { return _holder->get(); }
    std::shared_ptr<T> Shared() const { return *_holder; }
    /// The held object; an `InvalidOperationException` while empty.
    T& Value() const {
        if (!*_holder)
            throw InvalidOperationException("The holder is empty");
        return **_holder;
    }
    explicit operator bool() const { return static_cast<bool>(*_holder); }

    void Set(std::shared_ptr<T> value) const { *_holder = std::move(value); }
    void Clear() const { _holder->reset(); }

    /// Fills the holder with the container's object of `T` (the container's error when there is none);
    /// a null container clears it. Defined with `Container`.
    void Resolve(Container* container) const;

    /// True when both handles share one holder.
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a._holder == b._holder; }

private:
    std::shared_ptr<std::shared_ptr<T>> _holder;
};

template <typename T>
struct IsWeakRef : std::false_type {};
template <typename T>
struct IsWeakRef<WeakRef<T>> : std::true_type {};

} // namespace runtime::di
