// Scene-graph operations used instead of the engine's raw calls: placement, hierarchy walks and paths,
// component lookups (one of them strict, failing with the object's path), destruction of children,
// layers and active flags. Each operation takes a scene object or any component of one (it then acts
// on that component's scene object); both forms behave alike unless a comment says otherwise.
// Pointers mark the operations that accept no object; elsewhere a reference is required.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace runtime {
class TypeInfo;
}

namespace toolkit {

namespace SceneObjectExtensions {

// ---- placement ----

/// Local position to zero, local rotation to identity, local scale to one: each only when asked.
void ResetPRS(engine::SceneObject& obj, bool resetPos = true, bool resetRot = true, bool resetScale = true);
void ResetPRS(engine::Component& obj, bool resetPos = true, bool resetRot = true, bool resetScale = true);
/// Makes `child` a child of `obj` keeping its local values (not its world placement), then `ResetPRS`.
void AddChildResetPRS(engine::SceneObject& obj, engine::SceneObject& child, bool resetPos = true,
                      bool resetRot = true, bool resetScale = true);
void AddChildResetPRS(engine::Component& obj, engine::Component& child, bool resetPos = true,
                      bool resetRot = true, bool resetScale = true);
/// Gives `obj` the world position and rotation of `other`, and with `scale` its local scale too.
void AlignAs(engine::SceneObject& obj, const engine::SceneObject& other, bool scale);
void AlignAs(engine::Component& obj, const engine::Component& other, bool scale);
/// World position, world rotation and local scale of `item`.
void CopyPRS(engine::SceneObject& obj, const engine::SceneObject& item);
void CopyPRS(engine::SceneObject& obj, const engine::Component& item);
void CopyPRS(engine::Component& obj, const engine::SceneObject& item);
void CopyPRS(engine::Component& obj, const engine::Component& item);
void SetLocalScale(engine::Transform& transform, float s);
/// The x component of the local scale.
float GetLocalScale(const engine::Transform& transform);
/// Anchors (0, 0)-(1, 1) and a zero size difference; the anchored position is left alone.
void FillParent(engine::RectTransform& rect);

// ---- hierarchy ----

/// The parent, the grandparent and so on to the top, nearest first; the object itself not included.
std::vector<engine::Transform*> EnumerateParents(const engine::SceneObject& obj);
std::vector<engine::Transform*> EnumerateParents(const engine::Component& obj);
/// "/" before each name from the topmost ancestor down ("/Canvas/Panel/Button"); "" for no object.
std::string GetFullPath(const engine::SceneObject* obj);
std::string GetFullPath(const engine::Component* obj);
/// The topmost ancestor's object (the object itself at the top); null for no object.
engine::SceneObject* GetRootObject(const engine::SceneObject* obj);
engine::SceneObject* GetRootObject(const engine::Component* obj);
/// The direct children in index order.
std::vector<engine::Transform*> ChildrenToArray(const engine::Transform& transform);

/// The direct children in index order, walked by index: the count is read again at every step, so a
/// loop that removes or adds children sees the hierarchy as it is now.
class ChildRange {
public:
    class Iterator {
    public:
        Iterator(const engine::Transform* parent, int index)
            : _parent(parent)
            , _index(index) {}
        engine::Transform& operator*() const { return _parent->GetChild(_index); }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        bool operator==(const Iterator&) const { return _index >= _parent->ChildCount(); }

