// The location's play controller: what the play-location state calls to enter the location (after
// loading and after every mission), to leave it (before a mission or an unload), and on pauses.
//
// Entering closes a mission left running, offers the daily bonus, starts the tutorial and the
// location's features, makes its visual entities, shows the location screen, grants progress gifts,
// runs the pending enter action and offers the rate prompt. Each stay has its own token: an exit
// started while the entry still waits ends the entry at its next step, and ends a waiting rate prompt.
#pragma once

#include "game/location/api/play_location_controller.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <memory>

namespace app {
class ISerializationService;
}
namespace ui {
class IScreenManager;
}

namespace game {

class GameContext;
class IActiveMissionController;
class IDailyBonusController;
class IEcsRunner;
class IFinanceProcessor;
class ILocationAnimationController;
class ILocationsService;
class IProgressRewardController;
class IRateUsController;
class ISceneView;
class ISoundService;
class ITutorialController;
class IUpgradesController;
class IVisualEcsBinder;
class ILocationCameraController;
class LockScreenView;
class VisualContext;
struct ClientConfig;

class PlayLocationController final : public IPlayLocationController, public runtime::di::IDisposable {
public:
    /// What the controller works with; every reference must outlive it. The camera and the scene view
    /// may be missing (a scene without them).
    struct Services {
        GameContext& Game;
        VisualContext& Visual;
        app::ISerializationService& Serialization;
        ISoundService& Sound;
        IActiveMissionController& Missions;
        IDailyBonusController& DailyBonus;
        IProgressRewardController& ProgressRewards;
        ITutorialController& Tutorial;
        LockScreenView& LockScreen;
        IEcsRunner& Runner;
        IVisualEcsBinder& Binder;
        ILocationAnimationController& Animation;
        ui::IScreenManager& Screens;
        IUpgradesController& Upgrades;
        IRateUsController& RateUs;
        IFinanceProcessor& Finance;
        ILocationsService& Locations;
        const ClientConfig& Config;
        /// The location's task scope; each stay is a child of it.
        runtime::TaskScope& Tasks;
        ILocationCameraController* Camera = nullptr;
        /// The shop's stations: shown (without customers or input) while the hub is on.
        ISceneView* SceneView = nullptr;
    };

    explicit PlayLocationController(Services services);
    ~PlayLocationController() override;

    /// From the end of the entry to the exit; false already once a switch has named another location.
    bool IsStarted() const override;
    /// Raised on every change of `IsStarted` made by the entry and the exit.
    runtime::Event<> StartedChanged;

    bool IsClueSystemOn() const override;
    runtime::Task<> OnEnterLocationAsync() override;
    /// Nothing while a payment or grant runs; otherwise pauses or resumes the features once the tutorial
    /// is passed, and saves whenever saving is allowed (on pause and on resume alike).
    void OnApplicationPause(bool paused) override;
    runtime::Task<> OnExitLocationAsync() override;
    /// Does nothing.
    void Cheat_SetMissionIndex(int missionIndex);
    /// Ends the current stay.
    void Dispose() override;

    /// The pending enter action; an `ArgumentOutOfRangeException` for a value outside the known ones.
    void RunEnterLocationAction();

private:
    void SetStarted(bool started);

    Services _s;
    bool _isStarted = false;
    std::string _startedIn; ///< the location entered
    bool _globalStarted = false;
    std::unique_ptr<runtime::TaskScope> _stay;
};

} // namespace game
