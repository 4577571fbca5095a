/*
 * Turns the registered module classes into ordered lists and walks those lists when a scope is
 * bound, registered, initialized or shut down. The constructor does all discovery and sorting:
 * Scan filters the classes, SortByDependencies orders them, and installers and registrators are
 * built on the spot. Initializers are built later, in InitializeAsync, because they may need the
 * container that Bind stored, so Bind must come first for a scope. The operations share the
 * ScopeDesc of their scope, whose lists point into descriptions owned by the service.
 */
#include "app/modules/game_modules_service.hpp"

#include "app/modules/module_contracts.hpp"
#include "app/modules/module_marks.hpp"
#include "foundation/types/types.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <exception>
#include <set>

namespace app {

namespace {

using runtime::TypeInfo;

enum class Contract { Installer, Registrator, Initializer };

std::string FullName(const TypeInfo& t) {
    return std::string(t.FullName());
}

// Collects the concrete classes that implement the contract and carry one usable scope mark. The
// tests run in order, so a disabled class still fails creation if it carries both scope marks, or
// if it lacks a needed constructor; being disabled only excuses it from having no scope mark.
std::vector<const TypeInfo*> Scan(const TypeInfo& contract, bool constructorTest) {
    auto found = foundation::Types::EnumerateAll([&](const TypeInfo& t) {
        return t.IsClass() && !t.IsAbstract() && &t != &contract && t.IsAssignableTo(contract);
    });
    std::vector<const TypeInfo*> kept;
    for (const TypeInfo* t : found) {
        if (constructorTest && !t->CanCreate())
            throw runtime::Exception(FullName(*t) + " type must have public parameterless constructor");
        const bool isStatic = t->HasAttribute<StaticModule>(true);
        const bool isDynamic = t->HasAttribute<DynamicModule>(true);
        if (isStatic && isDynamic)
            throw runtime::Exception(FullName(*t) +
                                     " type must have only one [StaticModule] or [DynamicModule] attribute!");
        if (t->HasAttribute<DisabledModule>(true)) {
            runtime::Log::Warning(FullName(*t) + " module disabled!");
            continue;
        }
        if (!isStatic && !isDynamic)
            throw runtime::Exception(FullName(*t) +
                                     " type must have [StaticModule] or [DynamicModule] attribute!");
        kept.push_back(t);
    }
    return kept;
}

// Names a prerequisite for an error message. A class the registry does not know gets a placeholder
// text, so the message can still be built.
std::string TargetName(const TypeInfo& from, std::type_index target) {
    if (const TypeInfo* t = from.Registry().Find(target))
        return FullName(*t);
    return "(a class missing from the type registry)";
}

/// Takes, again and again, the first module in list order whose prerequisites are all taken.
std::vector<ModuleDesc*> TopologicalSort(const std::vector<ModuleDesc*>& list) {
    // Each entry pairs a module with the prerequisites not yet taken. Being a set, it counts a
    // prerequisite marked twice once, so a single erase clears it.
    std::vector<std::pair<ModuleDesc*, std::set<const ModuleDesc*>>> table;
    table.reserve(list.size());
    for (ModuleDesc* m : list)
        table.emplace_back(m, std::set<const ModuleDesc*>(m->PrereqModules.begin(), m->PrereqModules.end()));
    std::vector<ModuleDesc*> result;
    result.reserve(list.size());
    while (!table.empty()) {
        // Searching from the front after each pick lets a module that has just become ready go
        // ahead of later ones. With the list A (after B), B, C the first pick is B, then A, then
        // C.
        auto ready = table.begin();
        while (ready != table.end() && !ready->second.empty())
            ++ready;
        // Entries remain but none is ready, so they wait on each other in a circle or behind one.
        // A module marked to run after itself ends here too, as its own entry never empties.
        if (ready == table.end())
            throw runtime::Exception("Cyclic connections found!");
        // The pointer is copied out first because the erase invalidates the iterator.
        ModuleDesc* picked = ready->first;
        table.erase(ready);
        for (auto& [module, prereqs] : table)
            prereqs.erase(picked);
        result.push_back(picked);
    }
    return result;
}

// Resolves the marks of each module to descriptions in the same list, then sorts. The list holds
// one contract and one scope, so a mark naming a class of another contract, of the other scope or
// a disabled one finds no target and throws.
std::vector<ModuleDesc*> SortByDependencies(const std::vector<ModuleDesc*>& list, const TypeInfo& contract,
                                            ModuleScope scope) {
    for (ModuleDesc* m : list) {
        for (const ExecuteAfter* mark : m->Type->GetAttributes<ExecuteAfter>(true)) {
            const ModuleDesc* target = nullptr;
            for (const ModuleDesc* candidate : list)
                if (candidate->Type->Id() == mark->Module) {
                    target = candidate;
                    break;
                }
            if (!target)
                throw runtime::Exception("Cannot find required module '" +
                                         TargetName(*m->Type, mark->Module) + "' for " + m->ToString() +
                                         " (must be " + std::string(contract.Name()) + " of same scope (" +
                                         std::string(ToString(scope)) + ")!)");
            m->PrereqModules.push_back(target);
        }
    }
    // The sort knows nothing of scopes, so its failure is wrapped to say which scope has the
    // circle; the inner message is kept at the end.
    try {
        return TopologicalSort(list);
    } catch (const std::exception& e) {
        throw runtime::Exception("Error resolving dependency graph for modules in " +
                                 std::string(ToString(scope)) + ": " + e.what());
    }
}

template <typename I>
I* Upcast(const ModuleDesc& m, const TypeInfo& contract) {
    return static_cast<I*>(m.Type->UpcastTo(contract, m.Instance.get()));
}

// A cancelled module is named too: elsewhere a cancellation is an expected end and logs nothing, but
// a module that stops part-way leaves the scope half set up, and this line is how that is found.
void LogFailure(std::string_view what, const ModuleDesc& m, const std::exception_ptr& error) {
    runtime::Log::Error("[Modules] " + std::string(what) + " " + m.ToString() + ": " +
                        runtime::MessageOf(error));
}

std::string ScopeLine(ModuleScope scope, std::string_view operation) {
    return "[Modules][" + std::string(ToString(scope)) + "] " + std::string(operation);
}

} // namespace

// Any failed check throws out of the constructor, so no half-built service exists. A class that
// implements two contracts gets two descriptions, and each builds its own instance.
GameModulesService::GameModulesService() {
    auto& registry = runtime::TypeRegistry::Current();
    const TypeInfo& installer = registry.Get<IModuleInstaller>();
    const TypeInfo& registrator = registry.Get<IEcsModuleRegistrator>();
    const TypeInfo& initializer = registry.Get<IModuleInitializer>();

    auto describe = [&](const std::vector<const TypeInfo*>& types) {
        std::vector<ModuleDesc*> all;
        for (const TypeInfo* t : types) {
            // Descriptions live on the heap, so the raw pointers held by the lists and by
            // PrereqModules stay valid while the vector of owners grows.
            auto desc = std::make_unique<ModuleDesc>();
            desc->Type = t;
            // Scan lets through only classes with exactly one scope mark, so not static means
            // dynamic here.
            desc->Scope = t->HasAttribute<StaticModule>(true) ? ModuleScope::Static : ModuleScope::Dynamic;
            all.push_back(desc.get());
            _modules.push_back(std::move(desc));
        }
        return all;
    };
    const auto installers = describe(Scan(installer, true));
    const auto registrators = describe(Scan(registrator, true));
    // No constructor test for initializers: one without a parameterless constructor may still be
    // created by its container factory.
    const auto initializers = describe(Scan(initializer, false));

    auto ofScope = [](const std::vector<ModuleDesc*>& all, ModuleScope scope) {
        std::vector<ModuleDesc*> kept;
        for (ModuleDesc* m : all)
            if (m->Scope == scope)
                kept.push_back(m);
        return kept;
    };
    for (ModuleScope scope : {ModuleScope::Static, ModuleScope::Dynamic}) {
        ScopeDesc& s = _scopes[static_cast<int>(scope)];
        s.Id = scope;
        s.Installers = SortByDependencies(ofScope(installers, scope), installer, scope);
        s.EcsRegistrators = SortByDependencies(ofScope(registrators, scope), registrator, scope);
        s.Initializers = SortByDependencies(ofScope(initializers, scope), initializer, scope);
        // Instances are created in sorted order and stay for the life of the service, so binding a
        // scope again reuses the same installers.
        for (ModuleDesc* m : s.Installers) {
            m->Instance = m->Type->Create();
            m->Installer = Upcast<IModuleInstaller>(*m, installer);
        }
        for (ModuleDesc* m : s.EcsRegistrators) {
            m->Instance = m->Type->Create();
            m->Registrator = Upcast<IEcsModuleRegistrator>(*m, registrator);
        }
    }
}

GameModulesService::~GameModulesService() = default;

void GameModulesService::Bind(ModuleScope scope, runtime::di::Container& container) {
    ScopeDesc& s = _scopes[static_cast<int>(scope)];
    runtime::Log::Info(ScopeLine(scope, "Bind"));
    // Stored before the installers run, so it stays set even if one of them throws. Only the
    // pointer is kept: the container must outlive the last InitializeAsync of this scope.
    s.DefaultContainer = &container;
    for (ModuleDesc* m : s.Installers) {
        runtime::Log::Info("[Modules] Bind " + m->ToString());
        try {
            m->Installer->Bind(container);
        } catch (...) {
            LogFailure("Error binding installer", *m, std::current_exception());
            throw;
        }
    }
}

// Works with the container passed in, which need not be the one stored by Bind, and does not check
// that the scope was bound.
void GameModulesService::RegisterEcsSystems(ModuleScope scope, runtime::di::Container& container,
                                            IEcsSystems& systems) {
    ScopeDesc& s = _scopes[static_cast<int>(scope)];
    runtime::Log::Info(ScopeLine(scope, "RegisterEcsSystems"));
    for (ModuleDesc* m : s.EcsRegistrators) {
        runtime::Log::Info("[Modules] RegisterEcsSystems " + m->ToString());
        try {
            m->Registrator->RegisterEcsSystems(container, systems);
        } catch (...) {
            LogFailure("Error registering ECS in installer", *m, std::current_exception());
            throw;
        }
    }
}

// Creates and starts the initializers one by one. Each is awaited before the next is created, so a
// later one can rely on what an earlier one has set up. After a failure, those already created
// keep their instances.
runtime::Task<> GameModulesService::InitializeAsync(ModuleScope scope) {
    ScopeDesc& s = _scopes[static_cast<int>(scope)];
    runtime::Log::Info(ScopeLine(scope, "Initialize"));
    if (!s.DefaultContainer)
        throw runtime::InvalidOperationException("Cannot initialize the " + std::string(ToString(scope)) +
                                                 " modules: the scope was never bound");
    const TypeInfo& contract = runtime::TypeRegistry::Current().Get<IModuleInitializer>();
    for (std::size_t i = 0; i < s.Initializers.size(); ++i) {
        ModuleDesc* m = s.Initializers[i];
        // An instance left from an earlier run is reused, but its InitializeAsync is still awaited
        // again.
        if (!m->Instance) {
            // A container factory wins over the parameterless constructor when a class has both.
            if (const auto* factory = m->Type->GetAttribute<ContainerFactory>(false))
                m->Instance = factory->Create(*s.DefaultContainer);
            else if (m->Type->CanCreate())
                m->Instance = m->Type->Create();
            else
                throw runtime::InvalidOperationException(FullName(*m->Type) +
                                                         " has no constructor the container can call");
            m->Initializer = Upcast<IModuleInitializer>(*m, contract);
        }
        runtime::Log::Info("[Modules] Initialize " + m->ToString());
        // The failure is carried out of the handler, then logged and rethrown, which ends the loop
        // before the next module is created.
        std::exception_ptr failure;
        try {
            co_await m->Initializer->InitializeAsync();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            LogFailure("Error initializing", *m, failure);
            std::rethrow_exception(failure);
        }
    }
}

// Stops the initializers in the same order as they were started. It expects each of them to have
// an instance, so a scope that was never initialized, or is already shut down, fails at its first
// initializer.
runtime::Task<> GameModulesService::ShutdownAsync(ModuleScope scope) {
    ScopeDesc& s = _scopes[static_cast<int>(scope)];
    runtime::Log::Info(ScopeLine(scope, "Shutdown"));
    for (std::size_t i = 0; i < s.Initializers.size(); ++i) {
        ModuleDesc* m = s.Initializers[i];
        runtime::Log::Info("[Modules] Shutdown " + m->ToString());
        std::exception_ptr failure;
        try {
            if (!m->Instance)
                throw runtime::InvalidOperationException(m->ToString() + " has no instance to shut down");
            co_await m->Initializer->ShutdownAsync();
            // Disposal is optional and comes after the awaited stop, while the instance is still
            // alive. If the stop throws, the module is neither disposed nor dropped.
            if (auto* disposable = dynamic_cast<runtime::di::IDisposable*>(m->Initializer))
                disposable->Dispose();
            // The interface pointer points into the instance, so both are cleared together. The
            // empty instance makes a later InitializeAsync build a new one, whereas installers and
            // registrators are kept.
            m->Initializer = nullptr;
            m->Instance.reset();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            LogFailure("Error shutting down", *m, failure);
            std::rethrow_exception(failure);
        }
    }
}

namespace GameModules {

// The service is complete before it is bound, so if discovery throws, the container gets no
// binding. The caller and the binding are given the same object.
std::shared_ptr<IGameModulesService> CreateService(runtime::di::Container& container) {
    auto service = std::make_shared<GameModulesService>();
    container.Bind<IGameModulesService, GameModulesService>().FromInstance(service);
    return service;
}

} // namespace GameModules

} // namespace app
