/*
 * Names commands through the type registry and holds them in an optionally bounded first-in
 * first-out queue. Both name functions share one lookup and fall back to "ICommand", so a command
 * can be put into text even when no registry is current.
 */
#include "game/mission/api/command_buffer.hpp"

#include "runtime/types/type_registry.hpp"

#include <typeinfo>

namespace game {

namespace {

const runtime::TypeInfo* RegisteredType(const ICommand& command) {
    if (!runtime::TypeRegistry::HasCurrent())
        return nullptr;
    // `ICommand` is polymorphic, so `typeid` on the reference yields the command's dynamic class.
    return runtime::TypeRegistry::Current().Find(typeid(command));
}

} // namespace

std::string CommandTypeName(const ICommand& command) {
    const auto* type = RegisteredType(command);
    return type ? std::string(type->Name()) : std::string("ICommand");
}

std::string CommandFullTypeName(const ICommand& command) {
    const auto* type = RegisteredType(command);
    return type ? std::string(type->FullName()) : std::string("ICommand");
}

std::string ICommand::ToString() const {
    return CommandTypeName(*this);
}

std::string ICommandBuffer::ToString() const {
    std::string text;
    for (const auto& command : Commands()) {
        if (!text.empty())
            text += '\n';
        text += command ? CommandTypeName(*command) : std::string("null");
    }
    return text;
}

std::vector<std::shared_ptr<ICommand>> QueueCommandBuffer::Commands() const {
    return {_commands.begin(), _commands.end()};
}

bool QueueCommandBuffer::Add(std::shared_ptr<ICommand> command) {
    // With a bound of 2, a third command is refused and the two older ones stay; 0 skips the size
    // test.
    if (_bound != 0 && _commands.size() >= _bound)
        return false;
    _commands.push_back(std::move(command));
    return true;
}

const std::shared_ptr<ICommand>& QueueCommandBuffer::Peek() const {
    // The static null gives the returned reference something that outlives the call when the queue
    // is empty.
    static const std::shared_ptr<ICommand> none;
    return _commands.empty() ? none : _commands.front();
}

std::shared_ptr<ICommand> QueueCommandBuffer::Dequeue() {
    if (_commands.empty())
        return nullptr;
    // Moved out first, because `pop_front` destroys the element.
    auto first = std::move(_commands.front());
    _commands.pop_front();
    return first;
}

} // namespace game
