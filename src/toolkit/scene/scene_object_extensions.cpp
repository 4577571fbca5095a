/*
 * Places objects, walks their hierarchy and finds or removes what hangs there, all through the
 * transforms' parent and child links. The component overloads pass their owner to the scene-object
 * forms, so the behaviour is defined once. Upward walks follow Parent until it is null, while
 * downward ones go by child index and cope with a list that shrinks under them. The functions in
 * detail build the texts for failed lookups made by the templates in the header.
 */
#include "toolkit/scene/scene_object_extensions.hpp"

#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

namespace toolkit::SceneObjectExtensions {

using engine::Component;
using engine::SceneObject;
using engine::Transform;

void ResetPRS(SceneObject& obj, bool resetPos, bool resetRot, bool resetScale) {
    auto& t = obj.GetTransform();
    if (resetPos)
        t.SetLocalPosition(engine::Vector3::Zero());
    if (resetRot)
        t.SetLocalRotation(engine::Quaternion::Identity());
    if (resetScale)
        t.SetLocalScale(engine::Vector3::One());
}
void ResetPRS(Component& obj, bool resetPos, bool resetRot, bool resetScale) {
    ResetPRS(obj.Owner(), resetPos, resetRot, resetScale);
}

void AddChildResetPRS(SceneObject& obj, SceneObject& child, bool resetPos, bool resetRot, bool resetScale) {
    // Parenting with false keeps the local numbers, so a part that is not reset afterwards holds
    // its old local value under the new parent.
    child.GetTransform().SetParent(&obj.GetTransform(), false);
    ResetPRS(child, resetPos, resetRot, resetScale);
}
void AddChildResetPRS(Component& obj, Component& child, bool resetPos, bool resetRot, bool resetScale) {
    AddChildResetPRS(obj.Owner(), child.Owner(), resetPos, resetRot, resetScale);
}

void AlignAs(SceneObject& obj, const SceneObject& other, bool scale) {
    auto& t = obj.GetTransform();
    const auto& o = other.GetTransform();
    // Position and rotation are matched in world space but scale only locally, so under
    // differently scaled parents the two objects can still differ in world size.
    t.SetPosition(o.Position());
    t.SetRotation(o.Rotation());
    if (scale)
        t.SetLocalScale(o.LocalScale());
}
void AlignAs(Component& obj, const Component& other, bool scale) {
    AlignAs(obj.Owner(), other.Owner(), scale);
}

void CopyPRS(SceneObject& obj, const SceneObject& item) {
    AlignAs(obj, item, true);
}
void CopyPRS(SceneObject& obj, const Component& item) {
    AlignAs(obj, item.Owner(), true);
}
void CopyPRS(Component& obj, const SceneObject& item) {
    AlignAs(obj.Owner(), item, true);
}
void CopyPRS(Component& obj, const Component& item) {
    AlignAs(obj.Owner(), item.Owner(), true);
}

void SetLocalScale(Transform& transform, float s) {
    transform.SetLocalScale({s, s, s});
}
float GetLocalScale(const Transform& transform) {
    return transform.LocalScale().x;
}
void FillParent(engine::RectTransform& rect) {
    rect.FillParent();
}

std::vector<Transform*> EnumerateParents(const SceneObject& obj) {
    std::vector<Transform*> parents;
    for (auto* t = obj.GetTransform().Parent(); t; t = t->Parent())
        parents.push_back(t);
    return parents;
}
std::vector<Transform*> EnumerateParents(const Component& obj) {
    return EnumerateParents(obj.Owner());
}

std::string GetFullPath(const SceneObject* obj) {
    if (!obj)
        return "";
    std::vector<const Transform*> chain;
    // The chain is gathered from the object upwards, since only parent links lead to the top, and
    // is then read in reverse to put the root's name first.
    for (const Transform* t = &obj->GetTransform(); t; t = t->Parent())
        chain.push_back(t);
    std::string path;
    path.reserve(256);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += '/';
        path += (*it)->Owner().Name();
    }
    return path;
}
std::string GetFullPath(const Component* obj) {
    // OwnerOf turns a null component into a null object, so both forms give an empty path.
    return GetFullPath(detail::OwnerOf(obj));
}

