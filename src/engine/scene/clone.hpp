// Deep copies of live object trees, and the member-wise copy and reference remapping they are made of.
#pragma once

#include <functional>

namespace runtime {
class TypeInfo;
}

namespace engine {

class Object;
class SceneObject;
class Transform;

/// A copy of `original` and everything below it, at the end of `parent`'s children (a root of the
/// active scene when null). Names, layers, active flags, transforms and rectangles are copied; each
/// component is made anew from its registered class and gets a copy of every registered member (fields
/// and read-write properties, its bases' included) and its enabled flag. Then every `Ref` inside those
/// members (directly, in lists, optionals, map values and value-type members) that points at an
/// object or component of the original tree is pointed at its counterpart in the copy; references to
/// anything outside stay. Behaviours of the copy wake only after all of that, as after loading a file.
/// A component of an unregistered class is a `runtime::TypeLoadException` naming its object and
/// place, raised before anything is made.
/// Cost: a registry lookup per component and a walk over every registered member.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

/// Copies every registered, non-static member of `type` (bases first) from `from` to `to`, both
/// instances of `type`. Read-only properties are skipped; a field that cannot be copied is an
/// `InvalidOperationException`.
void CopyMembers(const runtime::TypeInfo& type, const void* from, void* to);

/// Passes the target of every handle inside `value` (an instance of `type`) through `remap` and points
/// the handle at the result (`remap` returns its argument to keep a target). Looks through lists,
/// optionals, map values and the members of classes and value types held by value; not through
/// pointers (what they hold is shared) or sets.
void RemapHandles(const runtime::TypeInfo& type, void* value, const std::function<Object*(Object*)>& remap);

} // namespace engine
