// Prepares a scene for a scripted test and takes it down again; applications derive from it and
// fill in the hooks. Every operation is a routine to run nested in the test.
#pragma once

#include "engine/routines/routine.hpp"

#include <string>

namespace engine {
class Scene;
class SceneLoader;
} // namespace engine

namespace framework {

class BaseGameActionsProvider {
public:
    /// The loader must outlive the provider.
    explicit BaseGameActionsProvider(engine::SceneLoader& scenes);
    virtual ~BaseGameActionsProvider() = default;

    /// Cleans up, loads the scene file `scene` beside the active scene and makes it the active one,
    /// then post-processes. A failed load fails the routine.
    virtual engine::Routine StartWithCustomScene(std::string scene);
    /// Makes the scene that was active before the test active again and unloads the test's scene;
    /// ends once its objects are gone.
    virtual engine::Routine FinishGame();
    /// Hooks; end at once here.
    virtual engine::Routine CleanUpGame();
    virtual engine::Routine PostProcessGame();

protected:
    engine::SceneLoader& _scenes;
    engine::Scene* _testScene = nullptr;
    engine::Scene* _loadedScene = nullptr;
};

} // namespace framework
