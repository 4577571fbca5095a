/*
 * Routes a command to the one processor registered for its exact class. `Dispatch` gets the table
 * from `Table()`, which keeps either the table handed to the constructor or the one collected from
 * the container at first use. Two processors for a class fail while the table is built, a missing
 * one when the command is dispatched.
 */
#include "game/mission/commands/command_dispatcher.hpp"

#include "game/mission/api/command_buffer.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

CommandProcessorTable::CommandProcessorTable(
    const std::vector<std::shared_ptr<ICommandProcessor>>& processors) {
    for (const auto& processor : processors)
        Add(processor);
}

void CommandProcessorTable::Add(std::shared_ptr<ICommandProcessor> processor) {
    if (!processor)
        throw runtime::ArgumentNullException("processor");
    // Read before `processor` is moved into the map.
    const std::type_index type = processor->CommandType();
    if (!_processors.emplace(type, std::move(processor)).second) {
        const runtime::TypeInfo* info =
            runtime::TypeRegistry::HasCurrent() ? runtime::TypeRegistry::Current().Find(type) : nullptr;
        throw runtime::InvalidOperationException("The command type '" +
                                                 (info ? std::string(info->FullName()) : std::string("?")) +
                                                 "' has two processors");
    }
}

ICommandProcessor* CommandProcessorTable::Find(std::type_index commandType) const {
    auto found = _processors.find(commandType);
    return found == _processors.end() ? nullptr : found->second.get();
}

CommandDispatcher::CommandDispatcher(runtime::di::Container& container)
    : _container(&container) {}

CommandDispatcher::CommandDispatcher(CommandProcessorTable table)
    : _table(std::move(table)) {}

const CommandProcessorTable& CommandDispatcher::Table() {
    // With a ready-made table this branch is skipped, so the null `_container` is not touched.
    if (!_table)
        _table.emplace(_container->ResolveAll<ICommandProcessor>());
    return *_table;
}

void CommandDispatcher::Dispatch(const ICommand& command, ecs::Entity& requester) {
    // `typeid` gives the object's own class, and there is no fallback to a base: a
    // `StationOrderCommand` is not found under `OrderCommand`.
    ICommandProcessor* processor = Table().Find(typeid(command));
    if (!processor)
        throw runtime::InvalidOperationException("A Command of type: '" + CommandFullTypeName(command) +
                                                 "' is missing a Processor!");
    processor->Process(command, requester);
}

} // namespace game
