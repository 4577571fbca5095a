/*
 * Each signal lives in its own heap object, so references handed out by the lookup stay valid when
 * later declarations rehash the map.
 */
#include "runtime/di/signal_bus.hpp"

#include "runtime/di/type_name.hpp"
#include "runtime/errors.hpp"

#include <string>

namespace runtime::di {

SignalBus::SignalBase& SignalBus::Find(std::type_index type) const {
    auto it = _signals.find(type);
    if (it == _signals.end())
        throw InvalidOperationException("The signal " + detail::TypeName(type) + " has not been declared");
    return *it->second;
}

void SignalBus::Add(std::type_index type, std::unique_ptr<SignalBase> signal) {
    // A duplicate leaves the existing entry untouched, so its subscribers survive the throw.
    if (!_signals.emplace(type, std::move(signal)).second)
        throw InvalidOperationException("The signal " + detail::TypeName(type) + " is already declared");
}

} // namespace runtime::di
