/*
 * Keeps the transform tree and derives world values from local ones. Local setters and reparenting
 * mark the whole subtree dirty, and LocalToWorld rebuilds a matrix only when it is next read. A
 * transform is listed either in its parent's children or, without a parent, in its scene's roots;
 * Detach and Attach move it between these lists, and list order is sibling order.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace engine {

// Goes through the whole subtree even where it is already dirty, so each descendant's version
// counts every change above it.
void Transform::MarkDirty() {
    ++_version;
    _dirty = true;
    for (auto* child : _children)
        child->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    _localRotation = q.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    MarkDirty();
}

const Matrix4x4& Transform::LocalToWorld() const {
    if (_dirty) {
        Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        // The recursion refreshes dirty ancestors first; the parent's matrix stands on the left,
        // so the local one applies first.
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _dirty = false;
    }
    return _world;
}

Vector3 Transform::Position() const {
    return LocalToWorld().MultiplyPoint3x4(Vector3::Zero());
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    return _parent ? (_parent->Rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for the local rotation.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    // Multiplies per axis: a local scale of 2 under parents of 3 and 0.5 gives 3.
    for (auto* p = _parent; p; p = p->_parent)
        s = Scale(s, p->_localScale);
    return s;
}

void Transform::Detach() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    list.erase(std::find(list.begin(), list.end(), this));
    _parent = nullptr;
}

void Transform::Attach(Transform* parent, int index) {
    _parent = parent;
    // A new root keeps the scene it was in.
    if (parent)
        _scene = parent->_scene;
    auto& list = parent ? parent->_children : _scene->_roots;
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // Walking up from the new parent must not meet this transform, or the tree would become a loop
    // and the walks along parents would not end.
    for (auto* p = parent; p; p = p->_parent)
        if (p == this)
            throw runtime::InvalidOperationException("Cannot make '" + Path() +
                                                     "' a child of its own descendant");
    // World values are read before the move, while the old parent chain still defines them.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    Detach();
    Attach(parent, parent ? parent->ChildCount() : static_cast<int>(_scene->_roots.size()));
    if (worldPositionStays) {
        _localPosition = parent ? parent->InverseTransformPoint(position) : position;
        _localRotation = parent ? (parent->Rotation().Inverse() * rotation).Normalized() : rotation;
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A parent scale of 0 has no inverse, so that axis gets 0. Otherwise a world scale of 6
        // under a parent scale of 3 becomes a local 2.
        auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        _localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                       divide(scale.z, parentScale.z)};
    }
    MarkDirty();
    OnParentChanged();
    // Runs last, so the callbacks it sets off see the finished placement.
    Owner().RefreshActive(!parent || parent->Owner().ActiveInHierarchy());
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw runtime::ArgumentOutOfRangeException("index", "Transform child out of bounds");
    return *_children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    list.erase(list.begin() + GetSiblingIndex());
    // The index counts without this transform: moving A to 2 in A, B, C leaves B, C and then gives
    // B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    // Sibling order doesn't enter the world matrix, so the version rises without marking anything
    // dirty.
    ++_version;
}

void Transform::SetAsLastSibling() {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    SetSiblingIndex(static_cast<int>(list.size()));
}

// An empty path gives this transform itself. Among children of the same name the first one is
// taken, with no return to try the others.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* child : at->_children)
            if (child->Owner().Name() == name) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
        // For "Panel/Title" the first round matches "Panel" and leaves "Title"; the last name
        // leaves an empty path, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor)
            return true;
    return false;
}

std::string Transform::Path() const {
    std::string path = Owner().Name();
    for (auto* p = _parent; p; p = p->_parent)
        path = p->Owner().Name() + "/" + path;
    return path;
}

} // namespace engine
