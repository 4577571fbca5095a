/*
 * Runs a visit to the location: the initializer chooses the profile's location part, entering
 * starts the features, and leaving stops them and saves. The installer binds the controller
 * together with a publisher that puts it into the shared holder, and Dispose takes it out again.
 * The registrator supplies systems for the logic and global features that the controller starts.
 */
#include "game/location/api/stand_in_location.hpp"

#include "app/modules/ecs_systems.hpp"
#include "app/persistence/serialization_service.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/api/timer_system.hpp"
#include "game/shell/global_systems.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/log.hpp"

namespace game {

runtime::Task<> StandInPlayLocationController::OnEnterLocationAsync() {
    ++_entries;
    _serialization.EnableTag(app::SerializationTag::DisableByGameLoading(), app::Operation::Write, true);
    _sound.PlayMusic(std::string(Music::Location));
    _tutorial.TryStartTutorial();
    // Leaving pauses the runner, so a second entry would stay paused without this.
    _runner.IsPaused(false);
    // The global feature is not stopped on leaving, so later entries must not start it again; the
    // counter is already 1 here on the first entry.
    if (_entries == 1)
        _runner.Start(FeatureIds::LocationGlobal);
    _runner.Start(FeatureIds::LocationLogic);
    _runner.Start(FeatureIds::LocationVisual);
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> StandInLocationsInitializer::InitializeAsync() {
    const std::string id = _locations.LocationId();
    runtime::Log::Info("[LevelService] SetLevel #" + id);
    // Added first, so that the part exists by the time it is chosen for loading.
    _serialization.AddLocation(id, false);
    _serialization.SetLocationToLoad(id);
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> StandInPlayLocationController::OnExitLocationAsync() {
    _runner.IsPaused(true);
    _runner.Stop(FeatureIds::LocationLogic);
    _runner.Stop(FeatureIds::LocationVisual);
    // Saves after the features have stopped, so the profile gets the state they ended with.
    _serialization.Serialize();
    return runtime::Task<>::CompletedTask();
}

void StandInPlayLocationController::OnApplicationPause(bool paused) {
    // Applies to pausing and resuming alike: during a purchase the runner keeps its state and
    // nothing is saved.
    if (_finance.IsPurchaseProcessing()) {
        runtime::Log::Info("FinanceProcessor.IsPurchaseProcessing");
        return;
    }
    _runner.IsPaused(paused);
    // The component's presence is the permission to save, and it is checked on resuming as well as
    // on pausing.
    if (_game.Has<CEcsSerialization>())
        _serialization.Serialize();
}

void StandInPlayLocationController::Dispose() {
    // The holder may already point to another controller, which must stay in place when this one
    // is disposed.
    if (_holder.Get() == this)
        _holder.Clear();
}

namespace {
// Fills the controller's holder once the container is finished, so the controller may take services
// that modules later in the order bind.
class ControllerPublisher final : public runtime::di::IInitializable {
public:
    using Inject = runtime::di::Inject<runtime::di::WeakRef<IPlayLocationController>,
                                       std::shared_ptr<StandInPlayLocationController>>;
    ControllerPublisher(runtime::di::WeakRef<IPlayLocationController> holder,
                        std::shared_ptr<StandInPlayLocationController> controller)
        : _holder(std::move(holder))
        , _controller(std::move(controller)) {}
    void Initialize() override { _holder.Set(_controller); }

private:
    runtime::di::WeakRef<IPlayLocationController> _holder;
    std::shared_ptr<StandInPlayLocationController> _controller;
};
} // namespace

void StandInLocationModuleInstaller::Bind(runtime::di::Container& container) {
    // One instance serves both the class and the interface, so the publisher shares the controller
    // that others resolve.
    container.Bind<StandInPlayLocationController, IPlayLocationController>().AsSingle();
    container.Bind<ControllerPublisher>().AsSingle();
}

void StandInLocationEcsRegistrator::RegisterEcsSystems(runtime::di::Container& container,
                                                       app::IEcsSystems& systems) {
    // The feature ids must match those passed to Start on entry, or these systems would not run
    // with the location.
    systems.Register(FeatureIds::LocationLogic, {container.Resolve<LocationTimerSystem>()});
    systems.Register(FeatureIds::LocationGlobal,
                     {container.Resolve<GlobalCleanupSystem>(), container.Resolve<GlobalTickSystem>(),
                      container.Resolve<GlobalTimerSystem>()});
}

} // namespace game
