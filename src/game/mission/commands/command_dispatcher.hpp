// The mission's command dispatcher over a table from exact command class to processor.
#pragma once

#include "game/mission/api/command_processor.hpp"
#include "runtime/di/inject.hpp"

#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace runtime::di {
class Container;
}

namespace game {

/// One processor per exact command class.
class CommandProcessorTable {
public:
    CommandProcessorTable() = default;
    /// Adds each processor under its `CommandType`; a second processor for one class is an
    /// `InvalidOperationException`.
    explicit CommandProcessorTable(const std::vector<std::shared_ptr<ICommandProcessor>>& processors);
    void Add(std::shared_ptr<ICommandProcessor> processor);
    /// Null when the class has no processor.
    ICommandProcessor* Find(std::type_index commandType) const;
    std::size_t Count() const { return _processors.size(); }

private:
    std::map<std::type_index, std::shared_ptr<ICommandProcessor>> _processors; // lookup only
};

class CommandDispatcher final : public ICommandDispatcher {
public:
    using Inject = runtime::di::Inject<runtime::di::Container&>;
    /// The table is built on the first dispatch from every `ICommandProcessor` bound in the container,
    /// so processors may themselves reach the dispatcher.
    explicit CommandDispatcher(runtime::di::Container& container);
    explicit CommandDispatcher(CommandProcessorTable table);

    void Dispatch(const ICommand& command, ecs::Entity& requester) override;

private:
    const CommandProcessorTable& Table();

    runtime::di::Container* _container = nullptr;
    std::optional<CommandProcessorTable> _table;
};

} // namespace game
