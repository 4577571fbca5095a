// Modules of the entity core. The static installer makes the application's contexts once; the dynamic
// installer gives each location container its runner, its visual binder and the core's systems, each
// named in one explicit list and made on first request; the dynamic initializer has nothing to start.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/di/lifecycle.hpp"

#include <memory>

namespace game {

class IEcsContexts;

class EcsCoreInstaller final : public app::IModuleInstaller {
public:
    /// Binds `IEcsContexts` and the four context wrappers (one object each, made here), and an
    /// initialize step that fills the `WeakRef<IEcsContexts>` holder.
    void Bind(runtime::di::Container& container) override;
};

class EcsCoreDynamicInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

/// Holds the contexts while the location is loaded; its start and stop complete at once.
class EcsCoreDynamicInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<IEcsContexts>>;
    explicit EcsCoreDynamicInitializer(std::shared_ptr<IEcsContexts> contexts)
        : _contexts(std::move(contexts)) {}
    runtime::Task<> InitializeAsync() override { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> ShutdownAsync() override { return runtime::Task<>::CompletedTask(); }

private:
    std::shared_ptr<IEcsContexts> _contexts;
};

} // namespace game
