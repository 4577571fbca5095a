// Finds the module classes of the type registry once, checks and orders them, and drives them by scope:
// bindings, entity-system registration, initialization and shutdown.
//
// Discovery scans the current registry three times (installers, registrators, initializers). A class
// with both scope marks, with neither (unless disabled), or an installer or registrator without a
// parameterless constructor fails the creation; a disabled class is skipped with a warning. Each of the
// six lists (scope x contract) keeps scan order, then is ordered by its `ExecuteAfter` marks: the first
// ready module in list order is taken, and the search starts again from the front after every pick.
//
// Operations run one module at a time in list order (shutdown too: it is not reversed). A module that
// fails is logged as "[Modules] Error ... {module}: {message}" and its failure is rethrown; the rest of
// the list does not run. Main thread only; callers do not overlap two operations on one scope.
#pragma once

#include "app/modules/module_desc.hpp"
#include "app/modules/module_scope.hpp"
#include "runtime/tasks/task.hpp"

#include <array>
#include <memory>
#include <vector>

namespace runtime::di {
class Container;
}

namespace app {

class IEcsSystems;

class IGameModulesService {
public:
    virtual ~IGameModulesService() = default;
    /// Remembers `container` as the scope's container, then runs every installer of the scope.
    virtual void Bind(ModuleScope scope, runtime::di::Container& container) = 0;
    virtual void RegisterEcsSystems(ModuleScope scope, runtime::di::Container& container,
                                    IEcsSystems& systems) = 0;
    /// Creates each missing initializer through the scope's container, then awaits its start. A scope
    /// never bound is an `InvalidOperationException`.
    virtual runtime::Task<> InitializeAsync(ModuleScope scope) = 0;
    /// Awaits each initializer's stop, then disposes and drops it. An initializer without an instance
    /// fails like a failing module.
    virtual runtime::Task<> ShutdownAsync(ModuleScope scope) = 0;
};

struct ScopeDesc {
    ModuleScope Id = ModuleScope::Static;
    std::vector<ModuleDesc*> Installers;
    std::vector<ModuleDesc*> EcsRegistrators;
    std::vector<ModuleDesc*> Initializers;
    /// The container of the latest `Bind`; null before.
    runtime::di::Container* DefaultContainer = nullptr;
};

class GameModulesService final : public IGameModulesService {
public:
    /// Discovers, checks, sorts and builds the installers and registrators; failures propagate.
    GameModulesService();
    ~GameModulesService() override;
    GameModulesService(const GameModulesService&) = delete;
    GameModulesService& operator=(const GameModulesService&) = delete;

    void Bind(ModuleScope scope, runtime::di::Container& container) override;
    void RegisterEcsSystems(ModuleScope scope, runtime::di::Container& container,
                            IEcsSystems& systems) override;
    runtime::Task<> InitializeAsync(ModuleScope scope) override;
    runtime::Task<> ShutdownAsync(ModuleScope scope) override;

    const ScopeDesc& Scope(ModuleScope scope) const { return _scopes[static_cast<int>(scope)]; }

private:
    std::vector<std::unique_ptr<ModuleDesc>> _modules;
    std::array<ScopeDesc, 2> _scopes;
};

namespace GameModules {

/// Creates the service, binds it in `container` under its interfaces and returns it.
std::shared_ptr<IGameModulesService> CreateService(runtime::di::Container& container);

} // namespace GameModules

} // namespace app
