/*
 * Passes each restart step on to the engine part that does it. The tween manager and both bundle
 * objects are optional, and a null one turns its step into no action.
 */
#include "framework/debug/restart_services.hpp"

#include "engine/bundles/loaded_bundles.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/tween/tween_manager.hpp"

#include <utility>

namespace framework {

namespace {
// A coroutine that awaits nothing, for steps with no work to wait for.
runtime::Task<> Done() {
    co_return;
}
} // namespace

LoadedBundlesUnloader::LoadedBundlesUnloader(std::shared_ptr<engine::LoadedBundles> loaded)
    : _loaded(std::move(loaded)) {}

void LoadedBundlesUnloader::UnloadAllBundles() {
    // The flag asks for the objects made from the bundles to go as well.
    if (_loaded)
        _loaded->UnloadAll(true);
}

EngineRestartServices::EngineRestartServices(engine::SceneLoader& scenes, engine::TweenManager* tweens,
                                             IBundleUnloader* bundles)
    : _scenes(scenes)
    , _tweens(tweens)
    , _bundles(bundles) {}

runtime::Task<> EngineRestartServices::LoadScene(std::string name) {
    return _scenes.LoadSceneAsync(std::move(name), false);
}

void EngineRestartServices::ClearTweens() {
    if (_tweens)
        _tweens->KillAll(false);
}

void EngineRestartServices::UnloadAllBundles() {
    if (_bundles)
        _bundles->UnloadAllBundles();
}

runtime::Task<> EngineRestartServices::UnloadUnusedAssets() {
    return Done();
}

} // namespace framework
