/*
 * Builds scene objects and turns changes of the active and enabled flags into world callbacks.
 * Attaching, enabling and activating lead to the world's Wake and then Enable, the reverse to
 * Disable. RefreshActive carries the combined active state down the tree. Callbacks run in the
 * middle of this work, so flags are read again after them.
 */
#include "engine/scene/scene_object.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

Object::Object()
    : _instanceId(0)
    , _life(std::make_shared<ObjectLife>()) {}

Object::~Object() {
    // The flag sits in a shared block, so a holder of that block can still see that the object is
    // gone.
    _life->alive = false;
}

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}
World& Component::GetWorld() const {
    return _owner->GetWorld();
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && Owner().ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    // On an inactive object only the flag is stored; RefreshActive reads it once the object
    // becomes active.
    if (!Owner().ActiveInHierarchy())
        return;
    if (enabled) {
        GetWorld().Wake(*this);
        GetWorld().Enable(*this);
    } else {
        GetWorld().Disable(*this);
    }
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> objects;
    for (auto* root : _roots)
        objects.push_back(&root->Owner());
    return objects;
}

SceneObject::SceneObject(World& world, std::string name, bool rect)
    : _world(&world)
    , _name(std::move(name)) {
    std::shared_ptr<Transform> transform(rect ? static_cast<Transform*>(new RectTransform())
                                              : new Transform());
    _transform = transform.get();
    _transform->_owner = this;
    _transform->_instanceId = world.NextInstanceId();
    // Added directly, before Attach can run, so the transform stays the first component.
    _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Components are shared and one held elsewhere can outlive this object, so each is marked dead
    // here.
    for (auto& c : _components)
        c->_life->alive = false;
}

RectTransform* SceneObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(_transform);
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->_owner = this;
    component->_instanceId = _world->NextInstanceId();
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    _components.push_back(std::move(component));
    if (behaviour && _activeInHierarchy) {
        _world->Wake(*behaviour);
        // Wake may have disabled, deactivated or destroyed the behaviour, so all three are checked
        // again.
        if (behaviour->_enabled && _activeInHierarchy && behaviour->_life->alive)
            _world->Enable(*behaviour);
    }
}

Component& SceneObject::AddComponent(const runtime::TypeInfo& type) {
    auto& registry = _world->Registry();
    auto& componentType = registry.Get<Component>();
    if (!type.IsAssignableTo(componentType))
        throw runtime::InvalidCastException("'" + std::string(type.FullName()) + "' is not a component");
    if (type.IsAssignableTo(registry.Get<Transform>()))
        throw runtime::InvalidOperationException("A scene object has exactly one transform");
    auto made = type.Create();
    auto* component = static_cast<Component*>(type.UpcastTo(componentType, made.get()));
    // Shares ownership of the new instance but points at its Component base, which may lie at
    // another address.
    std::shared_ptr<Component> owned(made, component);
    Attach(owned);
    return *component;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    auto* parent = _transform->Parent();
    // Under an inactive parent the combined state stays false, so only the object's own flag
    // changes and no callback runs.
    RefreshActive(parent ? parent->Owner().ActiveInHierarchy() : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    bool now = parentActive && _activeSelf;
    // An unchanged state means nothing below is affected by it, so the walk ends here.
    if (now == _activeInHierarchy)
        return;
    _activeInHierarchy = now;
    // A callback may destroy or deactivate things; walk copies and re-check.
    auto components = _components;
    for (auto& c : components) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || _activeInHierarchy != now)
            continue;
        if (now) {
            _world->Wake(*b);
            if (b->_enabled && _activeInHierarchy)
                _world->Enable(*b);
        } else {
            _world->Disable(*b);
        }
    }
    auto children = _transform->Children();
    // Passes the state as it is now, since a callback above may have changed it.
    for (auto* child : children)
        child->Owner().RefreshActive(_activeInHierarchy);
}

} // namespace engine
