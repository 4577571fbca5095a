// Position, rotation and scale of a scene object and its place in the hierarchy. Every scene object
// has exactly one (a `RectTransform` for user-interface objects). World values are computed from the
// chain of parents and cached until something above changes.
#pragma once

#include "engine/math/matrix.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class Transform : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    /// The world scale, ignoring rotation between the levels.
    Vector3 LossyScale() const;

    const Matrix4x4& LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint3x4(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    Transform* Parent() const { return _parent; }
    /// Moves the object under `parent` (null: a root of its scene), at the end of its new siblings.
    /// With `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// A child by index; an index outside the children is an `ArgumentOutOfRangeException`.
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    /// Moves among the siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by a relative path of names ("Panel/Title"); null when none.
    Transform* Find(std::string_view path) const;
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    /// The names from the root down, joined with "/".
    std::string Path() const;

    /// Counts changes of this transform's world placement; cheap change detection for renderers.
    std::uint64_t Version() const { return _version; }

protected:
    friend class SceneObject;
    friend class World;
    friend class RectTransform;
    Transform() = default;

    /// A local value or an ancestor changed.
    void MarkDirty();
    /// The parent's rectangle changed (user-interface layout); nothing for plain transforms.
    virtual void OnParentRectChanged() {}
    virtual void OnParentChanged() {}

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();

private:
    void Detach();
    void Attach(Transform* parent, int index);

    Transform* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4x4 _world;
    mutable bool _dirty = true;
    std::uint64_t _version = 1;
};

} // namespace engine
