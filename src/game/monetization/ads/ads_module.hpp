// The video module of the application: the desktop video service (unless one is bound already), the
// ads controller (ticked by the container), the sound mute made at start-up, the counters' record and
// the video price and no-ads reward processors.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"

#include <memory>

namespace engine {
class World;
}
namespace runtime {
class ModuleBuilder;
}

namespace game {

class IRewardedVideoService;

class RewardedAdsModuleInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

/// Lends the location's video panel to the desktop video service while the location is loaded.
class VideoPanelBinder final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<engine::World&, std::shared_ptr<IRewardedVideoService>>;
    VideoPanelBinder(engine::World& world, std::shared_ptr<IRewardedVideoService> service);
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    engine::World& _world;
    std::shared_ptr<IRewardedVideoService> _service;
};

/// The desktop video service's panel.
void RegisterVideoPanelTypes(runtime::ModuleBuilder& module);

} // namespace game
