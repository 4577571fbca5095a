// The mission's lifecycle: entering (database, tutorial, bookkeeping, scene, entities, features,
// heads-up display and goals briefing, then the counters open), the four endings the end decision asks
// for, and leaving. A mission finishes once: the first complete or fail sets `CMissionFinished` and a
// latch, later ones do nothing, and a continuation offer still waiting is dropped. Every task the
// controller starts belongs to the mission and is cancelled when the mission is left.
//
// The scene's mission area, the windows and the location's bookkeeping are looked up when a mission is
// entered, so the location can be built before they exist.
#pragma once

#include "game/mission/api/mission_enums.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/di/lifecycle.hpp"

#include <memory>
#include <string>

namespace ecs {
class Group;
}
namespace engine {
class World;
}
namespace runtime {
class FrameScheduler;
class TaskScope;
namespace di {
class Container;
}
} // namespace runtime

namespace game {

class IEcsContexts;
class IEcsRunner;
class IEndLevelAnimationController;
class IFinanceProcessor;
class IGameData;
class IMissionData;
class IMissionEcsFactory;
class IPurchaseTracker;
class ISceneView;
class ISoundService;
class IStationGroupController;
class ITutorialController;
class IVisualEcsBinder;
class IMissionScreens;
class IMissionContinuationScreens;
class IActiveMissionController;
struct StationInputData;

class PlayMissionController final : public IPlayMissionController, public runtime::di::IDisposable {
public:
    struct Services {
        IEcsContexts& Contexts;
        IMissionData& MissionData;
        IGameData& GameData;
        IStationGroupController& Groups;
        IMissionEcsFactory& Factory;
        IEcsRunner& Runner;
        IVisualEcsBinder& Binder;
        ISoundService& Sound;
        ITutorialController& Tutorial;
        IPurchaseTracker& Purchases;
        IFinanceProcessor& Finance;
        IEndLevelAnimationController& EndAnimation;
        engine::World& World;
        runtime::FrameScheduler& Frames;
        /// Starts the change to the exit-mission state (not awaited).
        std::function<void()> ExitMission;
    };
    /// What the controller finds when a mission is entered. `Camera` may stay empty.
    struct SceneServices {
        ISceneView* SceneView = nullptr;
        IMissionScreens* Screens = nullptr;
        IMissionContinuationScreens* Continuations = nullptr;
        IActiveMissionController* Bookkeeping = nullptr;
        std::function<runtime::Task<>()> FrameMissionCamera;
    };
    using SceneLookup = std::function<SceneServices()>;

    PlayMissionController(Services services, SceneLookup lookup);
    ~PlayMissionController() override;

    bool IsStarted() const override { return _isStarted; }
    runtime::Event<>& StartedChanged() override { return _startedChanged; }
    runtime::Task<> OnEnterMissionAsync(std::shared_ptr<MissionRuntimeModel> model) override;
    runtime::Task<> OnExitMissionAsync() override;
    void OnApplicationPause(bool paused) override;
    runtime::Task<> FailMissionAsync() override;
    runtime::Task<> CompleteMissionAsync() override;
    runtime::Task<> PaidMissionContinuationAsync() override;
    runtime::Task<> VideoMissionContinuationAsync() override;
    void Dispose() override;

    /// A tap or swipe on a station's picture becomes an input event for the next logic run.
    void OnStationClick(const std::string& stationId, const StationInputData& data);
    void OnStationSwipe(const std::string& stationId, const StationInputData& data);

    /// Whether finishing has begun in this mission.

private:
    runtime::Task<> EnterAsync(std::shared_ptr<MissionRuntimeModel> model);
    runtime::Task<> FinishMissionAsync(EndLevelResult result);
    runtime::Task<> PaidContinuationAsync();
    runtime::Task<> VideoContinuationAsync();
    runtime::Task<> CreateVisualEntitiesAsync();
    void CreateLogicEntities();
    void CreateActions();
    void SetStarted(bool value);
    void Pause(bool paused);
    void ResetProduction();
    ecs::Entity* FindStation(const std::string& stationId) const;
    runtime::TaskScope& Scope();

    Services _s;
    SceneLookup _lookup;
    SceneServices _scene;
    ecs::Group& _stations;
    bool _isStarted = false;
    bool _finishing = false;
    runtime::Event<> _startedChanged;
    std::unique_ptr<runtime::TaskScope> _mission;
};

/// Binds the controller (as `IPlayMissionController`), reading the scene's services from `container`
/// when a mission is entered.
void BindPlayMissionController(runtime::di::Container& container);

} // namespace game
