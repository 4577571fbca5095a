/*
 * Runs the tutorial steps of a location. Initialize turns the document into steps, and
 * TryStartTutorial launches one ExecuteStepAsync for each eligible step, which waits for its
 * trigger, queues for the action lock, runs its actions and records the pass.
 * _tutorialCancellation ends the waits for a trigger or the lock, while _lifetime also reaches
 * running chains. An empty _actionsExecuteLock means the tutorial was completed or disposed, and
 * no further chain starts.
 */
#include "game/tutorial/engine/tutorial_controller.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/scene/world.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/tutorial/actions/progress/progress_actions.hpp"
#include "game/tutorial/actions/screen/screen_actions.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"
#include "game/tutorial/api/tutorial_initializer.hpp"
#include "game/tutorial/api/tutorial_progress.hpp"
#include "game/tutorial/engine/tutorial_after_step.hpp"
#include "game/tutorial/engine/tutorial_document.hpp"
#include "game/tutorial/engine/tutorial_factories.hpp"
#include "game/tutorial/engine/tutorial_steps_builder.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/layout/layout_controls.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace {

/// Clears the tutorial's own input lock: the closing chain's "lock off".
class ReleaseTutorialLock final : public ITutorialAction {
public:
    explicit ReleaseTutorialLock(LockScreenView& view)
        : _view(view) {}
    runtime::Task<> ExecuteAsync() override {
        // An empty reference is passed over, so the rest of the closing chain still runs without
        // the overlay.
        if (auto* view = _view.Get())
            view->Unlock(ITutorialController::LockHandle());
        return runtime::Task<>::CompletedTask();
    }

private:
    engine::Ref<LockScreenView> _view;
};

} // namespace

TutorialController::TutorialController(Services services)
    : _services(std::move(services))
    , _lockScreen(_services.lockScreen)
    , _actionsExecuteLock(std::make_shared<runtime::AsyncLock>()) {
    GameContext* game = &_services.game;
    _services.screens.SetCanGoBack([game] { return !game->Has<CTutorialActive>(); });
}

TutorialController::~TutorialController() {
    // Normally disposed by its container first; the screen manager may be gone by now.
    _disposed = true;
    _tutorialCancellation.Cancel();
    _lifetime.Cancel();
    // The steps' actions hold services of the location (the mission controller among them) that may
    // hold this controller in turn: letting go of them here breaks that ring.
    _tutorialSteps.clear();
    _tutorialConfig.reset();
    _actionsExecuteLock.reset();
}

runtime::Task<> TutorialController::InitializeAsync() {
    auto text = co_await _services.assets.LoadAsync<engine::TextAsset>(
        std::string(TutorialConfigKey), std::string(app::AssetCategory::Persistent));
    Initialize(ReadTutorialDocument(text->text, TutorialConfigKey));
}

void TutorialController::Initialize(std::shared_ptr<TutorialConfig> config) {
    _tutorialConfig = std::move(config);
    // All chapters go in before the single Build, so their steps end up in one list. The config is
    // kept because CompleteAllTutorialAsync walks its nodes later.
    for (const auto& chapter : _tutorialConfig->TutorialChapters())
        _services.builder.AddChapter(*chapter);
    _tutorialSteps = _services.builder.Build();
}

bool TutorialController::HasActiveStep() const {
    // Steps still waiting for their trigger do not count, as they hold no lock. Once the lock is
    // dropped the answer is false, even if a chain that kept its own reference is still finishing.
    return _actionsExecuteLock && _actionsExecuteLock->IsLocked();
}

bool TutorialController::IsTutorialPassed() const {
    return _services.progress.IsTutorialPassed();
}

bool TutorialController::IsScreenLocked() const {
    const LockScreenView* view = _lockScreen.Get();
    return view && view->IsLocked();
}

runtime::Task<> TutorialController::WaitForActiveStepFinishedAsync(runtime::CancellationToken ct) {
    runtime::FrameScheduler& frames = _services.frames;
    // Checks once per frame and returns at once when the lock is free. Cancellation ends the wait
    // with an exception.
    while (HasActiveStep()) {
        ct.ThrowIfCancellationRequested();
        co_await frames.NextFrame(ct);
    }
}

runtime::Task<engine::Ref<engine::SceneObject>>
TutorialController::GetTutorialObjectAsync(TutorialViewName viewName, std::optional<app::DbEntityId> id) {
    return FindTutorialObjectAsync(viewName, std::move(id), typeid(engine::SceneObject));
}

