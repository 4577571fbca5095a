// Components are attached to one scene object for their whole life. `Behaviour`s add an enabled flag
// and the callbacks the world calls:
//
//   Awake      once, when the object is first active in the hierarchy (or when added to such an object)
//   OnEnable   each time the behaviour becomes enabled on an object active in the hierarchy
//   Start      once, before the behaviour's first Update
//   Update     every frame while enabled and active, in the order the behaviours were first enabled
//   LateUpdate every frame after every Update
//   OnDisable  when it stops being enabled and active (also before destruction)
//   OnDestroy  once, when it is destroyed at the end of the frame, if Awake ran
//
// A callback that throws is logged with the object's path and the frame goes on.
#pragma once

#include "engine/scene/object.hpp"

#include <string>

namespace runtime {
template <typename T>
class ClassBuilder;
}

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
public:
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    SceneObject* _owner = nullptr;
};

class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class SceneObject;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _running = false; ///< OnEnable ran without a matching OnDisable
    int _slot = -1;        ///< place in the world's update list, -1 when not listed
};

} // namespace engine
