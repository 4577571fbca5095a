#include "game/location/play/play_location_controller.hpp"

#include "app/persistence/serialization_service.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/location/api/active_mission_controller.hpp"
#include "game/location/api/daily_bonus_controller.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/location_windows.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/progress_reward_controller.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "game/location/play/rate_us_controller.hpp"
#include "game/location/systems/location_animation.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/location_camera.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/api/visual_ecs_binder.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>

namespace game {

namespace {

/// Runs the rate prompt; its end, whichever, is of no interest to the stay.
runtime::Task<> OfferRating(IRateUsController& rateUs, runtime::CancellationToken ct) {
    try {
        co_await rateUs.TryShowRateUsAsync(std::move(ct));
    } catch (...) {
    }
}

/// Starts a screen's show without waiting for it; a failed show is logged.
runtime::Task<> ShowLater(runtime::Task<> show) {
    try {
        co_await std::move(show);
    } catch (const std::exception&) {
        runtime::Log::Failure("");
    }
}

} // namespace

PlayLocationController::PlayLocationController(Services services)
    : _s(services) {}

PlayLocationController::~PlayLocationController() = default;

bool PlayLocationController::IsClueSystemOn() const {
    const auto& ids = _s.Config.ClueLocations;
    const auto& current = _s.Locations.LocationId();
    return std::any_of(ids.begin(), ids.end(), [&](const app::DbEntityId& id) { return id.Equals(current); });
}

bool PlayLocationController::IsStarted() const {
    // A switch names the next location before this one's exit comes: what waits for a location's
    // start must not take the one being left for it.
    return _isStarted && _s.Locations.LocationId() == _startedIn;
}

void PlayLocationController::SetStarted(bool started) {
    _isStarted = started;
    _startedIn = started ? _s.Locations.LocationId() : std::string();
    StartedChanged.Raise();
}

runtime::Task<> PlayLocationController::OnEnterLocationAsync() {
    _stay = std::make_unique<runtime::TaskScope>(_s.Tasks.Token());
    const runtime::CancellationToken stay = _stay->Token();
    // The state machine does not queue: an exit may come while the entry waits, and ends it here.
    auto left = [stay] { return stay.IsCancellationRequested(); };

    _s.Sound.PlayMusic(Music::Location);
    _s.Serialization.EnableTag(app::SerializationTag::DisableByGameLoading(), app::Operation::Write, true);
    co_await _s.Missions.FailActiveMissionAsync();
    if (left())
        co_return;
    if (_s.Camera)
        _s.Camera->SetupCameraForLocation(false);
    co_await _s.DailyBonus.TryShowDailyBonusAsync();
    if (left())
        co_return;

    if (!_s.Tutorial.IsTutorialPassed())
        _s.Game.Remove<CEnterLocationAction>();
    if (_s.Game.Has<CEnterLocationAction>()) {
        _s.Tutorial.TryStartTutorial(ITutorialController::AutoRestartOnly());
    } else {
        _s.Tutorial.TryStartTutorial();
        if (_s.Tutorial.IsTutorialPassed())
            _s.LockScreen.UnlockAll();
    }

    _s.Runner.IsPaused(false);
    if (!_globalStarted) {
        _globalStarted = true;
        _s.Runner.Start(FeatureIds::LocationGlobal);
    }
    _s.Runner.Start(FeatureIds::LocationLogic);
    _s.Runner.Start(FeatureIds::LocationVisual);
    if (_s.SceneView) {
        // The shop stands behind the hub at its bought looks; a mission brings its customers and its
        // taps to the same stations.
        _s.SceneView->SetActive(true);
        _s.Binder.ConvertAll(*_s.SceneView, ScopeBindType::Location);
    }
    _s.Animation.SetAnimationState(true);

    co_await ui::ScreenManagerExtensions::ShowAsync<ILocationScreen>(_s.Screens);
    if (left())
        co_return;
    co_await _s.ProgressRewards.ProcessRewardsAsync();
    if (left())
        co_return;

    SetStarted(true);
    RunEnterLocationAction();
    (void)_stay->Start(&OfferRating, std::ref(_s.RateUs), stay);
}

void PlayLocationController::RunEnterLocationAction() {
    const AutoAction action = _s.Game.Get<CEnterLocationAction>(AutoAction::None);
    _s.LockScreen.UnlockAll();
    const TutorialViewType views = _s.Game.Get<CAvailableShowViews>(TutorialViewType::None);
    // A player quicker than the way in may have opened a window already (this one, the bank, the
    // settings): the hub then opens nothing of its own over it.
    const bool bareHub = ui::ScreenManagerExtensions::IsOnTop<ILocationScreen>(_s.Screens);
    switch (action) {
    case AutoAction::None:
    case AutoAction::FirstLaunch:
        return;
    case AutoAction::AutostartMission:
        if (HasFlag(views, TutorialViewType::MissionBriefingWindow) && bareHub)
            (void)_s.Tasks.Start(
                &ShowLater, ui::ScreenManagerExtensions::ShowAsync<IBeforeMissionBriefingScreen>(_s.Screens));
        return;
    case AutoAction::OpenUpgrades:
    case AutoAction::ForceOpenUpgrades:
        if (!HasFlag(views, TutorialViewType::UpgradeShop) || !bareHub)
            return;
        if (action == AutoAction::ForceOpenUpgrades && _s.Upgrades.IsMaxLvl())
            return;
        (void)_s.Tasks.Start(&ShowLater,
                             ui::ScreenManagerExtensions::ShowAsync<IUpgradeScreen>(
                                 _s.Screens, std::make_shared<UpgradeScreenArgs>(UpgradeShopFilter::None)));
        return;
    }
    throw runtime::ArgumentOutOfRangeException("action", "Unknown enter location action " +
                                                             std::to_string(static_cast<int>(action)));
}

void PlayLocationController::OnApplicationPause(bool paused) {
    if (_s.Finance.IsPurchaseProcessing()) {
        runtime::Log::Info("FinanceProcessor.IsPurchaseProcessing");
        return;
    }
    // The runner follows the pause only once the tutorial is passed, so no step is frozen midway. The
    // save needs only the tutorial's own permission: a profile whose tutorial cannot run yet is still
    // kept when the window goes.
    if (_s.Tutorial.IsTutorialPassed())
        _s.Runner.IsPaused(paused);
    if (_s.Game.Has<CEcsSerialization>())
        _s.Serialization.Serialize();
}

runtime::Task<> PlayLocationController::OnExitLocationAsync() {
    _stay.reset();
    SetStarted(false);
    _s.Runner.IsPaused(true);
    _s.Runner.Stop(FeatureIds::LocationLogic);
    _s.Runner.Stop(FeatureIds::LocationVisual);
    _s.Visual.RemoveAll();
    _s.Serialization.Serialize();
    _s.Animation.SetAnimationState(false);
    return ui::ScreenManagerExtensions::HideAllScreensAsync<ILocationScreen>(_s.Screens);
}

void PlayLocationController::Cheat_SetMissionIndex(int) {}

void PlayLocationController::Dispose() {
    _stay.reset();
}

} // namespace game