SceneObject* GetRootObject(const SceneObject* obj) {
    if (!obj)
        return nullptr;
    const Transform* t = &obj->GetTransform();
    // An object without a parent skips the loop and is its own root.
    while (t->Parent())
        t = t->Parent();
    return &t->Owner();
}
SceneObject* GetRootObject(const Component* obj) {
    return GetRootObject(detail::OwnerOf(obj));
}

std::vector<Transform*> ChildrenToArray(const Transform& transform) {
    return transform.Children();
}

void SetLayer(SceneObject& obj, int layer) {
    obj.SetLayer(layer);
    // Each child goes through the same function, so the layer reaches the whole subtree, one call
    // level per generation.
    for (auto& child : AsEnumerable(obj.GetTransform()))
        SetLayer(child.Owner(), layer);
}
void SetLayer(Component& obj, int layer) {
    SetLayer(obj.Owner(), layer);
}

void SetActive(std::span<const engine::Ref<SceneObject>> objects, bool isActive) {
    for (const auto& ref : objects)
        if (auto* o = ref.Get())
            o->SetActive(isActive);
}

namespace {
void DetachAndDestroy(Transform& child) {
    // Leaves the parent's list at once but keeps its world placement, as the object still exists
    // until the end of the frame.
    child.SetParent(nullptr, true);
    child.GetWorld().Destroy(child.Owner());
}
} // namespace

void DestroyAllChildren(Transform& transform) {
    // Destruction waits for the end of the frame; detaching is what empties the list now.
    while (transform.ChildCount() > 0)
        DetachAndDestroy(transform.GetChild(0));
}

void DestroyAllChildren(Transform& transform, const std::function<bool(Transform&)>& needRemoved) {
    int index = 0;
    while (index < transform.ChildCount()) {
        auto& child = transform.GetChild(index);
        // The index moves on only past a kept child, because detaching shifts the next one into
        // the freed place. With A, B, C and only B picked, index 1 tests B, then C at index 1
        // again.
        if (!needRemoved(child))
            ++index;
        else
            DetachAndDestroy(child);
    }
}

std::vector<Component*> FindObjectsOfTypeAll(const engine::World& world, const runtime::TypeInfo& type) {
    auto& registry = world.Registry();
    std::vector<Component*> all;
    all.reserve(64);
    // The wanted type is known only at run time, so every component is gathered first and then
    // filtered through the registry.
    for (auto* c : FindObjectsOfTypeAll<Component>(world)) {
        // typeid on the dereferenced pointer gives the object's actual class, so a component of a
        // derived class also matches when a base type is asked for.
        const auto* concrete = registry.Find(std::type_index(typeid(*c)));
        if (concrete && concrete->IsAssignableTo(type))
            all.push_back(c);
    }
    return all;
}

namespace detail {

// Used while an error is being reported, so a missing registry or an unknown class yields a fixed
// text and not a second failure. The world's own registry comes first; the current one is asked
// for only when no world is given and one exists.
std::string ShortTypeName(std::type_index type, const engine::World* world) {
    runtime::TypeRegistry* registry = nullptr;
    if (world)
        registry = &world->Registry();
    else if (runtime::TypeRegistry::HasCurrent())
        registry = &runtime::TypeRegistry::Current();
    if (registry)
        if (const auto* info = registry->Find(type))
            return std::string(info->Name());
    return "(unregistered class)";
}

void ThrowRequiredComponentMissing(const SceneObject* obj, std::type_index type) {
    // Without an object the path is empty, so the message begins at the colon, and the type name
    // comes from the current registry.
    throw runtime::Exception(GetFullPath(obj) + ": required component not found: " +
                             ShortTypeName(type, obj ? &obj->GetWorld() : nullptr));
}

void LogRequiredChildMissing(const SceneObject& obj, std::string_view childName, std::type_index type) {
    // Gives only the object's own name, not its full path; for a child "Icon" the text ends in
    // 'Icon'. followed by the type's short name.
    runtime::Log::Error(obj.Name() + ": required component or child object not found: '" +
                        std::string(childName) + "'." + ShortTypeName(type, &obj.GetWorld()));
}

} // namespace detail

} // namespace toolkit::SceneObjectExtensions
