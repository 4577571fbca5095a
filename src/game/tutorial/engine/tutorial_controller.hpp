// The tutorial engine of one location: loads the document, builds its steps and runs them. A started
// step waits for its trigger, then queues for the one action lock (first come, first served) and runs
// its chain; at most one chain runs at a time. `CTutorialActive` is on the game context while any step
// whose trigger fired is queued or running, and the back key may close the top screen only while it is
// off.
//
// Disposal (with the location container) removes the back-key rule and cancels every wait and every
// running chain with what it started; a chain cut short does not pass its step. `CompleteAllTutorialAsync`
// stops every step that has not started its chain; a running chain finishes.
#pragma once

#include "game/tutorial/api/tutorial_controller.hpp"
#include "game/tutorial/engine/tutorial_step_instance.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/async_lock.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <memory>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace engine {
class World;
}
namespace runtime {
class FrameScheduler;
}
namespace ui {
class IScreenManager;
}

namespace game {

class GameContext;
class ITutorialProgressController;
class LockScreenView;
class TutorialActionFactory;
class TutorialAfterStepQueue;
class TutorialConfig;
class TutorialStepsBuilder;

class TutorialController final : public ITutorialController, public runtime::di::IDisposable {
public:
    struct Services {
        app::IAssetProvider& assets;
        GameContext& game;
        TutorialActionFactory& actions;
        ITutorialProgressController& progress;
        TutorialStepsBuilder& builder;
        std::vector<std::shared_ptr<ITutorialView>> views;
        ui::IScreenManager& screens;
        LockScreenView& lockScreen;
        runtime::FrameScheduler& frames;
        TutorialAfterStepQueue& afterStep;
        engine::World* world = nullptr; ///< where targets are looked for under the interface root
    };

    /// Installs the back-key rule on the screen manager.
    explicit TutorialController(Services services);
    ~TutorialController() override;

    /// Loads "MainTutorialDocument" and builds the steps; a failure to load or build is passed on.
    runtime::Task<> InitializeAsync();
    /// Builds the steps from a document already read (tests and tools).
    void Initialize(std::shared_ptr<TutorialConfig> config);

    bool HasActiveStep() const override;
    bool IsTutorialPassed() const override;
    bool IsScreenLocked() const override;
    runtime::Task<> WaitForActiveStepFinishedAsync(runtime::CancellationToken ct = {}) override;
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialObjectAsync(TutorialViewName viewName,
                           std::optional<app::DbEntityId> id = std::nullopt) override;

protected:
    runtime::Task<engine::Ref<engine::SceneObject>> FindTutorialObjectAsync(TutorialViewName viewName,
                                                                            std::optional<app::DbEntityId> id,
                                                                            std::type_index asked) override;

public:
    void TryStartTutorial(StepFilter filter = {}) override;
    runtime::Task<> CompleteAllTutorialAsync() override;
    void Dispose() override;

    const std::vector<std::shared_ptr<TutorialStepInstance>>& Steps() const { return _tutorialSteps; }
    const std::shared_ptr<TutorialConfig>& Config() const { return _tutorialConfig; }

private:
    runtime::Task<> ExecuteStepAsync(std::shared_ptr<TutorialStepInstance> step,
                                     runtime::CancellationToken ct);
    void EnterActive();
    void LeaveActive();
    void RunAfterStep();

    Services _services;
    engine::Ref<LockScreenView> _lockScreen;
    std::shared_ptr<TutorialConfig> _tutorialConfig;
    std::vector<std::shared_ptr<TutorialStepInstance>> _tutorialSteps;
    std::shared_ptr<runtime::AsyncLock> _actionsExecuteLock;
    runtime::CancellationTokenSource _tutorialCancellation;
    int _activeSteps = 0;
    bool _disposed = false;
    /// Owns the runs of the steps and everything they start; ends first, while the rest is alive.
    runtime::TaskScope _lifetime;
};

} // namespace game
