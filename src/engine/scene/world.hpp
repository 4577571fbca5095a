// The world owns every scene and scene object and runs the behaviours' callbacks. One frame is:
//
//     world.BeginFrame(realDelta);   // time
//     ...                            // input, task resumptions, container ticks (the loop's owner)
//     world.Update();                // Start for new behaviours, then Update for all
//     world.LateUpdate();
//     world.EndFrame();              // destructions that are due
//
// Destruction is deferred: `Destroy` marks the object (optionally after a delay in scaled seconds) and
// `EndFrame` removes it with its children, calling OnDisable and OnDestroy. Refs to it then test false.
// The world never frees an object in the middle of a frame.
#pragma once

#include "engine/scene/scene.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"
#include "runtime/event.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace runtime {
class TypeRegistry;
}

namespace engine {

class Behaviour;

class World {
public:
    /// `registry` serves `AddComponent(TypeInfo)`; the current registry when null.
    explicit World(runtime::TypeRegistry* registry = nullptr);
    ~World();
    /// Destroys every object of every scene at once, with the usual callbacks, scene by scene and
    /// roots in order; the scenes stay. Whoever ends the game calls it while its services still live.
    void DestroyAllNow();
    /// True while every object is being destroyed at once (`DestroyAllNow`, the destructor): a wait
    /// on an object's animation is then cancelled rather than completed.
    bool IsTearingDown() const { return _tearingDown; }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- objects ----
    /// A new active root object of the active scene (or of `scene`).
    SceneObject& CreateObject(std::string name, Scene* scene = nullptr);
    /// A new active object under `parent`, at the end of its children.
    SceneObject& CreateObject(std::string name, Transform& parent);
    /// The same with a `RectTransform`.
    SceneObject& CreateUIObject(std::string name, Transform* parent = nullptr);
    /// A new active root object of `scene` with a `RectTransform`.
    SceneObject& CreateUIObject(std::string name, Scene& scene);

    /// Destroys an object (with its children) or a component at the end of the frame, or once
    /// `delaySeconds` of scaled time have passed. Asking again changes nothing.
    void Destroy(Object& target, float delaySeconds = 0);

    // ---- scenes ----
    Scene& CreateScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    Scene& ActiveScene() const { return *_active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    /// The scene of objects that survive scene loads.
    Scene& PersistentScene() const { return *_persistent; }
    /// Moves a root object (and its children) to the persistent scene.
    void DontDestroyOnLoad(SceneObject& object);
    /// Destroys every object of the scene at the end of the frame and then forgets the scene.
    void UnloadScene(Scene& scene);
    /// Raised by whoever loads scenes (the scene loader), after a scene is ready.
    runtime::Event<Scene&> SceneLoaded;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

    /// Every component that is a T on objects of every scene, in scene order, then hierarchy order.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> all;
        for (auto& scene : _scenes)
            for (auto* root : scene->Roots())
                for (auto* c : root->Owner().GetComponentsInChildren<T>(includeInactive))
                    all.push_back(c);
        return all;
    }
    /// An object by its hierarchy path from a root ("UiRoot/Popup/Title"), in any scene; null when none.
    SceneObject* Find(std::string_view path) const;

    // ---- frame ----
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    void BeginFrame(float realDeltaSeconds);
    void Update();
    void LateUpdate();
    void EndFrame();
    /// Raised at the end of `LateUpdate`, whatever is active: per-world systems hook in here (view
    /// animations that must finish under inactive parents, the layout pass before drawing).
    runtime::Event<> LateUpdated;

    /// Per-world state of an engine subsystem, made by T's default constructor on first use and
    /// destroyed with the world (after its objects).
    template <typename T>
    T& Extension() {
        auto& slot = _extensions[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    runtime::TypeRegistry& Registry() const;

private:
    bool _tearingDown = false;
    friend class SceneObject;
    friend class Behaviour;
    friend class Transform;

    SceneObject& Make(std::string name, Transform* parent, Scene* scene, bool rect);
    std::int64_t NextInstanceId() { return ++_lastInstanceId; }
    void Enlist(Behaviour& behaviour);
    void RunCallback(Behaviour& behaviour, void (Behaviour::*callback)(), const char* name);
    void Wake(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);

    std::map<std::type_index, std::shared_ptr<void>> _extensions; ///< lookup only; declared first, freed last
    runtime::TypeRegistry* _registry;
    Time _time;
    std::int64_t _lastInstanceId = 0;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    Scene* _persistent = nullptr;
    std::map<std::int64_t, std::unique_ptr<SceneObject>> _objects; ///< owner of every object; lookup only
    std::vector<Behaviour*> _updating; ///< in order of first enable; null where one left
    struct PendingDestroy {
        Object* target;
        std::shared_ptr<ObjectLife> life;
        double at; ///< scaled time when due
    };
    std::vector<PendingDestroy> _pending;
    std::vector<Scene*> _unloading;
};

} // namespace engine
