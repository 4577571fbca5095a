/*
 * Opening makes a task scope and a child container of the given parent; closing cancels the first,
 * disposes the second, then frees both.
 */
#include "game/shell/states/location_scope.hpp"

#include "runtime/di/container.hpp"

namespace game {

LocationScope::LocationScope() = default;

LocationScope::~LocationScope() {
    Close();
}

runtime::di::Container& LocationScope::Open(runtime::di::Container& parent) {
    if (_container)
        throw runtime::InvalidOperationException("A location container is already open");
    _tasks = std::make_unique<runtime::TaskScope>();
    _container = parent.CreateChild();
    // Close leaves this count alone, so opening, closing and opening again gives 2.
    ++_opened;
    return *_container;
}

void LocationScope::Close() {
    if (_tasks)
        _tasks->Cancel();
    if (_container)
        _container->Dispose();
    // Neither pointer is cleared until Cancel and Dispose have returned, so code they run can
    // still use the accessors.
    _container.reset();
    _tasks.reset();
}

runtime::di::Container& LocationScope::Container() const {
    if (!_container)
        throw runtime::InvalidOperationException("No location is loaded");
    return *_container;
}

runtime::TaskScope& LocationScope::Tasks() const {
    if (!_tasks)
        throw runtime::InvalidOperationException("No location is loaded");
    return *_tasks;
}

} // namespace game
