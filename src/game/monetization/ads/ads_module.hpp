// The video module of the application: the desktop video service (unless one is bound already), the
// ads controller (ticked by the container; the development one when the run asks for it,
// `DeveloperOptions::ads`), the sound mute made at start-up, the counters' record and the video price
// and no-ads reward processors.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "engine/scene/object.hpp"
#include "runtime/di/inject.hpp"

#include <memory>

namespace engine {
class SceneObject;
class World;
} // namespace engine
namespace runtime {
class ModuleBuilder;
}

namespace game {

class IRewardedVideoService;

class RewardedAdsModuleInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

/// Lends the location's video panel to the desktop video service while the location is loaded; with
/// the development videos, puts their panel ("ui/dev_video") into the location and lends it to their
/// controller instead.
class VideoPanelBinder final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<runtime::di::Container&>;
    explicit VideoPanelBinder(runtime::di::Container& container)
        : _container(container) {}
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    runtime::di::Container& _container;
    engine::Ref<engine::SceneObject> _panel; ///< the development videos' panel, while it is lent
};

/// The desktop video service's panel.
void RegisterVideoPanelTypes(runtime::ModuleBuilder& module);

} // namespace game
