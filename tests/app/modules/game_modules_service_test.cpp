/*
 * Checks how GameModulesService finds module classes in the type registry, sorts them by their
 * dependencies, runs them by scope and reports failures. Each test first declares fake classes
 * through a Catalogue, which must be alive when the service is built because the constructor does
 * the discovery and sorting. The fakes add a line to a shared Journal taken from the container, so
 * comparing its lines shows which modules ran and in what order. Within a scope, Bind comes before
 * InitializeAsync, and InitializeAsync before ShutdownAsync; the tests also check what happens
 * when that order is broken.
 */
#include "app/modules/ecs_systems.hpp"
#include "app/modules/feature_id.hpp"
#include "app/modules/game_modules_service.hpp"
#include "app/modules/module_contracts.hpp"
#include "app/modules/module_marks.hpp"
#include "app/modules/module_types.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/types/type_registry.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace app {
namespace {

using runtime::di::Container;

/// What the fake modules did, in order; bound in every container the tests use.
struct Journal {
    // A line is a word and the module's N, such as "init3" or "stop3"; bind lines also end with
    // the container's address.
    std::vector<std::string> lines;
};

// N makes each instantiation a class of its own, so one template can be registered several times
// and named separately through typeid.
template <int N>
struct FakeInstaller final : IModuleInstaller {
    void Bind(Container& container) override {
        auto journal = container.Resolve<Journal>();
        // With the address at the end, binding the same installer into two living containers
        // leaves two different lines.
        journal->lines.push_back("bind" + std::to_string(N) + "@" +
                                 std::to_string(reinterpret_cast<std::uintptr_t>(&container)));
    }
};

// Looks the journal up in the container passed to the call, so that container or a parent of it
// must have one bound. The systems argument is ignored.
template <int N>
struct FakeRegistrator final : IEcsModuleRegistrator {
    void RegisterEcsSystems(Container& container, IEcsSystems&) override {
        container.Resolve<Journal>()->lines.push_back("ecs" + std::to_string(N));
    }
};

/// Fails its start when N is negative (-9: is cancelled); a held completion source keeps it waiting
/// when `hold` is set.
template <int N>
struct FakeInitializer final : IModuleInitializer {
    using Inject = runtime::di::Inject<Journal&>;
    // The journal arrives by injection, so an instance can be made only from a container that can
    // supply a Journal.
    explicit FakeInitializer(Journal& journal)
        : journal(journal) {}
    runtime::Task<> InitializeAsync() override {
        // Written before the throws below, so a failing start still leaves its line: N = -3
        // records "init-3" and then throws.
        journal.lines.push_back("init" + std::to_string(N));
        // Has to be tested before N < 0, because -9 is negative too and would otherwise end as a
        // broken start.
        if (N == -9)
            throw runtime::OperationCanceledException();
        // This is a plain function, not a coroutine, so the exception leaves the call itself
        // instead of travelling in a returned task.
        if (N < 0)
            throw runtime::InvalidOperationException("broken start");
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<> ShutdownAsync() override {
        journal.lines.push_back("stop" + std::to_string(N));
        return runtime::Task<>::CompletedTask();
    }
    // Only a reference is kept, so the journal must outlive the initializer.
    Journal& journal;
};

// Declaring the int constructor removes the implicit default one, which is the condition the
// parameterless constructor check looks for.
struct NoDefaultInstaller final : IModuleInstaller {
    explicit NoDefaultInstaller(int) {}
    void Bind(Container&) override {}
};

/// A fresh registry holding the contracts and whatever `declare` adds, current while it lives.
struct Catalogue {
    // The registry member is already constructed when this body runs. The contract interfaces go
    // in first, under "App", and then the test's own classes that implement them, under "Game".
    explicit Catalogue(const std::function<void(runtime::ModuleBuilder&)>& declare) {
        auto contracts = registry->Module("App");
        RegisterModuleTypes(contracts);
        auto game = registry->Module("Game");
        declare(game);
    }
    runtime::ScopedTypeRegistry registry;
};

// Registers T as "Game." plus the name with one scope attribute, static unless `dynamic` is true.
// The builder is returned so that a test can chain more attributes, such as ExecuteAfter or a
// second, conflicting scope.
template <typename T>
runtime::ClassBuilder<T> Installer(runtime::ModuleBuilder& m, std::string name, bool dynamic = false) {
    // The builder's type depends on T, so its member templates need the `template` keyword;
    // without it the `<` would be read as less-than.
    auto b = m.Class<T>("Game." + name).template Implements<IModuleInstaller>();
    if (dynamic)
        b.template Attr<DynamicModule>();
    else
        b.template Attr<StaticModule>();
    return b;
}

template <typename T>
runtime::ClassBuilder<T> Initializer(runtime::ModuleBuilder& m, std::string name, bool dynamic = false) {
    auto b = m.Class<T>("Game." + name).template Implements<IModuleInitializer>();
    if (dynamic)
        b.template Attr<DynamicModule>();
    else
        b.template Attr<StaticModule>();
    // FakeInitializer has no parameterless constructor, so its descriptor needs a factory that
    // builds it from a container and injects the journal.
    b.template Attr<ContainerFactory>(ContainerFactory::Of<T>());
    return b;
}

// Keeps the list's order, so one comparison checks both which modules are present and how they
// were sorted.
std::vector<std::string> Names(const std::vector<ModuleDesc*>& list) {
    std::vector<std::string> names;
    for (const ModuleDesc* m : list)
        names.push_back(m->ToString());
    return names;
}

// Builds a service against the current registry and returns the text of what its constructor
// throws. A constructor that succeeds gives "no failure", so a missing error shows up as a text
// mismatch in the caller.
std::string CreationFailure() {
    try {
        GameModulesService service;
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

TEST(GameModulesService, SortTakesTheFirstReadyModuleAgainAfterEveryPick) {
    // A queue of ready modules would give A C D B; restarting from the front gives A C B D.
    Catalogue catalogue([](runtime::ModuleBuilder& m) {
        Installer<FakeInstaller<1>>(m, "AModuleInstaller");
        // B waits for C: the walk picks A, passes over B, picks C, then starts from the front
        // again and finds B ready before it reaches D.
        Installer<FakeInstaller<2>>(m, "BModuleInstaller").Attr<ExecuteAfter>(typeid(FakeInstaller<3>));
        Installer<FakeInstaller<3>>(m, "CModuleInstaller");
        Installer<FakeInstaller<4>>(m, "DModuleInstaller");
        // Belongs to the other scope's list. Its name does not end in "ModuleInstaller", so it is
        // printed whole, while AModuleInstaller is printed as A.
        Installer<FakeInstaller<5>>(m, "EInstaller", true);
        Initializer<FakeInitializer<6>>(m, "FModuleInitializer");
        Initializer<FakeInitializer<7>>(m, "GameDataInitializer");
    });
    GameModulesService service;
    EXPECT_EQ(Names(service.Scope(ModuleScope::Static).Installers),
              (std::vector<std::string>{"[Static/A]", "[Static/C]", "[Static/B]", "[Static/D]"}));
    EXPECT_EQ(Names(service.Scope(ModuleScope::Dynamic).Installers),
              (std::vector<std::string>{"[Dynamic/EInstaller]"}));
    EXPECT_EQ(Names(service.Scope(ModuleScope::Static).Initializers),
              (std::vector<std::string>{"[Static/F]", "[Static/GameDataInitializer]"}));
}

TEST(GameModulesService, DiscoveryAndSortFailuresNameTheClass) {
    struct Case {
        const char* name;
        std::function<void(runtime::ModuleBuilder&)> declare;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"both scopes, even when disabled",
         [](runtime::ModuleBuilder& m) {
             // The helper has already added StaticModule, so this makes two scopes. The disabled
             // mark shows that this check still applies to disabled classes.
             Installer<FakeInstaller<1>>(m, "X").Attr<DynamicModule>().Attr<DisabledModule>();
         },
         "Game.X type must have only one [StaticModule] or [DynamicModule] attribute!"},
        {"no scope",
         [](runtime::ModuleBuilder& m) {
             // Registered by hand, because the helper would add a scope attribute.
             m.Class<FakeInstaller<1>>("Game.X").Implements<IModuleInstaller>();
         },
         "Game.X type must have [StaticModule] or [DynamicModule] attribute!"},
        {"disabled without a parameterless constructor",
         [](runtime::ModuleBuilder& m) { Installer<NoDefaultInstaller>(m, "X").Attr<DisabledModule>(); },
         "Game.X type must have public parameterless constructor"},
        {"a module naming itself",
         [](runtime::ModuleBuilder& m) {
             // The smallest cycle: X waits for itself and never becomes ready.
             Installer<FakeInstaller<1>>(m, "X").Attr<ExecuteAfter>(typeid(FakeInstaller<1>));
         },
         "Error resolving dependency graph for modules in Static: Cyclic connections found!"},
        {"two modules naming each other",
         [](runtime::ModuleBuilder& m) {
             Installer<FakeInstaller<1>>(m, "X", true).Attr<ExecuteAfter>(typeid(FakeInstaller<2>));
             Installer<FakeInstaller<2>>(m, "Y", true).Attr<ExecuteAfter>(typeid(FakeInstaller<1>));
         },
         "Error resolving dependency graph for modules in Dynamic: Cyclic connections found!"},
        {"a module of the other scope",
         [](runtime::ModuleBuilder& m) {
             // The message gives the required class its full registered name, but the module that
             // waits for it the short printed form, [Static/Y].
             Installer<FakeInstaller<1>>(m, "XModuleInstaller", true);
             Installer<FakeInstaller<2>>(m, "Y").Attr<ExecuteAfter>(typeid(FakeInstaller<1>));
         },
         "Cannot find required module 'Game.XModuleInstaller' for [Static/Y] (must be IModuleInstaller of "
         "same "
         "scope (Static)!)"},
        {"an installer named by an initializer",
         [](runtime::ModuleBuilder& m) {
             // The scope matches here but the kind does not: an initializer can wait only for
             // another initializer.
             Installer<FakeInstaller<1>>(m, "X");
             Initializer<FakeInitializer<2>>(m, "Y").Attr<ExecuteAfter>(typeid(FakeInstaller<1>));
         },
         "Cannot find required module 'Game.X' for [Static/Y] (must be IModuleInitializer of same scope "
         "(Static)!)"},
    };
    for (const auto& c : cases) {
        // A new catalogue for each case keeps one case's classes out of the next.
        Catalogue catalogue(c.declare);
        EXPECT_EQ(CreationFailure(), c.message) << c.name;
    }

    // The same class without a scope threw above; with the disabled mark it is skipped with a
    // warning instead. The capture must start before the service is built, since discovery writes
    // that warning.
    runtime::LogCapture log;
    Catalogue disabled([](runtime::ModuleBuilder& m) {
        m.Class<FakeInstaller<1>>("Game.X").Implements<IModuleInstaller>().Attr<DisabledModule>();
    });
    GameModulesService service;
    EXPECT_TRUE(service.Scope(ModuleScope::Static).Installers.empty());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "Game.X module disabled!"));
}

TEST(GameModulesService, ScopesRunInOrderAndInitializersLiveFromStartToStop) {
    Catalogue catalogue([](runtime::ModuleBuilder& m) {
        Installer<FakeInstaller<1>>(m, "One", true);
        m.Class<FakeRegistrator<2>>("Game.Two").Implements<IEcsModuleRegistrator>().Attr<DynamicModule>();
        Initializer<FakeInitializer<3>>(m, "Three", true);
        Initializer<FakeInitializer<4>>(m, "Four", true);
    });
    Container root;
    auto journal = std::make_shared<Journal>();
    root.Bind<Journal>().FromInstance(journal);
    auto service = GameModules::CreateService(root);
    // CreateService also binds the service into the container it is given.
    EXPECT_EQ(root.Resolve<IGameModulesService>().get(), service.get());
    auto& modules = static_cast<GameModulesService&>(*service);

    // Initializing a scope that was never bound fails instead of reaching for a missing container.
    EXPECT_THROW(service->InitializeAsync(ModuleScope::Dynamic).Result(), runtime::InvalidOperationException);

    // The journal is bound in the root alone; the fakes reach it from these children through their
    // parent.
    auto first = root.CreateChild();
    auto second = root.CreateChild();
    service->Bind(ModuleScope::Dynamic, *first);
    service->Bind(ModuleScope::Dynamic, *second);
    EXPECT_EQ(journal->lines[0].substr(0, 6), "bind1@");
    EXPECT_NE(journal->lines[0], journal->lines[1]); // the same installer, each time with the new container
    // The scope remembers the container of the latest Bind, and that is the one InitializeAsync
    // uses below.
    EXPECT_EQ(modules.Scope(ModuleScope::Dynamic).DefaultContainer, second.get());
    // Drops the two bind lines so that the comparison below starts at "ecs2".
    journal->lines.clear();

    struct NoSystems final : IEcsSystems {
        void Register(FeatureId, std::vector<std::shared_ptr<ecs::ISystem>>) override {}
    } systems;
    service->RegisterEcsSystems(ModuleScope::Dynamic, *second, systems);
    service->InitializeAsync(ModuleScope::Dynamic).Result();
    // Points at the descriptor, which stays in the scope after a shutdown, while its Instance
    // comes and goes.
    const auto* three = modules.Scope(ModuleScope::Dynamic).Initializers[0];
    service->ShutdownAsync(ModuleScope::Dynamic).Result();
    EXPECT_EQ(three->Instance, nullptr);
    // Shutdown runs in the same order as the start, not in reverse: stop3 comes before stop4.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"ecs2", "init3", "init4", "stop3", "stop4"}));

    // No new Bind is needed after a shutdown, because the scope still has its container.
    service->InitializeAsync(ModuleScope::Dynamic).Result();
    EXPECT_NE(three->Instance, nullptr); // made anew: the old one was dropped at the shutdown
    service->ShutdownAsync(ModuleScope::Dynamic).Result();

    // Shutting down without instances is a failure of the first module, logged with its name.
    runtime::LogCapture log;
    EXPECT_THROW(service->ShutdownAsync(ModuleScope::Dynamic).Result(), runtime::InvalidOperationException);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "[Modules] Error shutting down [Dynamic/Three]: "));
}

