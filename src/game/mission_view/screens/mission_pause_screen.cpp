/*
 * Runs the pause window: the screen stops game time and shows the popup, the mediator fills in the
 * title and the toggles and connects the buttons, and the view passes taps on. Both ways out share
 * one goBack function, which the first tap uses up. Giving up carries on in StopAsync after the
 * window has been told to close.
 */
#include "game/mission_view/screens/mission_pause_screen.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/button.hpp"
#include "game/location/api/location_components.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission_view/screens/click_action.hpp"
#include "game/mission_view/screens/mission_screen_services.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/sound_service.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "ui/controls/ui_toggle_button.hpp"

#include <utility>

namespace game {

void MissionPauseView::Awake() {
    UIPopupView::Awake();
    _stop = BindClick(_btStop.Get(), StopClick);
    // The handler is read at the tap, so ShowAsync and HideAsync can set and clear it after Awake.
    if (auto* sound = _btSound.Get())
        sound->Click = [this] { RunAction(SoundToggleStateChanged); };
    if (auto* music = _btMusic.Get())
        music->Click = [this] { RunAction(MusicToggleStateChanged); };
}

void MissionPauseView::SetSoundToggle(bool on) {
    if (auto* sound = _btSound.Get())
        sound->SetToggleState(on);
}

void MissionPauseView::SetMusicToggle(bool on) {
    if (auto* music = _btMusic.Get())
        music->SetToggleState(on);
}

bool MissionPauseView::SoundToggle() const {
    return _btSound && _btSound->IsOn;
}

bool MissionPauseView::MusicToggle() const {
    return _btMusic && _btMusic->IsOn;
}

MissionPauseMediator::MissionPauseMediator(MissionPauseView& view, IMissionFailController& missions,
                                           ISoundService& sound, GameContext& game, MissionContext& mission,
                                           IContextClueController* clues, const engine::Localization& texts,
                                           ui::IScreenManager& screens)
    : _view(view)
    , _missions(missions)
    , _sound(sound)
    , _game(game)
    , _mission(mission)
    , _clues(clues)
    , _texts(texts)
    , _screens(screens)
    , _stops(std::make_unique<runtime::TaskScope>()) {}

// StopAsync works through a plain pointer to this object, so a wait still running is cancelled
// before the members go.
MissionPauseMediator::~MissionPauseMediator() {
    _stops->Cancel();
}

runtime::Task<> MissionPauseMediator::ShowAsync(std::function<void()> goBack) {
    MissionPauseView& view = *_view;
    // The stored index counts from zero: index 4 is shown as mission 5.
    view.SetTitleText(_texts.Get(PauseTitleTerm, _game.Get<CCurrentMissionIndex>(0) + 1));
    // One way out per showing: the window may be tapped while it still comes in, and it goes only
    // once it is in, so its buttons answer more than once until then.
    _goBack = goBack;
    view.StopClick = [this] {
        // Moving the function to a local empties _goBack, so a second tap on either button finds
        // nothing to run, and HideAsync may clear the member while the local is still in use.
        if (auto goBack = std::exchange(_goBack, nullptr))
            (void)_stops->Start(&MissionPauseMediator::StopAsync, this, goBack);
    };
    view.SetCloseClick([this] {
        if (auto goBack = std::exchange(_goBack, nullptr))
            goBack();
    });
    view.SoundToggleStateChanged = [this] { ToggleSound(); };
    view.MusicToggleStateChanged = [this] { ToggleMusic(); };
    view.SetSoundToggle(_sound.SoundVolume() > 0);
    view.SetMusicToggle(_sound.MusicVolume() > 0);
    return view.ShowAsync(ui::UIShowFlags::BringToFront);
}

runtime::Task<> MissionPauseMediator::HideAsync() {
    MissionPauseView& view = *_view;
    view.StopClick = nullptr;
    view.SetCloseClick({});
    view.SoundToggleStateChanged = nullptr;
    view.MusicToggleStateChanged = nullptr;
    _goBack = nullptr;
    return view.HideAsync(ui::UIHideFlags::None);
}

void MissionPauseMediator::ToggleSound() {
    // A volume above 0 goes to 0, and 0 goes to full: from 0.4, two taps ask for 0 and then 1, not
    // 0.4 again.
    _sound.SetSoundVolume(_sound.SoundVolume() == 0 ? 1.0f : 0.0f);
    if (_view)
        _view->SetSoundToggle(_sound.SoundVolume() > 0);
}

void MissionPauseMediator::ToggleMusic() {
    _sound.SetMusicVolume(_sound.MusicVolume() == 0 ? 1.0f : 0.0f);
    if (_view)
        _view->SetMusicToggle(_sound.MusicVolume() > 0);
}

runtime::Task<> MissionPauseMediator::StopAsync(MissionPauseMediator* self, std::function<void()> goBack) {
    if (goBack)
        goBack();
    // Real time passes whatever the time scale is, and the screen changes that scale when the
    // window hides.
    co_await self->_screens.Frames().DelayRealtime(StopDelay);
    // The mission may have ended by itself meanwhile; it must not end a second time.
    if (self->_mission.Has<CMissionFinished>())
        co_return;
    // Nothing suspends between the check and this line, and the flag is up before the failure
    // starts, so code testing it meanwhile sees a finished mission.
    self->_mission.SetFlag<CMissionFinished>(true);
    if (self->_clues)
        self->_clues->HideClue();
    try {
        co_await self->_missions.FailMissionAsync();
    } catch (const std::exception&) {
        runtime::Log::Failure("[Mission] Giving up the mission failed: ");
    }
}

MissionPauseScreen::MissionPauseScreen(std::shared_ptr<MissionPauseMediator> mediator, engine::World& world)
    : UIPopupScreen(std::move(mediator))
    , _world(world) {}

runtime::Task<> MissionPauseScreen::ShowAsync() {
    // A plain function, not a coroutine: the scale changes at the call itself, before the returned
    // task is awaited.
    _world.GetTime().timeScale = 0;
    return UIPopupScreen::ShowAsync();
}

runtime::Task<> MissionPauseScreen::HideAsync() {
    // Sets 1 whatever the scale was before the pause.
    _world.GetTime().timeScale = 1;
    return UIPopupScreen::HideAsync();
}

} // namespace game
