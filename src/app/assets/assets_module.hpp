// The asset provider's modules: the installer binds `LabeledAssetProvider` as the one `IAssetProvider`
// (the container disposes it) and the models cache over it as `IModelsCacheService`, both made when
// first asked for; the initializer loads the provider's sprite map during the static start-up.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"

#include <memory>

namespace runtime {
class ModuleBuilder;
}

namespace app {

class IAssetProvider;

class AssetsModuleInstaller final : public IModuleInstaller {
public:
    /// Needs an `engine::AssetSystem` bound in the container.
    void Bind(runtime::di::Container& container) override;
};

class AssetsModuleInitializer final : public IModuleInitializer {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<IAssetProvider>>;
    explicit AssetsModuleInitializer(std::shared_ptr<IAssetProvider> provider);
    /// The provider must be the `LabeledAssetProvider`.
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    std::shared_ptr<IAssetProvider> _provider;
};

/// Registers both as static modules, initializer first, in the calling catalogue's module.
void RegisterAssetsModules(runtime::ModuleBuilder& module);

} // namespace app
