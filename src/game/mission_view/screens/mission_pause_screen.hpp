// The pause window of a running mission: it stops game time while it is up (the systems keep
// running, only time-driven simulation halts), switches the sound effects and the music on or off,
// and gives up the mission. Giving up closes the window, lets the mission run on for half a second
// and then fails it, unless the mission finished meanwhile; a mission finishes only once. The back
// key and the close button resume the mission.
#pragma once

#include "engine/scene/object.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"
#include "ui/screens/ui_screen.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Button;
class Localization;
class World;
} // namespace engine
namespace runtime {
class TaskScope;
}
namespace ui {
class UIToggleButton;
}

namespace game {

class GameContext;
class IContextClueController;
class IMissionFailController;
class ISoundService;
class MissionContext;

class MissionPauseView final : public ui::UIPopupView {
public:
    engine::Ref<engine::Button> _btStop;
    engine::Ref<ui::UIToggleButton> _btSound;
    engine::Ref<ui::UIToggleButton> _btMusic;

    std::function<void()> StopClick;
    std::function<void()> SoundToggleStateChanged;
    std::function<void()> MusicToggleStateChanged;

    void SetSoundToggle(bool on);
    void SetMusicToggle(bool on);
    bool SoundToggle() const;
    bool MusicToggle() const;

protected:
    void Awake() override;

private:
    runtime::Connection _stop;
};

class MissionPauseMediator final : public ui::IUPopupMediator {
public:
    static constexpr std::string_view PauseTitleTerm = "Window/BriefingBeforeMission/Title";
    /// Real seconds the mission runs on after giving up, before it fails.
    static constexpr double StopDelay = 0.5;

    /// `clues` may be null (no hint hand to hide).
    MissionPauseMediator(MissionPauseView& view, IMissionFailController& missions, ISoundService& sound,
                         GameContext& game, MissionContext& mission, IContextClueController* clues,
                         const engine::Localization& texts, ui::IScreenManager& screens);
    ~MissionPauseMediator() override;

    runtime::Task<> ShowAsync(std::function<void()> goBack) override;
    runtime::Task<> HideAsync() override;

private:
    static runtime::Task<> StopAsync(MissionPauseMediator* self, std::function<void()> goBack);
    void ToggleSound();
    void ToggleMusic();

    engine::Ref<MissionPauseView> _view;
    IMissionFailController& _missions;
    ISoundService& _sound;
    GameContext& _game;
    MissionContext& _mission;
    IContextClueController* _clues;
    const engine::Localization& _texts;
    ui::IScreenManager& _screens;
    std::function<void()> _goBack;
    /// Outlives the window's showings: giving up goes on after the window has closed.
    std::unique_ptr<runtime::TaskScope> _stops;
};

class MissionPauseScreen final : public ui::UIPopupScreen<MissionPauseMediator> {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<MissionPauseMediator>, engine::World&>;
    MissionPauseScreen(std::shared_ptr<MissionPauseMediator> mediator, engine::World& world);

protected:
    /// Stops game time, then shows.
    runtime::Task<> ShowAsync() override;
    /// Lets game time run again, then hides.
    runtime::Task<> HideAsync() override;

private:
    engine::World& _world;
};

} // namespace game
