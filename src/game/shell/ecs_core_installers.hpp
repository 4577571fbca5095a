// Modules of the entity core. The static installer makes the application's contexts once; the dynamic
// installer gives each location container its runner, its visual binder and the core's systems, each
// named in one explicit list and made on first request.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/lifecycle.hpp"

namespace game {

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

} // namespace game