runtime::Task<engine::Ref<engine::SceneObject>>
TutorialController::FindTutorialObjectAsync(TutorialViewName viewName, std::optional<app::DbEntityId> id,
                                            std::type_index asked) {
    ITutorialView* found = nullptr;
    std::shared_ptr<ITutorialView> keep;
    // The views handed in by the container come first, then those under the interface roots; the
    // first match wins.
    for (const auto& view : _services.views)
        if (view && view->HasTutorialView(viewName)) {
            found = view.get();
            // Shares ownership so that the provider outlives the await below.
            keep = view;
            break;
        }
    if (!found && _services.world)
        for (auto* root : _services.world->FindObjectsOfType<ui::UIRootView>()) {
            // Only components under a UIRootView's owner are searched, so a target elsewhere in
            // the scene is not found here.
            for (auto* view : root->Owner().GetComponentsInChildren<ITutorialView>())
                if (view->HasTutorialView(viewName)) {
                    found = view;
                    break;
                }
            if (found)
                break;
        }
    const std::string name = ToString(viewName);
    if (!found) {
        runtime::Log::Error("[Tutorial] Cannot find view for: " + name);
        co_return engine::Ref<engine::SceneObject>();
    }
    engine::Ref<engine::SceneObject> object = co_await found->GetTutorialViewAsync(viewName, std::move(id));
    // Here a provider claimed the name but gave no object, hence a message different from the one
    // above. The caller gets the empty handle, not an exception.
    if (!object)
        runtime::Log::Error("[Tutorial] object <" + RegisteredName(asked) + "> not found: " + name);
    co_return object;
}

// Falls back to "?" without a current registry or for an unregistered type, so an error message
// can still be written.
std::string ITutorialController::RegisteredName(std::type_index type) {
    if (runtime::TypeRegistry::HasCurrent())
        if (const runtime::TypeInfo* info = runtime::TypeRegistry::Current().Find(type))
            return std::string(info->Name());
    return "?";
}

void ITutorialController::LogMissingComponent(std::type_index type, TutorialViewName viewName) {
    runtime::Log::Error("[Tutorial] component <" + RegisteredName(type) +
                        "> not found: " + ToString(viewName));
}

ITutorialController::StepFilter ITutorialController::AutoRestartOnly() {
    return [](const TutorialStepInstance& step) { return step.IsAutoRestart(); };
}

void TutorialController::TryStartTutorial(StepFilter filter) {
    if (_disposed)
        return;
    // Must precede the loop: never-completed steps are recorded in the temporary list, and
    // ExecuteStepAsync would skip their actions if the old entry were still there.
    _services.progress.ResetTemporarySteps();
    // A copy: a run that starts at once may change what the controller holds.
    const auto steps = _tutorialSteps;
    for (const auto& step : steps) {
        // An activated step is already waiting, queued or running; skipping it lets this method be
        // called repeatedly without doubling runs.
        if (step->IsActivated())
            continue;
        // Never-completed steps bypass this test, so they are started again even after a pass.
        if (!step->NeverCompleted() && _services.progress.IsStepPassed(step->Id()))
            continue;
        if (filter && !filter(*step))
            continue;
        (void)_lifetime.Start(&TutorialController::ExecuteStepAsync, this, step,
                              _tutorialCancellation.Token());
    }
}

// Counts steps between their trigger firing and their end. If a second step queues while the first
// runs, the count goes 1, 2, 1, 0: the flag is set once and cleared once, so the back key stays
// blocked across the handover.
void TutorialController::EnterActive() {
    if (_activeSteps++ == 0)
        _services.game.SetFlag<CTutorialActive>(true);
}

void TutorialController::LeaveActive() {
    if (--_activeSteps == 0)
        _services.game.SetFlag<CTutorialActive>(false);
}

void TutorialController::RunAfterStep() {
    // Take empties the queue first, so work added by a running item waits for a later call. Each
    // item has its own try, so one failure does not stop the others.
    for (auto& work : _services.afterStep.Take()) {
        try {
            work();
        } catch (const std::exception& e) {
            runtime::Log::Error(std::string("[Tutorial] after a step: ") + e.what());
        }
    }
}

