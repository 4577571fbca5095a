// A synchronous bus of typed signals. A signal is a small value type, declared once on the bus; `Fire`
// calls its handlers at once, before it returns, over a snapshot of the handlers taken when it starts
// (the rules of runtime::Event). Firing or subscribing to a signal that was not declared, or declaring
// one twice, is an `InvalidOperationException`.
//
// Firing is a hash lookup and the event's raise; it allocates nothing.
#pragma once

#include "runtime/event.hpp"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace runtime::di {

class SignalBus {
public:
    template <typename S>
    void Declare() {
        Add(typeid(S), std::make_unique<Signal<S>>());
    }
    template <typename S>
    bool IsDeclared() const {
        return _signals.contains(typeid(S));
    }

    template <typename S>
    Connection Subscribe(std::function<void(const S&)> handler) {
        return Get<S>().event.Subscribe(std::move(handler));
    }

    template <typename S>
    void Fire(const S& signal) const {
        Get<S>().event.Raise(signal);
    }

private:
    struct SignalBase {
        virtual ~SignalBase() = default;
    };
    template <typename S>
    struct Signal final : SignalBase {
        Event<const S&> event;
    };

    template <typename S>
    Signal<S>& Get() const {
        return static_cast<Signal<S>&>(Find(typeid(S)));
    }
    SignalBase& Find(std::type_index type) const;
    void Add(std::type_index type, std::unique_ptr<SignalBase> signal);

    std::unordered_map<std::type_index, std::unique_ptr<SignalBase>> _signals; // lookup only
};

} // namespace runtime::di
