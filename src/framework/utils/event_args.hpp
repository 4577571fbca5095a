// Argument carriers of the framework's notifications.
#pragma once

#include <utility>

namespace framework {

/// The empty base of every notification's arguments.
struct EventArgs {
    virtual ~EventArgs() = default;
};

/// Arguments that carry one value.
template <typename TValue>
struct GenericEventArg : EventArgs {
    GenericEventArg() = default;
    explicit GenericEventArg(TValue value)
        : Value(std::move(value)) {}

    TValue Value{};
};

/// Arguments that carry a key and a value.
template <typename TKey, typename TValue>
struct GenericPairEventArgs : GenericEventArg<TValue> {
    GenericPairEventArgs() = default;
    GenericPairEventArgs(TKey key, TValue value)
        : GenericEventArg<TValue>(std::move(value))
        , Key(std::move(key)) {}

    TKey Key{};
};

} // namespace framework
