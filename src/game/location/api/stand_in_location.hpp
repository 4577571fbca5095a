// Stand-in for the location meta-game's dynamic module until it lands: it binds a location controller
// that lifts the loading block on the profile when the location is entered, starts the tutorial,
// unpauses the location's runner, starts "Location.Global" on the first entry and "Location.Logic" and
// "Location.Visual" on every entry (stopped again on leaving, when the profile is saved), saves on
// pause, and does nothing else; it fills the controller's holder for as long as the
// location's container lives. Its registrator puts the game context's countdowns into "Location.Logic"
// and the core's frame systems (cleanup, tick, wall-clock timers) into "Location.Global".
#pragma once

#include "app/modules/module_contracts.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "runtime/di/container.hpp"

namespace app {
class ISerializationService;
}

namespace game {

class GameContext;
class IFinanceProcessor;
class ILocationsService;
class ISoundService;
class ITutorialController;

class StandInPlayLocationController final : public IPlayLocationController, public runtime::di::IDisposable {
public:
    using Inject = runtime::di::Inject<app::ISerializationService&, IEcsRunner&,
                                       runtime::di::WeakRef<IPlayLocationController>, ITutorialController&,
                                       IFinanceProcessor&, GameContext&, ISoundService&>;
    StandInPlayLocationController(app::ISerializationService& serialization, IEcsRunner& runner,
                                  runtime::di::WeakRef<IPlayLocationController> holder,
                                  ITutorialController& tutorial, IFinanceProcessor& finance,
                                  GameContext& game, ISoundService& sound)
        : _serialization(serialization)
        , _runner(runner)
        , _holder(std::move(holder))
        , _tutorial(tutorial)
        , _finance(finance)
        , _game(game)
        , _sound(sound) {}

    /// Plays the shop's music, starts the tutorial, then the location's features.
    runtime::Task<> OnEnterLocationAsync() override;
    /// Stops the location's logic and visual features and saves the profile.
    runtime::Task<> OnExitLocationAsync() override;
    /// Pauses or resumes the features and saves when saving is allowed; nothing while a payment or grant
    /// runs.
    void OnApplicationPause(bool paused) override;
    /// No clues without the location's configuration.
    bool IsClueSystemOn() const override { return false; }
    /// Empties the holder.
    void Dispose() override;

    int Entries() const { return _entries; }

private:
    app::ISerializationService& _serialization;
    IEcsRunner& _runner;
    runtime::di::WeakRef<IPlayLocationController> _holder;
    ITutorialController& _tutorial;
    IFinanceProcessor& _finance;
    GameContext& _game;
    ISoundService& _sound;
    int _entries = 0;
};

/// The locations service's start: the one location becomes the profile's location part (added, and the
/// file written, when it is new) and the part that is read and written from now on.
class StandInLocationsInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<ILocationsService&, app::ISerializationService&>;
    StandInLocationsInitializer(ILocationsService& locations, app::ISerializationService& serialization)
        : _locations(locations)
        , _serialization(serialization) {}
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override { return runtime::Task<>::CompletedTask(); }

private:
    ILocationsService& _locations;
    app::ISerializationService& _serialization;
};

class StandInLocationModuleInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

class StandInLocationEcsRegistrator final : public app::IEcsModuleRegistrator {
public:
    void RegisterEcsSystems(runtime::di::Container& container, app::IEcsSystems& systems) override;
};

} // namespace game
