/*
 * Runs the soft restart as a routine over one process-wide state. `Initialize` and `SetServices`
 * fill that state, and `RestartGame` needs the world and services from it before it can start. The
 * routine then alternates between tearing down and waiting, and reads the keep-list during
 * deletion, before it forgets it.
 */
#include "framework/debug/game_restarter.hpp"

#include "engine/routines/routine.hpp"
#include "engine/scene/world.hpp"
#include "framework/debug/debug_routine_processor.hpp"
#include "framework/debug/restart_services.hpp"
#include "framework/logging/log_manager.hpp"
#include "runtime/errors.hpp"

#include <algorithm>
#include <memory>
#include <utility>

namespace framework::GameRestarter {

namespace {

// The world and services are borrowed pointers; nothing here extends their lives.
struct State {
    std::vector<std::string> keepList;
    std::function<void()> quitAction;
    engine::World* world = nullptr;
    IRestartServices* services = nullptr;
};

State& Shared() {
    static State state;
    return state;
}

/// Polls a task; a failed task fails the routine that waits on it.
class TaskWait final : public engine::IPolledWait {
public:
    explicit TaskWait(runtime::Task<> task)
        : _task(std::move(task)) {}
    bool KeepWaiting() const override { return !_task.IsCompleted(); }
    // Call once the wait is over: the task's exception is rethrown inside the routine, which ends
    // there.
    void ThrowIfFailed() const {
        if (_task.IsFaulted())
            std::rethrow_exception(_task.Exception());
    }

private:
    runtime::Task<> _task;
};

// Adds a parent before its children. An inactive object cuts off its whole subtree, since nothing
// below it is active in the hierarchy.
void Collect(engine::Transform& transform, std::vector<engine::SceneObject*>& out) {
    auto& object = transform.Owner();
    if (!object.ActiveInHierarchy())
        return;
    out.push_back(&object);
    for (auto* child : transform.Children())
        Collect(*child, out);
}

engine::Routine Restart(engine::World* world, IRestartServices* services) {
    auto& state = Shared();
    if (state.quitAction) {
        // The copy keeps the function alive while it runs, even if it calls `Initialize` or
        // `Reset` and so replaces the stored one.
        auto quit = state.quitAction;
        quit();
    }
    auto emptyScene = std::make_shared<TaskWait>(services->LoadScene(EmptySceneName));
    co_yield nullptr;
    if (emptyScene->KeepWaiting())
        co_yield emptyScene;
    // A failed load ends the restart here, before any object is destroyed.
    emptyScene->ThrowIfFailed();

    DeleteAllSceneObjects(*world);
    services->ClearTweens();
    LogManager::DestroyInstance();
    services->UnloadAllBundles();
    auto assets = std::make_shared<TaskWait>(services->UnloadUnusedAssets());
    if (assets->KeepWaiting())
        co_yield assets;
    assets->ThrowIfFailed();

    // Destruction takes effect at the end of the frame, so this frame lets the old objects go
    // before the start scene begins to load.
    co_yield nullptr;

    state.keepList.clear();
    state.quitAction = nullptr;
    // The start scene goes on loading after the routine has ended.
    auto startScene = services->LoadScene(StartSceneName);
    (void)startScene;
}

} // namespace

void Initialize(std::vector<std::string> keepList, std::function<void()> quitAction) {
    Shared().keepList = std::move(keepList);
    Shared().quitAction = std::move(quitAction);
}

void SetServices(engine::World& world, IRestartServices& services) {
    Shared().world = &world;
    Shared().services = &services;
}

void RestartGame() {
    auto& state = Shared();
    if (!state.world || !state.services)
        throw runtime::InvalidOperationException("The restart has no world or services to work on.");
    // The first step runs within this call, so the quit action has been called and the empty scene
    // requested by the time it returns.
    DebugRoutineProcessor::Instance(*state.world).StartRoutine(Restart(state.world, state.services));
}

void DeleteAllSceneObjects(engine::World& world) {
    const auto& keep = Shared().keepList;
    const auto* host = DebugRoutineProcessor::Current();
    // Objects are gathered first, so no scene or child list is being walked while objects are
    // destroyed.
    std::vector<engine::SceneObject*> objects;
    for (const auto& scene : world.Scenes())
        for (auto* root : scene->Roots())
            Collect(*root, objects);
    for (auto* object : objects) {
        // The host runs the restart routine, so it is spared by identity, whatever the keep-list
        // holds.
        if (host && object == &host->Owner())
            continue;
        if (std::find(keep.begin(), keep.end(), object->Name()) != keep.end())
            continue;
        world.Destroy(*object);
    }
}

const std::vector<std::string>& KeepList() {
    return Shared().keepList;
}

bool HasQuitAction() {
    return static_cast<bool>(Shared().quitAction);
}

void Reset() {
    // This drops the world and services too, so `RestartGame` throws until `SetServices` is called
    // again.
    Shared() = State{};
}

} // namespace framework::GameRestarter
