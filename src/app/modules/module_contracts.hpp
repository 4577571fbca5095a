// The three kinds of module. Every registered concrete class that implements one of them is a module
// of that kind; it names its scope with `StaticModule` or `DynamicModule` (module_marks.hpp).
#pragma once

#include "runtime/tasks/task.hpp"

namespace runtime::di {
class Container;
}

namespace app {

class IEcsSystems;

/// Adds the module's bindings to a container. Built once, through its parameterless constructor, and
/// called for every new container of its scope.
class IModuleInstaller {
public:
    virtual ~IModuleInstaller() = default;
    virtual void Bind(runtime::di::Container& container) = 0;
};

/// Creates the module's entity systems from the container and registers them by feature. Built once,
/// through its parameterless constructor.
class IEcsModuleRegistrator {
public:
    virtual ~IEcsModuleRegistrator() = default;
    virtual void RegisterEcsSystems(runtime::di::Container& container, IEcsSystems& systems) = 0;
};

/// Asynchronous start and stop of a module. Built through its scope's container (so it may take
/// services), at each initialization, and dropped after its shutdown.
class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;
    virtual runtime::Task<> InitializeAsync() = 0;
    virtual runtime::Task<> ShutdownAsync() = 0;
};

} // namespace app
