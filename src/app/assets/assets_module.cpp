/*
 * Wires the asset provider and the models cache into the container and runs the provider's
 * asynchronous set-up. The bindings only describe how to make the objects; the initializer later
 * receives the provider through its interface and loads the atlas map, which sprite loads depend
 * on.
 */
#include "app/assets/assets_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/assets/models_cache.hpp"
#include "app/modules/module_marks.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

namespace app {

void AssetsModuleInstaller::Bind(runtime::di::Container& container) {
    // Three types lead to one instance: users ask for the interface, and `IDisposable` lets the
    // container dispose it. The provider keeps a reference to the asset system, not a share in it.
    container.Bind<IAssetProvider, LabeledAssetProvider, runtime::di::IDisposable>()
        .FromMethod([](runtime::di::Container& c) {
            return std::make_shared<LabeledAssetProvider>(*c.Resolve<engine::AssetSystem>());
        })
        .AsSingle();
    container.Bind<ModelsCacheService, IModelsCacheService>()
        .FromMethod([](runtime::di::Container& c) {
            // Resolving the provider here makes it first if need be; the cache holds only a
            // reference to it.
            return std::make_shared<ModelsCacheService>(*c.Resolve<IAssetProvider>());
        })
        .AsSingle();
}

AssetsModuleInitializer::AssetsModuleInitializer(std::shared_ptr<IAssetProvider> provider)
    : _provider(std::move(provider)) {}

runtime::Task<> AssetsModuleInitializer::InitializeAsync() {
    // `InitializeAsync` belongs to the concrete class, not to `IAssetProvider`, hence the cast. A
    // null provider fails the same check.
    auto* labeled = dynamic_cast<LabeledAssetProvider*>(_provider.get());
    if (!labeled)
        throw runtime::InvalidOperationException("The bound asset provider must be the LabeledAssetProvider");
    co_await labeled->InitializeAsync();
}

runtime::Task<> AssetsModuleInitializer::ShutdownAsync() {
    // Nothing to undo here: the loads are released by the provider's own `Dispose`.
    return runtime::Task<>::CompletedTask();
}

void RegisterAssetsModules(runtime::ModuleBuilder& module) {
    module.Class<AssetsModuleInitializer>("App.Assets.AssetsModuleInitializer")
        .Implements<IModuleInitializer>()
        .Attr<StaticModule>()
        .Attr<ContainerFactory>(ContainerFactory::Of<AssetsModuleInitializer>());
    module.Class<AssetsModuleInstaller>("App.Assets.AssetsModuleInstaller")
        .Implements<IModuleInstaller>()
        .Attr<StaticModule>();
}

} // namespace app
