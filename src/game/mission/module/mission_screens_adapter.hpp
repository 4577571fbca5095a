// The mission windows as the mission's lifecycle uses them, over the screen manager and the heads-up
// display's mediator; and the give-up of the pause window, which fails the mission through its
// controller.
#pragma once

#include "game/mission_view/api/mission_flow_screens.hpp"
#include "game/mission_view/screens/mission_screen_services.hpp"

namespace runtime::di {
class Container;
}
namespace ui {
class IScreenManager;
}

namespace game {

class IPlayMissionController;

class MissionScreensAdapter final : public IMissionScreens {
public:
    /// The heads-up display's mediator is looked up in `container` when an effect is asked for.
    MissionScreensAdapter(ui::IScreenManager& screens, runtime::di::Container& container);

    runtime::Task<> ShowHudAsync() override;
    bool IsHudOnTop() const override;
    runtime::Task<> HideHudAsync() override;
    runtime::Task<> ShowGoalsAndWaitAsync() override;
    runtime::Task<> ShowWinAndWaitAsync(std::shared_ptr<EndMissionInfo> info) override;
    runtime::Task<> ShowLoseAndWaitAsync() override;
    bool IsPauseShown() const override;
    void ShowPause() override;
    runtime::Task<> HideDownToHudAsync() override;
    void EnableMissionCompletionVfx() override;
    void DisableMissionCompletionVfx() override;
    void StopBoosterVfx() override;

private:
    ui::IScreenManager& _screens;
    runtime::di::Container& _container;
};

class MissionFailAdapter final : public IMissionFailController {
public:
    explicit MissionFailAdapter(IPlayMissionController& controller)
        : _controller(controller) {}
    runtime::Task<> FailMissionAsync() override;

private:
    IPlayMissionController& _controller;
};

} // namespace game
