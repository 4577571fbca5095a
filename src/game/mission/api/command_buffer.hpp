// The mission's commands and the per-entity queues they wait in. A command is run by the processor
// registered for its exact class; the queues only hold them in order.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace game {

class ICommand {
public:
    virtual ~ICommand() = default;
    /// The text of the command in logs and in its queue's text; by default the registered short name of
    /// its class.
    virtual std::string ToString() const;
};

/// The registered short name of the command's class, or "ICommand" for a class the registry lacks.
std::string CommandTypeName(const ICommand& command);
/// The registered full name, or "ICommand" for a class the registry lacks.
std::string CommandFullTypeName(const ICommand& command);

class ICommandBuffer {
public:
    virtual ~ICommandBuffer() = default;
    /// Appends the command; false when the queue is full and the command was dropped.
    virtual bool Add(std::shared_ptr<ICommand> command) = 0;
    /// The first command, or null when empty.
    virtual const std::shared_ptr<ICommand>& Peek() const = 0;
    /// Takes the first command out; null when empty.
    virtual std::shared_ptr<ICommand> Dequeue() = 0;
    virtual std::size_t Count() const = 0;
    bool IsEmpty() const { return Count() == 0; }
    virtual void Clear() = 0;
    /// A copy of the queued commands, oldest first.
    virtual std::vector<std::shared_ptr<ICommand>> Commands() const = 0;
    /// The class names of the queued commands, oldest first, one a line.
    std::string ToString() const;
};

/// A first-in first-out queue holding at most `bound` commands (0: no bound); a command added while it
/// is full is dropped.
class QueueCommandBuffer final : public ICommandBuffer {
public:
    explicit QueueCommandBuffer(int bound = 0)
        : _bound(bound > 0 ? static_cast<std::size_t>(bound) : 0) {}

    bool Add(std::shared_ptr<ICommand> command) override;
    const std::shared_ptr<ICommand>& Peek() const override;
    std::shared_ptr<ICommand> Dequeue() override;
    std::size_t Count() const override { return _commands.size(); }
    void Clear() override { _commands.clear(); }
    std::vector<std::shared_ptr<ICommand>> Commands() const override;
    std::size_t Bound() const { return _bound; }

private:
    std::size_t _bound;
    std::deque<std::shared_ptr<ICommand>> _commands;
};

} // namespace game
