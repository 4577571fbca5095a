/*
 * Keeps an entity's component slots, its retain count and the events that announce changes to
 * both. Adding writes a slot directly, while replacing and removing go through `InternalReplace`,
 * which raises the event and then hands the outgoing instance to the pool of its index. The pools
 * belong to the caller of `Initialize`, which must run before any slot, pool or retain call. Three
 * lazily built caches (component list, index list, text) are dropped by the changes that would
 * make them stale. Destruction empties the slots, after which `Reactivate` can bring the object
 * back under another creation index.
 */
#include "ecs/entity.hpp"

#include "ecs/errors.hpp"
#include "runtime/log.hpp"

namespace ecs {

namespace {
std::shared_ptr<const ContextInfo> NoContextInfo(int totalComponents) {
    std::vector<std::string> names;
    for (int i = 0; i < totalComponents; ++i)
        names.push_back(std::to_string(i));
    return std::make_shared<const ContextInfo>("No Context", std::move(names), std::vector<ComponentType>{},
                                               false);
}

std::string OwnerText(const RetainOwner* owner) {
    return owner ? owner->ToString() : std::string("null");
}
} // namespace

// An owner may hold the entity once; a second retain by the same pointer throws and leaves the
// list as it was. Null is compared like any other owner.
void SafeRetainCounter::Retain(const RetainOwner* owner) {
    for (const auto* o : _owners)
        if (o == owner)
            throw EntityIsAlreadyRetainedByOwnerException(_entity->ToString(), OwnerText(owner));
    _owners.push_back(owner);
}

void SafeRetainCounter::Release(const RetainOwner* owner) {
    // Stopping at the first match is enough, because `Retain` refuses duplicates.
    for (auto it = _owners.begin(); it != _owners.end(); ++it)
        if (*it == owner) {
            _owners.erase(it);
            return;
        }
    throw EntityIsNotRetainedByOwnerException(_entity->ToString(), OwnerText(owner));
}

void Entity::Initialize(int creationIndex, int totalComponents, ComponentPools* componentPools,
                        std::shared_ptr<const ContextInfo> contextInfo,
                        std::unique_ptr<IRetainCounter> retainCounter) {
    _creationIndex = creationIndex;
    _totalComponents = totalComponents;
    _isEnabled = true;
    _components.assign(static_cast<std::size_t>(totalComponents), nullptr);
    _componentPools = componentPools;
    _contextInfoHolder = contextInfo ? std::move(contextInfo) : NoContextInfo(totalComponents);
    // The raw pointer is taken from the holder, so it has to be set after the holder, which keeps
    // the information alive.
    _contextInfo = _contextInfoHolder.get();
    _retainCounter = retainCounter ? std::move(retainCounter) : std::make_unique<SafeRetainCounter>(*this);
    DropCaches(true);
}

// Touches no slots: it relies on `InternalDestroy` having emptied them.
void Entity::Reactivate(int creationIndex) {
    _creationIndex = creationIndex;
    _isEnabled = true;
    _toStringCache.reset();
}

void Entity::name(std::string value) {
    _name = std::move(value);
    _toStringCache.reset();
}

void Entity::CheckIndex(int index) const {
    if (index < 0 || index >= _totalComponents)
        throw runtime::ArgumentOutOfRangeException("index", "Component index " + std::to_string(index) +
                                                                " is outside 0.." +
                                                                std::to_string(_totalComponents - 1));
}

// Returns a reference, so the absent case needs a static null pointer to refer to. A reference to
// a real slot shows whatever the slot holds later; copy the pointer to keep the instance.
const ComponentPtr& Entity::Slot(int index) const {
    static const ComponentPtr none;
    if (index < 0)
        return none;
    CheckIndex(index);
    return _components[static_cast<std::size_t>(index)];
}

void Entity::DropCaches(bool indices) {
    _componentsCache.reset();
    if (indices)
        _componentIndicesCache.reset();
    _toStringCache.reset();
}

void Entity::ThrowIfCannotAdd(int index) const {
    CheckIndex(index);
    // A lambda, so the text is built only when a check fails.
    auto message = [&] {
        return "Cannot add component '" + _contextInfo->componentNames()[static_cast<std::size_t>(index)] +
               "' to " + ToString() + "!";
    };
    if (!_isEnabled)
        throw EntityIsNotEnabledException(message());
    if (_components[static_cast<std::size_t>(index)])
        throw EntityAlreadyHasComponentException(
            index, message(),
            "You should check if an entity already has the component before adding it or use "
            "entity.ReplaceComponent().");
}

void Entity::AddComponent(int index, ComponentPtr component) {
    ThrowIfCannotAdd(index);
    // The id and the modified mark are set before the event, so handlers already see them.
    if (auto* ref = dynamic_cast<IEntityIdRef*>(component.get()))
        ref->entityId(_creationIndex);
    if (auto* mod = dynamic_cast<IModifiable*>(component.get()))
        mod->modified(true);
    _components[static_cast<std::size_t>(index)] = component;
    DropCaches(true);
    OnComponentAdded.Raise(*this, index, component);
}

void Entity::RemoveComponent(int index) {
    CheckIndex(index);
    auto message = [&] {
        return "Cannot remove component '" + _contextInfo->componentNames()[static_cast<std::size_t>(index)] +
               "' from " + ToString() + "!";
    };
    if (!_isEnabled)
        throw EntityIsNotEnabledException(message());
    if (!_components[static_cast<std::size_t>(index)])
        throw EntityDoesNotHaveComponentException(
            index, message(), "You should check if an entity has the component before removing it.");
    InternalReplace(index, nullptr);
}

// With a present slot, null removes and anything else replaces; with an empty slot, null does
// nothing and no event is raised.
void Entity::ReplaceComponent(int index, ComponentPtr component) {
    CheckIndex(index);
    if (!_isEnabled)
        throw EntityIsNotEnabledException("Cannot replace component '" +
                                          _contextInfo->componentNames()[static_cast<std::size_t>(index)] +
                                          "' on " + ToString() + "!");
    if (_components[static_cast<std::size_t>(index)])
        InternalReplace(index, std::move(component));
    else if (component)
        AddComponent(index, std::move(component));
}

void Entity::InternalReplace(int index, ComponentPtr replacement) {
    _toStringCache.reset();
    auto& slot = _components[static_cast<std::size_t>(index)];
    // This copy keeps the outgoing instance alive once the slot is overwritten, for the handlers
    // and for `Leave`.
    ComponentPtr previous = slot;
    // Replacing an instance with itself is a commit: only the event is raised. Going on to `Leave`
    // would reset the component and pool it while it is still in its slot.
    if (replacement == previous) {
        OnComponentReplaced.Raise(*this, index, previous, previous);
        return;
    }
    slot = replacement;
    _componentsCache.reset();
    if (replacement) {
        OnComponentReplaced.Raise(*this, index, previous, replacement);
    } else {
        // Only a removal changes which indices are present; a replacement keeps the index list
        // valid.
        _componentIndicesCache.reset();
        OnComponentRemoved.Raise(*this, index, previous);
    }
    // Runs after the events, so handlers still read the old values, and a handler that creates a
    // component of this index cannot be given this instance.
    Leave(index, previous);
}

// Strips the instance of its state and its tie to this entity before pooling it. One that is not
// `IResetable` keeps its field values and brings them to its next user.
void Entity::Leave(int index, const ComponentPtr& instance) {
    if (auto* r = dynamic_cast<IResetable*>(instance.get()))
        r->Reset();
    if (auto* ref = dynamic_cast<IEntityIdRef*>(instance.get()))
        ref->entityId(0);
    if (auto* mod = dynamic_cast<IModifiable*>(instance.get()))
        mod->modified(false);
    GetComponentPool(index).push_back(instance);
}

bool Entity::HasComponents(const std::vector<int>& indices) const {
    // An empty list gives true here and false in `HasAnyComponent`; a negative index counts as
    // absent.
    for (int i : indices)
        if (!HasComponent(i))
            return false;
    return true;
}

bool Entity::HasAnyComponent(const std::vector<int>& indices) const {
    for (int i : indices)
        if (HasComponent(i))
            return true;
    return false;
}

Snapshot<ComponentPtr> Entity::GetComponents() const {
    if (!_componentsCache) {
        std::vector<ComponentPtr> list;
        for (const auto& c : _components)
            if (c)
                list.push_back(c);
        // The list is const and never edited: a later change drops the cache and a new list is
        // built.
        _componentsCache = std::make_shared<const std::vector<ComponentPtr>>(std::move(list));
    }
    return Snapshot<ComponentPtr>(_componentsCache);
}

Snapshot<int> Entity::GetComponentIndices() const {
    if (!_componentIndicesCache) {
        std::vector<int> list;
        for (int i = 0; i < _totalComponents; ++i)
            if (_components[static_cast<std::size_t>(i)])
                list.push_back(i);
        _componentIndicesCache = std::make_shared<const std::vector<int>>(std::move(list));
    }
    return Snapshot<int>(_componentIndicesCache);
}

void Entity::RemoveAllComponents() {
    _toStringCache.reset();
    for (int i = 0; i < _totalComponents; ++i)
        if (_components[static_cast<std::size_t>(i)])
            InternalReplace(i, nullptr);
}

std::vector<ComponentPtr>& Entity::GetComponentPool(int index) {
    CheckIndex(index);
    return (*_componentPools)[static_cast<std::size_t>(index)];
}

ComponentPtr Entity::CreateComponent(int index, const ComponentType& type) {
    auto& pool = GetComponentPool(index);
    if (!pool.empty()) {
        ComponentPtr top = std::move(pool.back());
        pool.pop_back();
        return top;
    }
    return type.create();
}

void Entity::FireModifiedEvent(int index, ComponentPtr component) {
    // A null component passes the cast as null, so the event is still raised.
    if (auto* mod = dynamic_cast<IModifiable*>(component.get()))
        mod->modified(true);
    OnComponentReplaced.Raise(*this, index, component, component);
}

void Entity::Release(const RetainOwner* owner) {
    // Throws for an owner the counter does not know, before any event.
    _retainCounter->Release(owner);
    if (_retainCounter->retainCount() == 0)
        OnEntityReleased.Raise(*this);
}

// Only raises events; the flag and slots are not changed here, so before-destroy handlers can
// still read the components.
void Entity::Destroy() {
    if (!_isEnabled)
        throw EntityIsNotEnabledException("Cannot destroy " + ToString() + "!");
    OnEntityBeforeDestroy.Raise(*this);
    OnEntityDestroyed.Raise(*this);
}

void Entity::InternalDestroy() {
    // Disabled first, so handlers of the removals below cannot add components again.
    _isEnabled = false;
    _name.clear();
    _toStringCache.reset();
    RemoveAllComponents();
    // Handlers are cleared only after the removals, so they hear of each one. `OnEntityReleased`
    // is left alone, because owners may release the entity after its destruction.
    OnComponentAdded.Clear();
    OnComponentReplaced.Clear();
    OnComponentRemoved.Clear();
    OnEntityBeforeDestroy.Clear();
    OnEntityDestroyed.Clear();
}

// The reference is to the cached text, which the next change of components or name discards. An
// entity 7 without components reads "Entity_7()".
const std::string& Entity::ToString() const {
    if (!_toStringCache) {
        std::string s = "Entity_" + std::to_string(_creationIndex) + "(";
        bool first = true;
        for (int i = 0; i < _totalComponents; ++i) {
            if (!_components[static_cast<std::size_t>(i)])
                continue;
            if (!first)
                s += ", ";
            first = false;
            s += _contextInfo->DisplayName(i);
        }
        s += ")";
        _toStringCache = std::move(s);
    }
    return *_toStringCache;
}

namespace detail {
// An exception leaving a destructor during unwinding would end the program through
// `std::terminate`, so everything thrown by the commit stops here.
void CommitWhileUnwinding(const std::function<void()>& commit) {
    try {
        commit();
    } catch (const std::exception& e) {
        runtime::Log::Error(std::string("[Ecs] A change tracker could not commit while an error unwound: ") +
                            e.what());
    } catch (...) {
        runtime::Log::Error("[Ecs] A change tracker could not commit while an error unwound");
    }
}
} // namespace detail

} // namespace ecs