runtime::Task<> TutorialController::ExecuteStepAsync(std::shared_ptr<TutorialStepInstance> step,
                                                     runtime::CancellationToken ct) {
    if (step->IsActivated())
        co_return;
    // Set before the first await, so another TryStartTutorial during the trigger wait sees the
    // step as taken.
    step->SetActivated(true);
    bool queued = false;
    bool passed = false;
    std::exception_ptr failure;
    try {
        co_await step->WaitTriggerAsync(ct);
        // The step keeps the lock it queues for, even when the controller lets go of it.
        if (std::shared_ptr<runtime::AsyncLock> lock = _actionsExecuteLock) {
            // Set before anything that can throw, so the cleanup below calls LeaveActive exactly
            // when EnterActive was reached, also when the lock wait is cancelled.
            queued = true;
            EnterActive();
            auto hold = co_await lock->LockAsync(ct);
            // Tested again because the id may have been passed while this run waited for its
            // trigger or the lock.
            if (!_services.progress.IsStepPassed(step->Id())) {
                _services.afterStep.Clear();
                const std::string id = step->Id();
                OnStartStep.Raise(id);
                // Uses the lifetime token and not ct: CompleteAllTutorialAsync cancels ct, yet a
                // chain already running has to finish.
                co_await step->ExecuteActionsAsync(_lifetime.Token());
                OnCompleteStep.Raise(id);
                // Reached only if the chain did not throw, so a cancelled chain leaves its step
                // unpassed. Never-completed steps go to the temporary list, others to the forever
                // list.
                _services.progress.PassStep(id, step->NeverCompleted());
                passed = true;
            }
        }
    } catch (...) {
        // Kept for later so that the cleanup runs on success and failure alike.
        failure = std::current_exception();
    }
    step->SetActivated(false);
    if (queued)
        LeaveActive();
    // By now the lock hold has gone out of scope and the active count is lowered, so the work may
    // leave the location without losing the pass.
    if (passed)
        RunAfterStep();
    else if (queued)
        _services.afterStep.Clear();
    if (failure)
        std::rethrow_exception(failure);
}

runtime::Task<> TutorialController::CompleteAllTutorialAsync() {
    // A step whose trigger fires from now on finds no lock and starts no chain. A running chain
    // holds its own reference to the lock, so the reset does not disturb it.
    _actionsExecuteLock.reset();
    _tutorialCancellation.Cancel();

    std::vector<std::shared_ptr<ITutorialAction>> closing;
    // The order matters: actions run as listed, with the input lock released first and the
    // tutorial marked as passed last.
    closing.push_back(std::make_shared<ReleaseTutorialLock>(_services.lockScreen));
    closing.push_back(std::make_shared<tutorial::ChangeUIVisibility>(true));
    closing.push_back(std::make_shared<tutorial::AllowSerialization>(true));
    closing.push_back(std::make_shared<tutorial::UnlockDisplayTag>(DisplayTag::StarterPack));
    closing.push_back(std::make_shared<tutorial::UnlockDisplayTag>(DisplayTag::VideoBonus));
    closing.push_back(std::make_shared<tutorial::UnlockDisplayTag>(DisplayTag::DailyBonus));
    closing.push_back(std::make_shared<tutorial::PassTutorial>());

    co_await _services.frames.DelayRealtime(0.5);

    // Passes only step nodes marked as tutorial that have an id. The false argument selects the
    // forever list, and ids already passed stay as they are.
    if (_tutorialConfig)
        for (const auto& chapter : _tutorialConfig->TutorialChapters())
            for (const auto& node : chapter->EnumerateStepNodes())
                if (node->Tutorial() && !node->Id().empty())
                    _services.progress.PassStep(node->Id(), false);

    // These actions were made by hand, not by the steps builder, so they need their services
    // before the first ExecuteAsync.
    _services.actions.Inject(closing);
    // Runs one action at a time; an exception goes to the caller and ends the chain there.
    for (const auto& action : closing)
        co_await action->ExecuteAsync();
    RunAfterStep();
}

void TutorialController::Dispose() {
    // Makes a second call harmless; the same flag stops TryStartTutorial from launching steps
    // after disposal.
    if (_disposed)
        return;
    _disposed = true;
    _services.screens.SetCanGoBack({});
    _tutorialCancellation.Cancel();
    _lifetime.Cancel();
    // The steps' actions hold services of the location (the mission controller among them) that may
    // hold this controller in turn: letting go of them here breaks that ring.
    _tutorialSteps.clear();
    _tutorialConfig.reset();
    _actionsExecuteLock.reset();
}

runtime::Task<> TutorialDynamicInitializer::InitializeAsync() {
    // Another ITutorialController, such as StandInTutorialController, fails the cast, and
    // initialization then completes with nothing loaded.
    if (auto* controller = dynamic_cast<TutorialController*>(_controller.get()))
        co_await controller->InitializeAsync();
}

// Nothing is undone here; the controller lets go of its steps and config in Dispose.
runtime::Task<> TutorialDynamicInitializer::ShutdownAsync() {
    return runtime::Task<>::CompletedTask();
}

} // namespace game
