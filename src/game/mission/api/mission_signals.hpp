// The signals the mission's systems raise on the location's signal bus. Raising one runs its handler at
// once, before the raiser goes on; every signal has exactly one handler, a command processor, bound by
// the mission module through `MissionSignalHandlers`. The entities are those of the mission context.
#pragma once

#include "runtime/di/signal_bus.hpp"

#include <functional>
#include <set>
#include <typeindex>

namespace ecs {
class Entity;
}

namespace game {

/// The awaited entity reached the awaited state.
struct StationReadySignal {
    ecs::Entity* Producer = nullptr; ///< the awaited entity
    ecs::Entity* Provider = nullptr; ///< the waiting player
};
/// A counter's payment was collected.
struct OrderPaidSignal {
    ecs::Entity* Group = nullptr;
};
/// A group's production timer ended.
struct ItemProductionCompleteSignal {
    ecs::Entity* Group = nullptr;
};
/// A group's finished product spoiled.
struct ItemExpiredSignal {
    ecs::Entity* Group = nullptr;
};
/// A walk ended.
struct TraversalCompleteSignal {
    ecs::Entity* Traveler = nullptr;
};
/// A counter's arrival delay is over: the customer arrives.
struct CustomerGeneratedSignal {
    ecs::Entity* Group = nullptr;
};
struct WateringPlantsCompleteSignal {
    ecs::Entity* StationsGroup = nullptr;
};
struct ScrapPlantsCompleteSignal {
    ecs::Entity* Group = nullptr;
};
struct GrowPlantsCompleteSignal {
    ecs::Entity* Group = nullptr;
};

/// Declares the nine mission signals on the bus (each once: a second call is an
/// `InvalidOperationException`).
void DeclareMissionSignals(runtime::di::SignalBus& bus);

/// The one handler of each mission signal. Binding a second handler to a signal is an
/// `InvalidOperationException` "<signal> has a handler already"; the handlers stay bound until `Clear`
/// or the end of this object.
class MissionSignalHandlers {
public:
    explicit MissionSignalHandlers(runtime::di::SignalBus& bus)
        : _bus(bus) {}

    template <typename S>
    void Bind(std::function<void(const S&)> handler) {
        if (!_bound.insert(std::type_index(typeid(S))).second)
            ThrowBound(typeid(S));
        _connections.Add(_bus.Subscribe<S>(std::move(handler)));
    }
    template <typename S>
    bool IsBound() const {
        return _bound.contains(std::type_index(typeid(S)));
    }
    void Clear();

private:
    [[noreturn]] static void ThrowBound(std::type_index signal);

    runtime::di::SignalBus& _bus;
    std::set<std::type_index> _bound; // membership only
    runtime::ConnectionSet _connections;
};

} // namespace game
