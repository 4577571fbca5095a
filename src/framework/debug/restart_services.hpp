// What a soft restart needs of the running game beyond the scene graph, and the binding to the engine.
#pragma once

#include "runtime/tasks/task.hpp"

#include <memory>
#include <string>

namespace engine {
class LoadedBundles;
class SceneLoader;
class TweenManager;
} // namespace engine

namespace framework {

/// The loaded bundles, as the restart sees them.
class IBundleUnloader {
public:
    virtual ~IBundleUnloader() = default;
    /// Unloads every loaded bundle together with every object loaded from it.
    virtual void UnloadAllBundles() = 0;
};

/// Unloads the bundles of an engine list of loaded bundles (the one the bundle loaders keep, see
/// `BundleLoaderBase::TrackLoadedBundles`), each with every object made from it.
class LoadedBundlesUnloader final : public IBundleUnloader {
public:
    explicit LoadedBundlesUnloader(std::shared_ptr<engine::LoadedBundles> loaded);
    void UnloadAllBundles() override;

private:
    std::shared_ptr<engine::LoadedBundles> _loaded;
};

class IRestartServices {
public:
    virtual ~IRestartServices() = default;
    /// Loads the scene in place of every loaded scene; the task ends when the scene is ready.
    virtual runtime::Task<> LoadScene(std::string name) = 0;
    /// Stops every tween and drops their pools.
    virtual void ClearTweens() = 0;
    virtual void UnloadAllBundles() = 0;
    /// Releases every asset that nothing refers to any more; the task ends when that is done.
    virtual runtime::Task<> UnloadUnusedAssets() = 0;
};

/// The restart on the engine: scenes through the scene loader, tweens through the tween manager and
/// bundles through `bundles` (none: there are no bundles to unload). Assets of the engine are freed
/// with their last handle, so releasing them has nothing left to wait for. All must outlive this.
class EngineRestartServices final : public IRestartServices {
public:
    EngineRestartServices(engine::SceneLoader& scenes, engine::TweenManager* tweens,
                          IBundleUnloader* bundles = nullptr);
    runtime::Task<> LoadScene(std::string name) override;
    void ClearTweens() override;
    void UnloadAllBundles() override;
    runtime::Task<> UnloadUnusedAssets() override;

private:
    engine::SceneLoader& _scenes;
    engine::TweenManager* _tweens;
    IBundleUnloader* _bundles;
};

} // namespace framework
