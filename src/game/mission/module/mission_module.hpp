// The mission as a module of the location: the installer binds the scene's mission area (the root
// object "MissionArea" with its `SceneView`, looked up on first use) as `ISceneView` and every service,
// processor, system, signal handler and window of a mission into the location's container; the
// registrator puts the systems into "Mission.Logic" and "Mission.Visual" in their fixed order; the
// initializer publishes the mission controller and the command dispatcher to the application while
// the location is loaded.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/di/weak_ref.hpp"

namespace game {

class ICommandDispatcher;
class IPlayMissionController;

class MissionModuleInstaller final : public app::IModuleInstaller {
public:
    /// The name of the scene's root object that holds the mission area.
    static constexpr const char* MissionAreaName = "MissionArea";
    void Bind(runtime::di::Container& container) override;
};

class MissionModuleEcsRegistrator final : public app::IEcsModuleRegistrator {
public:
    void RegisterEcsSystems(runtime::di::Container& container, app::IEcsSystems& systems) override;
};

class MissionModuleInitializer final : public app::IModuleInitializer {
public:
    using Inject =
        runtime::di::Inject<std::shared_ptr<IPlayMissionController>,
                            runtime::di::WeakRef<IPlayMissionController>, std::shared_ptr<ICommandDispatcher>,
                            runtime::di::WeakRef<ICommandDispatcher>>;
    MissionModuleInitializer(std::shared_ptr<IPlayMissionController> controller,
                             runtime::di::WeakRef<IPlayMissionController> controllerHolder,
                             std::shared_ptr<ICommandDispatcher> dispatcher,
                             runtime::di::WeakRef<ICommandDispatcher> dispatcherHolder);
    /// Fills both holders; completes at once.
    runtime::Task<> InitializeAsync() override;
    /// Empties both holders; completes at once.
    runtime::Task<> ShutdownAsync() override;

private:
    std::shared_ptr<IPlayMissionController> _controller;
    runtime::di::WeakRef<IPlayMissionController> _controllerHolder;
    std::shared_ptr<ICommandDispatcher> _dispatcher;
    runtime::di::WeakRef<ICommandDispatcher> _dispatcherHolder;
};

} // namespace game
