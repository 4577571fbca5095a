// The tutorial gate while the tutorial's engine is still to come: no document is loaded, so no step
// ever runs. `HasActiveStep` is false, waits for the running step complete in the same call, no target
// is found, and starting the tutorial starts no step but switches saving on (`CEcsSerialization`), as
// the tutorial does once its first steps are behind the player. What the gate does answer for real: the
// passed flag (from the progress), whether the input overlay is locked, and the back key, which may close the
// top screen exactly while the game context has no `CTutorialActive`. One per location container.
#pragma once

#include "engine/scene/object.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/di/inject.hpp"

namespace ui {
class IScreenManager;
}

namespace game {

class GameContext;
class ITutorialProgressController;
class LockScreenView;

class StandInTutorialController final : public ITutorialController, public runtime::di::IDisposable {
public:
    using Inject =
        runtime::di::Inject<ITutorialProgressController&, GameContext&, ui::IScreenManager&, LockScreenView&>;
    /// Installs the back-key rule on the screen manager.
    StandInTutorialController(ITutorialProgressController& progress, GameContext& game,
                              ui::IScreenManager& screens, LockScreenView& lockScreen);

    bool HasActiveStep() const override { return false; }
    bool IsTutorialPassed() const override;
    bool IsScreenLocked() const override;
    runtime::Task<> WaitForActiveStepFinishedAsync(runtime::CancellationToken ct = {}) override;
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialObjectAsync(TutorialViewName viewName,
                           std::optional<app::DbEntityId> id = std::nullopt) override;
    void TryStartTutorial(StepFilter filter = {}) override;
    runtime::Task<> CompleteAllTutorialAsync() override;
    /// Removes the back-key rule (the screen manager then has none).
    void Dispose() override;

private:
    ITutorialProgressController& _progress;
    GameContext& _game;
    ui::IScreenManager& _screens;
    engine::Ref<LockScreenView> _lockScreen;
};

} // namespace game
