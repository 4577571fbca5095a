// Running commands: the dispatcher hands each command to the one processor registered for its exact
// class (a derived class is not handled by its base's processor). Processors are single objects of the
// location and keep no state between commands; every processor that derives from
// `BaseCommandProcessor<T>` and is bound as `ICommandProcessor` serves commands of class T.
#pragma once

#include "runtime/errors.hpp"

#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace ecs {
class Entity;
}

namespace game {

class ICommand;
class OrderCommand;

/// `InvalidCastException` "A command of type '<class>' was handed to the processor of '<served>'".
[[noreturn]] void ThrowWrongCommand(const ICommand& command, const std::type_info& served);

class ICommandProcessor {
public:
    virtual ~ICommandProcessor() = default;
    /// The exact command class this processor serves.
    virtual std::type_index CommandType() const = 0;
    /// Runs the command for the requester: the entity whose queue held it, or the one it was dispatched
    /// for.
    virtual void Process(const ICommand& command, ecs::Entity& requester) = 0;
};

/// Serves `TCommand`; a command of any other class is an `InvalidCastException`.
template <typename TCommand>
class BaseCommandProcessor : public ICommandProcessor {
public:
    std::type_index CommandType() const final { return typeid(TCommand); }
    void Process(const ICommand& command, ecs::Entity& requester) final {
        const auto* typed = dynamic_cast<const TCommand*>(&command);
        if (!typed)
            ThrowWrongCommand(command, typeid(TCommand));
        DoProcess(*typed, requester);
    }

protected:
    /// `player` is the requester; a station group for the groups' own commands.
    virtual void DoProcess(const TCommand& command, ecs::Entity& player) = 0;
};

/// The base of the processors of orders aimed at one entity.
template <typename TOrderCommand>
class BaseOrderCommandProcessor : public BaseCommandProcessor<TOrderCommand> {
    static_assert(std::is_base_of_v<OrderCommand, TOrderCommand>);
};

class ICommandDispatcher {
public:
    virtual ~ICommandDispatcher() = default;
    /// Runs the command's processor at once, inside the caller's frame. A class without a processor is
    /// an `InvalidOperationException` "A Command of type: '<class>' is missing a Processor!".
    virtual void Dispatch(const ICommand& command, ecs::Entity& requester) = 0;
};

} // namespace game
