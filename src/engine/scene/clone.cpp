/*
 * Copies a live object tree in stages that must stay in order. `Instantiate` lists the original
 * nodes and checks their component classes, builds an inactive skeleton of objects and components,
 * then fills it with `CopyMembers` and redirects references with `RemapHandles`. The map from
 * originals to counterparts, filled while building, drives the redirection. The copied root takes
 * its real active flag last, so no behaviour sees half-filled members.
 */
#include "engine/scene/clone.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "runtime/types/type_registry.hpp"

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

using runtime::TypeInfo;
using runtime::TypeShape;

// Bounds recursion for types that contain themselves, such as a class with a list of its own type.
// Depths 0 to 16 are examined and 17 is cut off.
constexpr int MaxNesting = 16;

/// Whether a value of `type` can hold a handle somewhere that `RemapHandles` looks.
bool MayHoldHandles(const TypeInfo& type, int depth) {
    // `Remap` passes its own depth in, so this check gives up exactly where the walk itself would;
    // the shortcut loses nothing the walk could have reached.
    if (depth > MaxNesting)
        return false;
    switch (type.Shape()) {
    case TypeShape::Handle:
        return true;
    case TypeShape::List:
    case TypeShape::Optional:
        return MayHoldHandles(type.GenericArgument(0), depth + 1);
    case TypeShape::Map:
        return MayHoldHandles(type.GenericArgument(1), depth + 1);
    case TypeShape::Pointer:
    case TypeShape::Set:
        return false;
    case TypeShape::None:
        break;
    }
    if (type.IsPrimitive() || type.IsEnum() || type.Kind() == runtime::TypeKind::Constructed)
        return false;
    // One field that may hold a handle, in the class or a base, is enough to make the whole type
    // worth walking.
    for (const TypeInfo* t = &type; t; t = t->BaseType())
        for (const auto& m : t->DeclaredMembers())
            if (!m.IsStatic() && m.IsField() && MayHoldHandles(m.Type(), depth + 1))
                return true;
    return false;
}

// Recursive worker behind `RemapHandles`: the registered shape of `type` decides how `value` is
// opened, and each level down adds one to `depth`. Changes are made in place, so `value` has to be
// the copy, not the original.
void Remap(const TypeInfo& type, void* value, const std::function<Object*(Object*)>& remap, int depth) {
    if (depth > MaxNesting)
        return;
    switch (type.Shape()) {
    case TypeShape::Handle: {
        auto* ops = type.AsHandle();
        // An empty handle, or one whose target is gone, gives null here and is left as it was
        // copied.
        if (void* target = ops->get(value)) {
            // Handle targets travel as `Object*` inside the `void*` (see `Ref::HandleGet`), so
            // this must cast to `Object*` and to no other class.
            Object* mapped = remap(static_cast<Object*>(target));
            if (mapped != target)
                ops->set(value, mapped);
        }
        return;
    }
    case TypeShape::List: {
        auto& element = type.GenericArgument(0);
        // Asked once for the element type, so a list of a thousand numbers costs one check instead
        // of a thousand calls.
        if (!MayHoldHandles(element, depth + 1))
            return;
        auto* ops = type.AsList();
        for (std::size_t i = 0, n = ops->size(value); i < n; ++i)
            Remap(element, ops->atMutable(value, i), remap, depth + 1);
        return;
    }
    case TypeShape::Optional: {
        auto* ops = type.AsOptional();
        if (ops->has(value))
            Remap(type.GenericArgument(0), const_cast<void*>(ops->get(value)), remap, depth + 1);
        return;
    }
    // Only the mapped values are walked. Keys stay untouched, since changing a key in place would
    // break the map's ordering or hashing.
    case TypeShape::Map: {
        auto& item = type.GenericArgument(1);
        if (!MayHoldHandles(item, depth + 1))
            return;
        type.AsMap()->forEach(
            value, [&](const void*, const void* v) { Remap(item, const_cast<void*>(v), remap, depth + 1); });
        return;
    }
    case TypeShape::Pointer:
    case TypeShape::Set:
        return;
    case TypeShape::None:
        break;
    }
    if (type.IsPrimitive() || type.IsEnum() || type.Kind() == runtime::TypeKind::Constructed)
        return;
    for (const TypeInfo* t = &type; t; t = t->BaseType()) {
        // A base part may lie at another address than the whole object, so the pointer is adjusted
        // for each level before its members are located.
        void* self = type.UpcastTo(*t, value);
        for (const auto& m : t->DeclaredMembers())
            if (!m.IsStatic())
                if (void* field = m.Address(self))
                    Remap(m.Type(), field, remap, depth + 1);
    }
}

// Sets rotation and scale first, then position in one of two ways. Between rectangles, x and y
// follow from anchors, pivot, size and anchored position; otherwise the local position is copied
// as it is.
void CopyPlacement(const Transform& from, Transform& to) {
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    auto* fromRect = dynamic_cast<const RectTransform*>(&from);
    auto* toRect = dynamic_cast<RectTransform*>(&to);
    if (fromRect && toRect) {
        toRect->SetAnchors(fromRect->AnchorMin(), fromRect->AnchorMax());
        toRect->SetPivot(fromRect->Pivot());
        toRect->SetSizeDelta(fromRect->SizeDelta());
        toRect->SetAnchoredPosition(fromRect->AnchoredPosition());
        // The anchored position has no depth, so z is carried over separately. Reading the
        // position back first keeps the x and y the copy has just worked out under its own parent.
        Vector3 p = toRect->LocalPosition();
        p.z = from.LocalPosition().z;
        toRect->SetLocalPosition(p);
    } else {
        to.SetLocalPosition(from.LocalPosition());
    }
}

