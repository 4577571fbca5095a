// A node of the scene: a name, a layer, an active flag, its transform and its components. Made and
// destroyed only through its `World`. Component lookups accept any base class or interface of the
// component (a dynamic cast per component visited).
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {
class TypeInfo;
}

namespace engine {

class RectTransform;
class Scene;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activating wakes and enables the behaviours below that now become active; deactivating disables them.
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    /// Null for objects made without a rectangle.
    RectTransform* GetRectTransform() const;
    Scene& GetScene() const { return *_transform->_scene; }
    World& GetWorld() const { return *_world; }

    /// Adds a component made with `args`; it wakes at once when the object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// Adds a component of a registered class, made by its default constructor.
    Component& AddComponent(const runtime::TypeInfo& type);

    /// The first component (transform first, then in the order added) that is a T.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* hit = dynamic_cast<T*>(c.get()))
                return hit;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> all;
        for (auto& c : _components)
            if (auto* hit = dynamic_cast<T*>(c.get()))
                all.push_back(hit);
        return all;
    }
    /// This object first, then its descendants depth-first in sibling order; inactive objects are
    /// skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then each parent.
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Transform;
    SceneObject(World& world, std::string name, bool rect);
    void Attach(std::shared_ptr<Component> component);
    /// Recomputes active-in-hierarchy below this object and runs the callbacks of what changed.
    void RefreshActive(bool parentActive);

    World* _world;
    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    Transform* _transform;
    std::vector<std::shared_ptr<Component>> _components; ///< the transform is the first
};

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy)
        return nullptr;
    if (auto* hit = GetComponent<T>())
        return hit;
    for (auto* child : _transform->Children())
        if (auto* hit = child->Owner().GetComponentInChildren<T>(includeInactive))
            return hit;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> all;
    if (!includeInactive && !_activeInHierarchy)
        return all;
    for (auto* c : GetComponents<T>())
        all.push_back(c);
    for (auto* child : _transform->Children())
        for (auto* c : child->Owner().GetComponentsInChildren<T>(includeInactive))
            all.push_back(c);
    return all;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = _transform; t; t = t->Parent())
        if (auto* hit = t->Owner().GetComponent<T>())
            return hit;
    return nullptr;
}

} // namespace engine
