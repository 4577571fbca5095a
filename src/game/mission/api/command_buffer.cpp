#include "game/mission/api/command_buffer.hpp"

namespace game {

bool QueueCommandBuffer::Add(std::shared_ptr<ICommand> command) {
    if (_bound != 0 && _commands.size() >= _bound)
        return false;
    _commands.push_back(std::move(command));
    return true;
}

const std::shared_ptr<ICommand>& QueueCommandBuffer::Peek() const {
    static const std::shared_ptr<ICommand> none;
    return _commands.empty() ? none : _commands.front();
}

std::shared_ptr<ICommand> QueueCommandBuffer::Dequeue() {
    if (_commands.empty())
        return nullptr;
    auto first = std::move(_commands.front());
    _commands.pop_front();
    return first;
}

} // namespace game
