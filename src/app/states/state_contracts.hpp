// What a state of an asynchronous state machine may implement.
#pragma once

#include "runtime/errors.hpp"
#include "runtime/tasks/task.hpp"

#include <memory>
#include <vector>

namespace runtime {
class TypeInfo;
}

namespace app {

/// Entered without payload.
class IEnterState {
public:
    virtual ~IEnterState() = default;
    virtual runtime::Task<> OnEnterAsync() = 0;
};

class IExitState {
public:
    virtual ~IExitState() = default;
    virtual runtime::Task<> OnExitAsync() = 0;
};

/// Entered with a payload of type T; the payload entry replaces the parameterless one.
template <typename T>
class IPayloadedState {
public:
    virtual ~IPayloadedState() = default;
    virtual runtime::Task<> OnEnterAsync(T payload) = 0;
};

/// A state that handles a back request; the machine itself never calls it.
class IGoBackState {
public:
    virtual ~IGoBackState() = default;
    virtual void GoBack() = 0;
};

template <typename TState>
class IStateFactory {
public:
    virtual ~IStateFactory() = default;
    /// The state classes the machine may enter.
    virtual std::vector<const runtime::TypeInfo*> GetAllTypes() const = 0;
    /// A new object of that class, or null.
    virtual std::shared_ptr<TState> Create(const runtime::TypeInfo& stateType) = 0;
};

class StateException : public runtime::Exception {
public:
    using runtime::Exception::Exception;
};

} // namespace app
