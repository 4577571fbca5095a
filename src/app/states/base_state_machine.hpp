// A state machine whose states enter and leave asynchronously. A change waits one frame; a change to
// the current state's class then does nothing (its payload is dropped); otherwise the old state's exit
// is awaited, the new state becomes current, and its entry (with or without payload) is awaited.
// Each state class gets one object for the machine's lifetime, made by the factory on first entry.
//
// There is no queue or lock: a change started while another runs goes ahead at once, so one change at
// a time is the callers' duty. Each change works on its own old and new state, so overlapping changes
// never act on a state swapped under them. The machine must outlive the changes it started.
#pragma once

#include "app/states/state_contracts.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"

#include <any>
#include <memory>
#include <unordered_map>

namespace app {

namespace detail {
std::string NoStatesMessage(const runtime::TypeInfo& contract);
std::string MissingStateMessage(const runtime::TypeInfo& state);
std::string NotPayloadedMessage(const runtime::TypeInfo& state, const runtime::TypeInfo& payload);
} // namespace detail

template <typename TState>
class IStateMachine {
public:
    /// Old state (null for the first change), new state, payload (null without one).
    using StateChangedEvent = runtime::Event<TState*, TState*, const std::any*>;

    virtual ~IStateMachine() = default;
    virtual StateChangedEvent& OnBeforeStateChanged() = 0;
    virtual StateChangedEvent& OnAfterStateChanged() = 0;
    /// The class of the current state; null before the first change.
    virtual const runtime::TypeInfo* CurrentStateType() const = 0;
    virtual TState* CurrentState() const = 0;
};

template <typename TState>
class BaseStateMachine : public IStateMachine<TState> {
public:
    using typename IStateMachine<TState>::StateChangedEvent;

    /// A factory that lists no class is a `StateException`.
    BaseStateMachine(IStateFactory<TState>& factory, runtime::FrameScheduler& frames)
        : _factory(factory)
        , _frames(frames)
        , _registry(runtime::TypeRegistry::Current())
        , _stateTypes(factory.GetAllTypes()) {
        if (_stateTypes.empty())
            throw StateException(detail::NoStatesMessage(_registry.Get<TState>()));
        _cache.reserve(32);
    }
    /// A change still suspended (an enter waiting for the player) ends without touching the machine.
    ~BaseStateMachine() override { *_alive = false; }

    StateChangedEvent& OnBeforeStateChanged() override { return _before; }
    StateChangedEvent& OnAfterStateChanged() override { return _after; }
    const runtime::TypeInfo* CurrentStateType() const override { return _currentType; }
    TState* CurrentState() const override { return _current.get(); }
    const std::vector<const runtime::TypeInfo*>& StateTypes() const { return _stateTypes; }

    /// True when the current state's class is exactly T.
    template <typename T>
    bool IsActive() const {
        return _currentType && _currentType->Id() == std::type_index(typeid(T));
    }

    template <typename T>
    runtime::Task<> EnterAsync() {
        return Change(&_registry.Get<T>(), std::any(), false, nullptr);
    }

    /// The state must implement `IPayloadedState<TPayload>` for the declared payload type.
    template <typename T, typename TPayload>
    runtime::Task<> EnterAsync(TPayload payload) {
        return Change(&_registry.Get<T>(), std::any(std::move(payload)), true, &EnterWith<TPayload>);
    }

private:
    using EnterFn = runtime::Task<> (*)(TState& state, const std::any& payload,
                                        runtime::TypeRegistry& registry);

    template <typename TPayload>
    static runtime::Task<> EnterWith(TState& state, const std::any& payload,
                                     runtime::TypeRegistry& registry) {
        auto* payloaded = dynamic_cast<IPayloadedState<TPayload>*>(&state);
        if (!payloaded)
            throw StateException(
                detail::NotPayloadedMessage(StateType(state, registry), registry.Get<TPayload>()));
        return payloaded->OnEnterAsync(std::any_cast<TPayload>(payload));
    }

    static const runtime::TypeInfo& StateType(TState& state, runtime::TypeRegistry& registry) {
        const runtime::TypeInfo* own = registry.Find(typeid(state));
        return own ? *own : registry.Get<TState>();
    }

    std::shared_ptr<TState> GetOrCreate(const runtime::TypeInfo& type) {
        if (auto it = _cache.find(&type); it != _cache.end())
            return it->second;
        auto state = _factory.Create(type);
        if (!state)
            throw StateException(detail::MissingStateMessage(type));
        _cache.emplace(&type, state);
        return state;
    }

    runtime::Task<> Change(const runtime::TypeInfo* target, std::any payload, bool hasPayload,
                           EnterFn enter) {
        const std::shared_ptr<bool> alive = _alive;
        co_await _frames.NextFrame();
        if (!*alive || _currentType == target)
            co_return;
        std::shared_ptr<TState> previous = _current;
        std::shared_ptr<TState> next = GetOrCreate(*target);
        const std::any* shown = hasPayload ? &payload : nullptr;
        _before.Raise(previous.get(), next.get(), shown);
        if (auto* exit = dynamic_cast<IExitState*>(previous.get()))
            co_await exit->OnExitAsync();
        if (!*alive)
            co_return;
        _current = next;
        _currentType = &StateType(*next, _registry);
        if (hasPayload)
            co_await enter(*next, payload, _registry);
        else if (auto* entry = dynamic_cast<IEnterState*>(next.get()))
            co_await entry->OnEnterAsync();
        if (!*alive)
            co_return;
        _after.Raise(previous.get(), next.get(), shown);
    }

    IStateFactory<TState>& _factory;
    runtime::FrameScheduler& _frames;
    runtime::TypeRegistry& _registry;
    std::vector<const runtime::TypeInfo*> _stateTypes;
    std::unordered_map<const runtime::TypeInfo*, std::shared_ptr<TState>> _cache; // lookup only
    std::shared_ptr<TState> _current;
    const runtime::TypeInfo* _currentType = nullptr;
    StateChangedEvent _before;
    StateChangedEvent _after;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

namespace StateMachineExtensions {

/// True when there is a current state and its class is `stateType`, derives from it or implements it.
template <typename TState>
bool IsActive(const IStateMachine<TState>& machine, const runtime::TypeInfo& stateType) {
    const runtime::TypeInfo* current = machine.CurrentStateType();
    return current && current->IsAssignableTo(stateType);
}

} // namespace StateMachineExtensions

} // namespace app