TEST(GameModulesService, AFailingInitializerStopsTheListAndIsLoggedWithItsName) {
    Catalogue catalogue([](runtime::ModuleBuilder& m) {
        Initializer<FakeInitializer<1>>(m, "One");
        Initializer<FakeInitializer<2>>(m, "Two");
        // Third of four, so the journal can show that the earlier modules ran and that Four never
        // started.
        Initializer<FakeInitializer<-3>>(m, "BadModuleInitializer");
        Initializer<FakeInitializer<4>>(m, "Four");
    });
    Container root;
    auto journal = std::make_shared<Journal>();
    root.Bind<Journal>().FromInstance(journal);
    GameModulesService service;
    service.Bind(ModuleScope::Static, root);
    runtime::LogCapture log;
    // The fake throws straight out of its call, yet this call returns normally: the service
    // carries the failure in the task, and it surfaces at Result().
    auto start = service.InitializeAsync(ModuleScope::Static);
    EXPECT_THROW(start.Result(), runtime::InvalidOperationException);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"init1", "init2", "init-3"}));
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "[Modules] Error initializing [Static/Bad]: broken start"));
    // Two was started before the failure and keeps its instance; a failed start does not undo the
    // modules already started.
    EXPECT_NE(service.Scope(ModuleScope::Static).Initializers[1]->Instance, nullptr);
}