// Looks up the dynamic class, because `typeid` on a polymorphic reference sees the real object.
// The result is null when that exact class is not registered, even if a base is.
const TypeInfo* ConcreteType(runtime::TypeRegistry& registry, const Component& component) {
    return registry.Find(std::type_index(typeid(component)));
}

} // namespace

// Both pointers must address the start of a whole `type` instance. A throw midway leaves `to`
// partly written, which is why `Instantiate` discards its copy then.
void CopyMembers(const TypeInfo& type, const void* from, void* to) {
    std::vector<const TypeInfo*> levels;
    for (const TypeInfo* t = &type; t; t = t->BaseType())
        levels.insert(levels.begin(), t);
    for (const TypeInfo* level : levels) {
        const void* source = type.UpcastTo(*level, const_cast<void*>(from));
        void* target = type.UpcastTo(*level, to);
        for (const auto& m : level->DeclaredMembers()) {
            if (m.IsStatic() || !m.CanRead() || !m.CanWrite())
                continue;
            // A member with an address is assigned directly in storage. One without goes through
            // its getter, a temporary and its setter, so whatever the setter does also happens on
            // the copy.
            if (const void* field = m.Address(source)) {
                auto* assign = m.Type().Ops().assign;
                if (!assign)
                    throw runtime::InvalidOperationException("Member '" + m.Name() + "' of " +
                                                             std::string(level->FullName()) +
                                                             " cannot be copied");
                assign(m.Address(target), field);
            } else {
                auto temp = m.Type().Create();
                m.Get(source, temp.get());
                m.Set(target, temp.get());
            }
        }
    }
}

void RemapHandles(const TypeInfo& type, void* value, const std::function<Object*(Object*)>& remap) {
    Remap(type, value, remap, 0);
}

// Both passes run over `nodes`, so objects created on the way cannot become input.
SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    World& world = original.GetWorld();
    auto& registry = world.Registry();

    // The original tree first, so that a copy placed inside it is not copied again.
    struct Node {
        const SceneObject* object;
        int parent; ///< index in `nodes`, -1 for the root
    };
    std::vector<Node> nodes{{&original, -1}};
    // Goes by index because `push_back` may move the vector's storage. Parents always precede
    // their children: a root with children A and B, and C under A, gives parents -1, 0, 0, 1.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto& components = nodes[i].object->Components();
        // Component 0 is the transform, which is made along with its object and copied by
        // `CopyPlacement`, so both component loops begin at 1.
        for (std::size_t c = 1; c < components.size(); ++c)
            if (!ConcreteType(registry, *components[c]))
                throw runtime::TypeLoadException(
                    "Cannot copy '" + nodes[i].object->GetTransform().Path() + "': its component number " +
                    std::to_string(c) + " (after the transform) is of a class that is not registered");
        for (auto* child : nodes[i].object->GetTransform().Children())
            nodes.push_back({&child->Owner(), static_cast<int>(i)});
    }

    std::unordered_map<const Object*, Object*> counterpart; // lookup only
    struct Pair {
        const Component* from;
        Component* to;
        const TypeInfo* type;
    };
    std::vector<Pair> pairs;
    std::vector<SceneObject*> copies;
    for (const auto& node : nodes) {
        const SceneObject& from = *node.object;
        Transform* under =
            node.parent < 0 ? parent : &copies[static_cast<std::size_t>(node.parent)]->GetTransform();
        bool rect = from.GetRectTransform() != nullptr;
        SceneObject& to = under ? (rect ? world.CreateUIObject(from.Name(), under)
                                        : world.CreateObject(from.Name(), *under))
                                : (rect ? world.CreateUIObject(from.Name(), world.ActiveScene())
                                        : world.CreateObject(from.Name()));
        // The root is switched off before any component is added, which keeps the whole copy
        // inactive in the hierarchy and its behaviours asleep. Children can take their own flags
        // at once.
        to.SetActive(node.parent < 0 ? false : from.ActiveSelf());
        to.SetLayer(from.Layer());
        CopyPlacement(from.GetTransform(), to.GetTransform());
        copies.push_back(&to);
        counterpart[&from] = &to;
        counterpart[&from.GetTransform()] = &to.GetTransform();
        const auto& components = from.Components();
        for (std::size_t c = 1; c < components.size(); ++c) {
            const Component& source = *components[c];
            const TypeInfo* type = ConcreteType(registry, source);
            Component& made = to.AddComponent(*type);
            if (auto* b = dynamic_cast<const Behaviour*>(&source))
                dynamic_cast<Behaviour&>(made).SetEnabled(b->Enabled());
            counterpart[&source] = &made;
            pairs.push_back({&source, &made, type});
        }
    }

    // Targets outside the original tree are not in the map and come back unchanged, which `Remap`
    // takes as nothing to do.
    auto remap = [&](Object* target) -> Object* {
        auto it = counterpart.find(target);
        return it == counterpart.end() ? target : it->second;
    };
    try {
        // Starts only when every counterpart exists, so a root component may refer to one on a
        // grandchild made much later.
        for (const auto& p : pairs) {
            // `dynamic_cast` to `void*` yields the address of the most derived object, which is
            // what `p.type` describes; a plain `Component*` might point inside it.
            void* to = dynamic_cast<void*>(p.to);
            CopyMembers(*p.type, dynamic_cast<const void*>(p.from), to);
            RemapHandles(*p.type, to, remap);
        }
    } catch (...) {
        world.Destroy(*copies.front()); // never woke
        throw;
    }
    // Wakes the finished copy if the original's own flag is set; a switched-off original gives a
    // switched-off copy.
    copies.front()->SetActive(original.ActiveSelf());
    return *copies.front();
}

} // namespace engine