    private:
        const engine::Transform* _parent;
        int _index;
    };
    explicit ChildRange(const engine::Transform& parent)
        : _parent(&parent) {}
    Iterator begin() const { return {_parent, 0}; }
    Iterator end() const { return {_parent, 0}; }

private:
    const engine::Transform* _parent;
};
inline ChildRange AsEnumerable(const engine::Transform& transform) {
    return ChildRange(transform);
}

/// The T of each child that has one, depth-first when `recursive` (each child before its own
/// descendants); the starting object never counts. The child count of each level is read once.
template <typename T>
std::vector<T*> ChildrenOfType(const engine::Component& component, bool recursive);
template <typename T>
std::vector<T*> ChildrenOfType(const engine::SceneObject& obj, bool recursive) {
    return ChildrenOfType<T>(obj.GetTransform(), recursive);
}

/// The layer of the object and of every object below it.
void SetLayer(engine::SceneObject& obj, int layer);
void SetLayer(engine::Component& obj, int layer);
/// The active flag of every live object in the list; destroyed ones are skipped.
void SetActive(std::span<const engine::Ref<engine::SceneObject>> objects, bool isActive);

/// Detaches every child (keeping its world placement) and destroys it at the end of the frame.
void DestroyAllChildren(engine::Transform& transform);
/// The same for the children `needRemoved` picks; the others stay in their order.
void DestroyAllChildren(engine::Transform& transform,
                        const std::function<bool(engine::Transform&)>& needRemoved);

/// Every component that is a T below the roots of every loaded scene, inactive objects included, in
/// scene order and hierarchy order.
template <typename T>
std::vector<T*> FindObjectsOfTypeAll(const engine::World& world);
/// The same for a registered type (a component whose class is not registered never matches).
std::vector<engine::Component*> FindObjectsOfTypeAll(const engine::World& world,
                                                     const runtime::TypeInfo& type);

// ---- component lookup ----

namespace detail {
/// The registered short name of a class; "(unregistered class)" when it was never registered.
std::string ShortTypeName(std::type_index type, const engine::World* world);
[[noreturn]] void ThrowRequiredComponentMissing(const engine::SceneObject* obj, std::type_index type);
void LogRequiredChildMissing(const engine::SceneObject& obj, std::string_view childName,
                             std::type_index type);
inline const engine::SceneObject* OwnerOf(const engine::Component* c) {
    return c ? &c->Owner() : nullptr;
}
} // namespace detail

/// The T on the object. No object or no T: `runtime::Exception` with the message
/// path + ": required component not found: " + T's registered short name.
template <typename T>
T& GetExistingComponent(const engine::SceneObject* obj) {
    if (obj)
        if (auto* hit = obj->GetComponent<T>())
            return *hit;
    detail::ThrowRequiredComponentMissing(obj, typeid(T));
}
template <typename T>
T& GetExistingComponent(const engine::Component* obj) {
    return GetExistingComponent<T>(detail::OwnerOf(obj));
}

/// The T on the descendant `childName` (a name or a relative path). When either is missing, logs an
/// error naming the object, the child and T, and returns null.
template <typename T>
T* GetExistingComponent(const engine::SceneObject& obj, std::string_view childName) {
    if (auto* child = obj.GetTransform().Find(childName))
        if (auto* hit = child->Owner().GetComponent<T>())
            return hit;
    detail::LogRequiredChildMissing(obj, childName, typeid(T));
    return nullptr;
}
template <typename T>
T* GetExistingComponent(const engine::Component& obj, std::string_view childName) {
    return GetExistingComponent<T>(obj.Owner(), childName);
}

/// The T on the descendant `childName`; null when either is missing.
template <typename T>
T* GetComponent(const engine::SceneObject& obj, std::string_view childName) {
    auto* child = obj.GetTransform().Find(childName);
    return child ? child->Owner().GetComponent<T>() : nullptr;
}
template <typename T>
T* GetComponent(const engine::Component& obj, std::string_view childName) {
    return GetComponent<T>(obj.Owner(), childName);
}
/// Searches only the descendant `childName` itself, as `GetComponent` does.
template <typename T>
T* GetComponentInChildren(const engine::SceneObject& obj, std::string_view childName) {
    return GetComponent<T>(obj, childName);
}
template <typename T>
T* GetComponentInChildren(const engine::Component& obj, std::string_view childName) {
    return GetComponent<T>(obj.Owner(), childName);
}

/// Scene object: the T of the nearest ancestor that has one, the object itself excluded.
template <typename T>
T* GetComponentInParent(const engine::SceneObject& obj) {
    for (auto* t = obj.GetTransform().Parent(); t; t = t->Parent())
        if (auto* hit = t->Owner().GetComponent<T>())
            return hit;
    return nullptr;
}
/// Component: the object itself first, then its ancestors (unlike the scene-object form).
template <typename T>
T* GetComponentInParent(const engine::Component& obj) {
    return obj.Owner().GetComponentInParent<T>();
}

template <typename T>
std::vector<T*> GetComponents(const engine::SceneObject& obj) {
    return obj.GetComponents<T>();
}
template <typename T>
std::vector<T*> GetComponents(const engine::Component& obj) {
    return obj.Owner().GetComponents<T>();
}

/// The T on the object, or a new default-made T added to it.
template <typename T>
T& GetOrAddComponent(engine::SceneObject& obj) {
    if (auto* hit = obj.GetComponent<T>())
        return *hit;
    return obj.AddComponent<T>();
}
template <typename T>
T& GetOrAddComponent(engine::Component& obj) {
    return GetOrAddComponent<T>(obj.Owner());
}

/// Clears the enabled flag of the T behaviour on the object; nothing when there is none.
template <typename T>
void DisableComponent(const engine::SceneObject& obj) {
    static_assert(std::is_base_of_v<engine::Behaviour, T>);
    if (auto* hit = obj.GetComponent<T>())
        hit->SetEnabled(false);
}
template <typename T>
void DisableComponent(const engine::Component& obj) {
    DisableComponent<T>(obj.Owner());
}

// ---- template bodies ----

namespace detail {
template <typename T>
void CollectChildrenOfType(const engine::Transform& parent, bool recursive, std::vector<T*>& out) {
    const int count = parent.ChildCount();
    for (int i = 0; i < count && i < parent.ChildCount(); ++i) {
        auto& child = parent.GetChild(i);
        if (auto* hit = child.Owner().GetComponent<T>())
            out.push_back(hit);
        if (recursive)
            CollectChildrenOfType<T>(child, true, out);
    }
}
} // namespace detail

template <typename T>
std::vector<T*> ChildrenOfType(const engine::Component& component, bool recursive) {
    std::vector<T*> out;
    detail::CollectChildrenOfType<T>(component.GetTransform(), recursive, out);
    return out;
}

template <typename T>
std::vector<T*> FindObjectsOfTypeAll(const engine::World& world) {
    std::vector<T*> all;
    all.reserve(64);
    for (auto& scene : world.Scenes()) {
        if (!scene->IsLoaded())
            continue;
        for (auto* root : scene->Roots())
            for (auto* c : root->Owner().GetComponentsInChildren<T>(true))
                all.push_back(c);
    }
    return all;
}

} // namespace SceneObjectExtensions

} // namespace toolkit
