// The entity framework's debugging views on the real scene graph: each debug object is a scene object
// of the world, and each debug behaviour rides on a host behaviour that forwards its frame and its end.
// Objects are numbered from 1 in the order they are made. Hide flags are kept but change nothing (there
// is no editor hierarchy to hide from). The views only run where the scene says it is an editor, which
// the program switches on for debugging runs.
#pragma once

#include "ecs/debug/debug_scene.hpp"
#include "engine/scene/world.hpp"

#include <chrono>
#include <map>

namespace toolkit {

class WorldDebugScene final : public ecs::IDebugScene {
public:
    explicit WorldDebugScene(engine::World& world, bool editor = false);
    ~WorldDebugScene() override;

    ecs::DebugObject CreateObject(const std::string& name) override;
    /// Always at the end of the frame: the world never destroys in the middle of one.
    void Destroy(ecs::DebugObject object, bool immediate) override;
    std::string Name(ecs::DebugObject object) const override;
    void SetName(ecs::DebugObject object, const std::string& name) override;
    void SetParent(ecs::DebugObject child, ecs::DebugObject parent) override;
    void SetActive(ecs::DebugObject object, bool active) override;
    void SetHideFlags(ecs::DebugObject object, ecs::HideFlags flags) override;
    void DontDestroyOnLoad(ecs::DebugObject object) override;
    std::vector<ecs::DebugBehaviour*> AllBehaviours() const override;
    int frameCount() const override;
    bool isPlaying() const override { return true; }
    bool isEditor() const override { return _editor; }
    double ElapsedMilliseconds() const override;

    ecs::HideFlags HideFlagsOf(ecs::DebugObject object) const;
    /// The scene object behind a debug object; null once it is gone.
    engine::SceneObject* Find(ecs::DebugObject object) const;

protected:
    void Adopt(ecs::DebugObject object, std::unique_ptr<ecs::DebugBehaviour> behaviour) override;

private:
    struct Entry {
        engine::Ref<engine::SceneObject> object;
        ecs::HideFlags flags = ecs::HideFlags::None;
    };
    engine::SceneObject& Get(ecs::DebugObject object) const;

    engine::World& _world;
    bool _editor;
    std::map<ecs::DebugObject, Entry> _objects;
    std::vector<engine::Ref<engine::Behaviour>> _hosts; ///< in the order they were added
    ecs::DebugObject _last = 0;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace toolkit
