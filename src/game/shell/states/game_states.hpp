// The eight game states. The start-up chain is entry -> initialize -> load location -> play location;
// a mission is play location -> enter mission -> play mission -> exit mission -> play location; a switch
// of location is play location -> unload location -> load location -> play location.
//
// Each state reaches its services through the application container when it runs (the container
// outlives every state). The loader's bar runs 0 -> 0.3 (configuration database) -> 0.3 (quality
// level) -> 0.35 while initializing, which also records the profile's start time when none is stored,
// and 0.5 -> 0.65 -> 0.75 -> 0.85 -> 1 while loading a location; the saved profile is read only after
// both the location scene and the user-interface scene are loaded, the location's container is built
// (its runner filled by the registrators and ticked with the frame), and 5 frames more have passed.
// Unloading empties every entity context before the location's container goes.
#pragma once

#include "game/mission/api/mission_runtime_model.hpp"
#include "game/shell/states/game_state.hpp"

#include <memory>
#include <string>
#include <vector>

namespace runtime::di {
class Container;
}

namespace game {

/// The enter-mission state's payload.
struct EnterMissionArgs {
    std::vector<std::string> UseBoosters; ///< the boosters chosen before the mission
};

/// What every state shares: the application container and the machine.
class GameStateBase {
public:
    using Inject = runtime::di::Inject<runtime::di::Container&>;
    explicit GameStateBase(runtime::di::Container& app)
        : _app(app) {}

protected:
    runtime::di::Container& App() const { return _app; }
    GameStateMachine& Machine() const;

private:
    runtime::di::Container& _app;
};

class EntryPointGameState final : public IGameState, private GameStateBase {
public:
    using GameStateBase::GameStateBase;
    using GameStateBase::Inject;
    runtime::Task<> OnEnterAsync() override;
    /// Loads the empty scene, waits a frame and loads the start-up scene again; the start-up never
    /// calls it.
    runtime::Task<> ReloadScenesAsync();
    runtime::Task<> OnExitAsync() override { return runtime::Task<>::CompletedTask(); }
};

class InitializeGameState final : public IGameState, private GameStateBase {
public:
    using GameStateBase::GameStateBase;
    using GameStateBase::Inject;
    runtime::Task<> OnEnterAsync() override;
    runtime::Task<> OnExitAsync() override { return runtime::Task<>::CompletedTask(); }
};

class LoadLocationGameState final : public IGameState, private GameStateBase {
public:
    using GameStateBase::GameStateBase;
    using GameStateBase::Inject;
    runtime::Task<> OnEnterAsync() override;
    runtime::Task<> OnExitAsync() override { return runtime::Task<>::CompletedTask(); }
};

class PlayLocationGameState final : public IPausableGameState, private GameStateBase {
public:
    using GameStateBase::GameStateBase;
    using GameStateBase::Inject;
    runtime::Task<> OnEnterAsync() override;
    runtime::Task<> OnExitAsync() override;
    void OnApplicationPause(bool paused) override;
};

class EnterMissionGameState final : public IGameState,
                                    private GameStateBase,
                                    public app::IPayloadedState<EnterMissionArgs> {
public:
    using Args = EnterMissionArgs;
    using GameStateBase::GameStateBase;
    using GameStateBase::Inject;
    /// An `InvalidOperationException`: the state needs its payload.
    runtime::Task<> OnEnterAsync() override;
    runtime::Task<> OnEnterAsync(EnterMissionArgs args) override;
    runtime::Task<> OnExitAsync() override { return runtime::Task<>::CompletedTask(); }
};

class PlayMissionGameState final : public IPausableGameState,
                                   private GameStateBase,
                                   public app::IPayloadedState<std::shared_ptr<MissionRuntimeModel>> {
public:
    using GameStateBase::GameStateBase;
    using GameStateBase::Inject;
    /// An `InvalidOperationException`: the state needs its payload.
    runtime::Task<> OnEnterAsync() override;
    runtime::Task<> OnEnterAsync(std::shared_ptr<MissionRuntimeModel> model) override;
    runtime::Task<> OnExitAsync() override;
    /// Ignored while the mission is being entered.
    void OnApplicationPause(bool paused) override;
    bool PauseDisabled() const { return _pauseDisabled; }

private:
    bool _pauseDisabled = false;
};

class ExitMissionGameState final : public IGameState, private GameStateBase {
public:
    using GameStateBase::GameStateBase;
    using GameStateBase::Inject;
    runtime::Task<> OnEnterAsync() override;
    runtime::Task<> OnExitAsync() override { return runtime::Task<>::CompletedTask(); }
};

class UnloadLocationGameState final : public IGameState, private GameStateBase {
public:
    using GameStateBase::GameStateBase;
    using GameStateBase::Inject;
    runtime::Task<> OnEnterAsync() override;
    runtime::Task<> OnExitAsync() override { return runtime::Task<>::CompletedTask(); }
};

/// Lists the eight states in the factory, in the catalogue's order.
void AddGameStates(ContainerStateFactory& factory);

} // namespace game
