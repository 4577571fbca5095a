/*
 * Watches state changes that nobody awaits and sends their failures on, and turns the list of
 * state classes into bindings and state objects.
 */
#include "game/shell/states/game_state.hpp"

#include "runtime/log.hpp"

namespace game {

runtime::Task<> GameStateMachine::Watch(runtime::Task<> change, std::string state) {
    try {
        co_await change;
    } catch (const runtime::OperationCanceledException&) {
        // A cancelled change ends quietly and never reaches the sink.
        co_return;
    } catch (...) {
        if (!_sink)
            throw;
        _sink(state, std::current_exception());
    }
}

// Create resolves through the container given to the constructor, not this argument, so the
// bindings made here must be reachable from that one.
void ContainerStateFactory::BindAll(runtime::di::Container& container) {
    container.Bind<ContainerStateFactory, app::IStateFactory<IGameState>>().FromInstance(*this);
    for (const Entry& entry : _entries)
        entry.bind(container);
}

std::vector<const runtime::TypeInfo*> ContainerStateFactory::GetAllTypes() const {
    std::vector<const runtime::TypeInfo*> types;
    types.reserve(_entries.size());
    for (const Entry& entry : _entries)
        types.push_back(entry.type);
    return types;
}

std::shared_ptr<IGameState> ContainerStateFactory::Create(const runtime::TypeInfo& stateType) {
    for (const Entry& entry : _entries)
        if (entry.type == &stateType)
            return entry.resolve(_container);
    return nullptr;
}

} // namespace game