TEST(GameModulesService, ACancelledInitializerIsNamedAsAFailingOne) {
    Catalogue catalogue([](runtime::ModuleBuilder& m) {
        Initializer<FakeInitializer<-9>>(m, "StoppedModuleInitializer");
        Initializer<FakeInitializer<2>>(m, "Two");
    });
    Container root;
    auto journal = std::make_shared<Journal>();
    root.Bind<Journal>().FromInstance(journal);
    GameModulesService service;
    service.Bind(ModuleScope::Static, root);
    runtime::LogCapture log;
    auto start = service.InitializeAsync(ModuleScope::Static);
    // The cancellation keeps its own exception type on the way out, so a caller can still tell it
    // from a broken start.
    EXPECT_THROW(start.Result(), runtime::OperationCanceledException);
    // A cancellation stops the list as a failure does: Two leaves no line.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"init-9"}));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "[Modules] Error initializing [Static/Stopped]: The operation was canceled."));
}

TEST(FeatureId, RefusesEmptyTextAndOrdersOrdinally) {
    EXPECT_THROW(FeatureId(""), runtime::ArgumentNullException);
    EXPECT_EQ(FeatureId("Location.Logic"), FeatureId("Location.Logic"));
    EXPECT_LT(FeatureId("Location.Global"), FeatureId("Location.Logic"));
    // Ordinal order compares character codes: 'B' is 66 and 'a' is 97, so B comes first, unlike in
    // an order that ignores case.
    EXPECT_LT(FeatureId("B"), FeatureId("a"));
    // The default constructor is the way to get an empty id, since empty text is refused, and its
    // hash is fixed at 0.
    EXPECT_EQ(FeatureId().Hash(), 0u);
}

} // namespace
} // namespace app
