/*
 * Runs a test inside its own scene: one routine cleans up, loads and activates that scene, the
 * other restores the previous scene and unloads the test's. The two share _testScene and
 * _loadedScene, so FinishGame undoes what the last StartWithCustomScene recorded. The hooks are
 * yielded as nested routines, before and after loading.
 */
#include "framework/testing/game_actions_provider.hpp"

#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>
#include <memory>

namespace framework {

namespace {

// Lets a routine wait for a task by polling, and keeps the task so its outcome can be read
// afterwards.
class TaskWait final : public engine::IPolledWait {
public:
    explicit TaskWait(runtime::Task<> task)
        : _task(std::move(task)) {}
    bool KeepWaiting() const override { return !_task.IsCompleted(); }
    const runtime::Task<>& Task() const { return _task; }

private:
    runtime::Task<> _task;
};

// Compares addresses only and never dereferences the pointer, so it can be asked about a scene
// that has already been destroyed.
bool IsLoaded(const engine::World& world, const engine::Scene* scene) {
    return std::any_of(world.Scenes().begin(), world.Scenes().end(),
                       [&](const auto& loaded) { return loaded.get() == scene; });
}

engine::Routine Nothing() {
    co_return;
}

} // namespace

BaseGameActionsProvider::BaseGameActionsProvider(engine::SceneLoader& scenes)
    : _scenes(scenes) {}

engine::Routine BaseGameActionsProvider::StartWithCustomScene(std::string scene) {
    co_yield CleanUpGame();
    engine::World& world = _scenes.GetWorld();
    // Recorded after the cleanup hook, which may itself change the active scene.
    _testScene = &world.ActiveScene();
    auto load = std::make_shared<TaskWait>(_scenes.LoadSceneAsync(scene, true));
    // A load that is already complete is not yielded, and the routine carries on in the same step.
    if (load->KeepWaiting())
        co_yield load;
    // The wait ends on failure too, so the error has to be raised here to reach the test.
    if (load->Task().IsFaulted())
        std::rethrow_exception(load->Task().Exception());
    _loadedScene = world.FindScene(scene);
    if (_loadedScene)
        world.SetActiveScene(*_loadedScene);
    co_yield PostProcessGame();
}

engine::Routine BaseGameActionsProvider::FinishGame() {
    engine::World& world = _scenes.GetWorld();
    // The old scene is activated first, so the test's scene is no longer the active one when it is
    // unloaded.
    if (_testScene && IsLoaded(world, _testScene))
        world.SetActiveScene(*_testScene);
    if (_loadedScene && IsLoaded(world, _loadedScene)) {
        world.UnloadScene(*_loadedScene);
        // Unloading may take several frames; the scene counts as gone once it has left the world's
        // list.
        while (IsLoaded(world, _loadedScene))
            co_yield nullptr;
    }
    // A second call then finds nothing to unload.
    _loadedScene = nullptr;
}

engine::Routine BaseGameActionsProvider::CleanUpGame() {
    return Nothing();
}

engine::Routine BaseGameActionsProvider::PostProcessGame() {
    return Nothing();
}

} // namespace framework
