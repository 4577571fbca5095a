// The container of one loaded location and the tasks that work for it. It is built once both scenes of
// the location are loaded (so its bindings see the views of both) and before the saved profile is read
// into it; tearing it down first cancels its tasks, so no suspended task resumes into freed services.
// Tear-down happens only in a state change, which always starts a frame after its trigger, so never
// inside the container's own tick.
#pragma once

#include "runtime/event.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <memory>
#include <utility>

namespace runtime::di {
class Container;
}

namespace game {

class LocationScope {
public:
    LocationScope();
    ~LocationScope();
    LocationScope(const LocationScope&) = delete;
    LocationScope& operator=(const LocationScope&) = delete;

    /// A new child of `parent`; an `InvalidOperationException` while one is open.
    runtime::di::Container& Open(runtime::di::Container& parent);
    /// Cancels the location's tasks, then disposes and frees its container. Nothing
    /// when closed.
    void Close();

    bool IsOpen() const { return _container != nullptr; }
    /// The open container; an `InvalidOperationException` when closed.
    runtime::di::Container& Container() const;
    /// Tasks started here end with the location.
    runtime::TaskScope& Tasks() const;
    /// How many locations were opened so far.
    int OpenCount() const { return _opened; }

private:
    std::unique_ptr<runtime::di::Container> _container;
    std::unique_ptr<runtime::TaskScope> _tasks;
    int _opened = 0;
};

} // namespace game
