// An entity: one component slot per component index of its context, six events, a retain count and
// the typed value API through which game code reads and changes state.
//
// Entities are made, reused and destroyed by their context, which owns every entity object for its
// whole life; pointers to an entity stay valid, but a destroyed entity may come back enabled under a new
// creation index, so code that waits holds an `EntityWeakRef` or a retain rather than a bare pointer.
//
// The slot of a component class's index holds an instance of exactly that class (the typed API and
// `CreateComponent` keep it so), which lets `Get<T>` and `Has<T>` be a table read and a load.
//
// A change of state is published by a commit: the component-replaced event with the same instance as old
// and new component. `Set`, `Change`, `SetFlag`, `Add` of a present component and the change trackers
// commit for the caller.
#pragma once

#include "ecs/component.hpp"
#include "ecs/context_info.hpp"
#include "ecs/event_list.hpp"
#include "ecs/math_operator.hpp"
#include "ecs/retain_counter.hpp"
#include "ecs/snapshot.hpp"
#include "runtime/time/date_time.hpp"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ecs {

class Entity;
class Context;
template <typename Owner, typename T>
class ChangeTracker;
template <typename T>
using EntityChangeTracker = ChangeTracker<Entity, T>;

using ComponentPools = std::vector<std::vector<ComponentPtr>>;
using EntityComponentChanged = EventList<Entity&, int, const ComponentPtr&>;
using EntityComponentReplaced = EventList<Entity&, int, const ComponentPtr&, const ComponentPtr&>;
using EntityEvent = EventList<Entity&>;

/// A component with one typed value: `ValueType`, `GetValue()`, `SetValue(v)`.
template <typename T>
concept ValueComponentType = requires(T& c, const T& cc) {
    typename T::ValueType;
    { cc.GetValue() };
    c.SetValue(std::declval<const typename T::ValueType&>());
};

class Entity {
public:
    EntityComponentChanged OnComponentAdded;
    EntityComponentChanged OnComponentRemoved;
    EntityComponentReplaced OnComponentReplaced;
    EntityEvent OnEntityReleased;
    EntityEvent OnEntityBeforeDestroy;
    EntityEvent OnEntityDestroyed;

    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // ---- index-based core -------------------------------------------------------------------------

    /// Set-up by the context. Without information the entity makes "No Context" with index names; without
    /// a counter it makes a `SafeRetainCounter`.
    void Initialize(int creationIndex, int totalComponents, ComponentPools* componentPools,
                    std::shared_ptr<const ContextInfo> contextInfo,
                    std::unique_ptr<IRetainCounter> retainCounter = nullptr);
    void Reactivate(int creationIndex);

    int totalComponents() const { return _totalComponents; }
    int creationIndex() const { return _creationIndex; }
    bool isEnabled() const { return _isEnabled; }
    ComponentPools& componentPools() const { return *_componentPools; }
    const ContextInfo& contextInfo() const { return *_contextInfo; }
    IRetainCounter& retainCounter() const { return *_retainCounter; }
    /// The entity's number among its context's entity objects, kept across reuse.
    int objectId() const { return _objectId; }

    const std::string& name() const { return _name; }
    void name(std::string value);

    /// Fails when destroyed (`EntityIsNotEnabledException`) or present
    /// (`EntityAlreadyHasComponentException`).
    void AddComponent(int index, ComponentPtr component);
    /// Fails when destroyed or absent (`EntityDoesNotHaveComponentException`).
    void RemoveComponent(int index);
    /// Replaces; adds when absent; a null component removes. Fails when destroyed.
    void ReplaceComponent(int index, ComponentPtr component);

    /// Null when absent or the index is negative. An index at or past `totalComponents` is out of range.
    IComponent* GetComponent(int index) const { return Slot(index).get(); }
    const ComponentPtr& GetComponentPtr(int index) const { return Slot(index); }
    bool HasComponent(int index) const { return Slot(index) != nullptr; }
    bool HasComponents(const std::vector<int>& indices) const;
    bool HasAnyComponent(const std::vector<int>& indices) const;
    /// Present components (indices), ascending; cached until the next add or removal.
    Snapshot<ComponentPtr> GetComponents() const;
    Snapshot<int> GetComponentIndices() const;
    /// Removes every present component, ascending, one removed event each.
    void RemoveAllComponents();

    /// The shared spare-instance stack of an index.
    std::vector<ComponentPtr>& GetComponentPool(int index);
    /// The instance last returned to the index's pool, or a new one; not added.
    ComponentPtr CreateComponent(int index, const ComponentType& type);
    template <typename T>
    std::shared_ptr<T> CreateComponent(int index);

    /// The modification event: an `IModifiable` is marked, then the replaced event with `component` on
    /// both sides. No checks.
    void FireModifiedEvent(int index, ComponentPtr component);
    /// The modification event for the component at `index` (null on both sides when absent).
    void CommitChanges(int index) { FireModifiedEvent(index, Slot(index)); }

    int retainCount() const { return _retainCounter->retainCount(); }
    void Retain(const RetainOwner* owner) { _retainCounter->Retain(owner); }
    /// Raises `OnEntityReleased` each time the count reaches 0.
    void Release(const RetainOwner* owner);

    /// Asks the context to destroy the entity: before-destroy, then destroyed (whose first subscriber is
    /// the context). Fails when already destroyed.
    void Destroy();
    /// The destruction itself; only the context calls it.
    void InternalDestroy();
    void RemoveAllOnEntityReleasedHandlers() { OnEntityReleased.Clear(); }

    /// "Entity_12(Position, Health)".
    const std::string& ToString() const;

    // ---- typed value API ---------------------------------------------------------------------------
    // T is a component class of this entity's context; any other class is a
    // `ComponentIsNotInContextException` before anything changes.

    template <typename T>
    T* Get() const {
        return static_cast<T*>(_components[static_cast<std::size_t>(IndexOf<T>())].get());
    }
    template <typename T>
    bool Has() const {
        return _components[static_cast<std::size_t>(IndexOf<T>())] != nullptr;
    }
    /// The value, or `defaultVal` when absent.
    template <ValueComponentType T>
    typename T::ValueType Get(const typename T::ValueType& defaultVal) const {
        const T* c = Get<T>();
        return c ? typename T::ValueType(c->GetValue()) : defaultVal;
    }

    /// Present and `useExisted`: the instance, after one modification event. Absent: a pooled or new
    /// instance is added (added event) and returned. Present and not `useExisted`: fails.
    template <typename T>
    T& Add(bool useExisted = true);
    /// A pooled or new instance put in place by replace (added when absent).
    template <typename T>
    T& ReplaceNew();
    /// Absent and `ignoreNotFound`: nothing; absent otherwise: fails.
    template <typename T>
    void Remove(bool ignoreNotFound = true);
    /// `Add<T>(true)` or `Remove<T>(true)`.
    template <typename T>
    void SetFlag(bool exists);
    template <typename T>
    void CommitChanges() {
        CommitChanges(IndexOf<T>());
    }
    /// Adds when absent (added event, the instance still holding its old value), writes, then commits
    /// once, also when the value did not change.
    template <ValueComponentType T>
    void Set(const typename T::ValueType& value);
    /// `Set(current + delta)`, current being 0 when absent: exactly one modification event.
    template <ValueComponentType T>
        requires MathOperatorTraits<typename T::ValueType>::supported
    void Change(const typename T::ValueType& delta);
    /// A guard that gets or adds T now and commits once when it goes out of scope.
    template <typename T>
    [[nodiscard]] EntityChangeTracker<T> Change();

    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, std::string>
    std::string GetString() const {
        return Get<T>(std::string());
    }
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, bool>
    bool GetBool() const {
        return Get<T>(false);
    }
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, int>
    int GetInt() const {
        return Get<T>(0);
    }
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, std::int64_t>
    std::int64_t GetLong() const {
        return Get<T>(0);
    }
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, float>
    float GetFloat() const {
        return Get<T>(0.0f);
    }
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, double>
    double GetDouble() const {
        return Get<T>(0.0);
    }

    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, runtime::BigInteger>
    runtime::BigInteger GetBigInt(const std::optional<runtime::BigInteger>& defaultVal = std::nullopt) const {
        return Get<T>(defaultVal.value_or(runtime::BigInteger()));
    }
    /// The date, or `defaultVal` (the minimum date when none) when absent.
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, runtime::DateTime>
    runtime::DateTime GetDateTime(const std::optional<runtime::DateTime>& defaultVal = std::nullopt) const {
        return Get<T>(defaultVal.value_or(runtime::DateTime::MinValue()));
    }
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, runtime::DateTime>
    std::int64_t GetTicks(const std::optional<runtime::DateTime>& defaultVal = std::nullopt) const {
        return GetDateTime<T>(defaultVal).Ticks();
    }
    /// Ticks below 1 remove T; otherwise `Set` of the UTC date with those ticks.
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, runtime::DateTime>
    void SetFromTicks(std::optional<std::int64_t> ticksUtc) {
        if (!ticksUtc || *ticksUtc < 1)
            Remove<T>(true);
        else
            Set<T>(runtime::DateTime(*ticksUtc, runtime::DateTimeKind::Utc));
    }
    /// `Set(current + delta)`, current being the minimum date when absent.
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, runtime::DateTime>
    void Change(runtime::TimeSpan delta) {
        Set<T>(GetDateTime<T>() + delta);
    }

private:
    friend class Context;

    template <typename T>
    int IndexOf() const {
        return ComponentIndex<T>::FindIn(_contextInfo);
    }
    const ComponentPtr& Slot(int index) const;
    void CheckIndex(int index) const;
    void ThrowIfCannotAdd(int index) const;
    void InternalReplace(int index, ComponentPtr replacement);
    void Leave(int index, const ComponentPtr& instance);
    void DropCaches(bool indices);

    int _creationIndex = 0;
    bool _isEnabled = false;
    std::string _name;
    int _totalComponents = 0;
    std::vector<ComponentPtr> _components;
    ComponentPools* _componentPools = nullptr;
    const ContextInfo* _contextInfo = nullptr;
    std::shared_ptr<const ContextInfo> _contextInfoHolder;
    std::unique_ptr<IRetainCounter> _retainCounter;
    int _objectId = 0;
    mutable std::shared_ptr<const std::vector<ComponentPtr>> _componentsCache;
    mutable std::shared_ptr<const std::vector<int>> _componentIndicesCache;
    mutable std::optional<std::string> _toStringCache;
};

using IEntity = Entity;

/// Compares entities by identity; the hash is the creation index.
struct EntityEqualityComparer {
    bool operator()(const Entity* a, const Entity* b) const { return a == b; }
    std::size_t operator()(const Entity* e) const { return static_cast<std::size_t>(e->creationIndex()); }
};

namespace detail {
/// Commits on behalf of a guard that ends while an error unwinds: a failure is logged, not thrown.
void CommitWhileUnwinding(const std::function<void()>& commit);
} // namespace detail

/// A change scope over one component of an entity or one unique component of a context: gets or adds T
/// when made; `Component()` and `Value()` read and write without events; one commit when the guard ends,
/// however many writes happened, also when the scope ends by an error (then a failing commit is logged).
template <typename Owner, typename T>
class [[nodiscard]] ChangeTracker {
public:
    ChangeTracker(Owner& owner, std::shared_ptr<T> component)
        : _owner(&owner)
        , _component(std::move(component))
        , _uncaught(std::uncaught_exceptions()) {}
    ChangeTracker(ChangeTracker&& other) noexcept
        : _owner(std::exchange(other._owner, nullptr))
        , _component(std::move(other._component))
        , _uncaught(other._uncaught) {}
    ChangeTracker(const ChangeTracker&) = delete;
    ChangeTracker& operator=(const ChangeTracker&) = delete;
    ChangeTracker& operator=(ChangeTracker&&) = delete;
    ~ChangeTracker() noexcept(false) {
        if (!_owner)
            return;
        Owner* owner = _owner;
        if (std::uncaught_exceptions() > _uncaught)
            detail::CommitWhileUnwinding([owner] { owner->template CommitChanges<T>(); });
        else
            owner->template CommitChanges<T>();
    }

    T& Component() const { return *_component; }
    T* operator->() const { return _component.get(); }
    operator T&() const { return *_component; }

    auto Value() const
        requires ValueComponentType<T>
    {
        return _component->GetValue();
    }
    /// A template so that a tracker over a record component, which has no `ValueType`, still compiles.
    template <typename U = T>
    void Value(const typename U::ValueType& value)
        requires ValueComponentType<U>
    {
        _component->SetValue(value);
    }

private:
    Owner* _owner;
    std::shared_ptr<T> _component;
    int _uncaught;
};

// ---- template bodies -------------------------------------------------------------------------------

template <typename T>
std::shared_ptr<T> Entity::CreateComponent(int index) {
    auto& pool = GetComponentPool(index);
    if (!pool.empty()) {
        auto typed = std::dynamic_pointer_cast<T>(pool.back());
        if (!typed)
            throw runtime::InvalidCastException("The pool of component index " + std::to_string(index) +
                                                " holds another class");
        pool.pop_back();
        return typed;
    }
    return std::make_shared<T>();
}

template <typename T>
T& Entity::Add(bool useExisted) {
    int index = IndexOf<T>();
    const auto& slot = _components[static_cast<std::size_t>(index)];
    if (slot && useExisted) {
        ComponentPtr keep = slot;
        FireModifiedEvent(index, keep);
        return *static_cast<T*>(keep.get());
    }
    ThrowIfCannotAdd(index);
    auto instance = CreateComponent<T>(index);
    T& ref = *instance;
    AddComponent(index, std::move(instance));
    return ref;
}

template <typename T>
T& Entity::ReplaceNew() {
    int index = IndexOf<T>();
    if (!_isEnabled)
        ReplaceComponent(index, nullptr); // fails with the not-enabled error
    auto instance = CreateComponent<T>(index);
    T& ref = *instance;
    ReplaceComponent(index, std::move(instance));
    return ref;
}

template <typename T>
void Entity::Remove(bool ignoreNotFound) {
    int index = IndexOf<T>();
    if (!_components[static_cast<std::size_t>(index)] && ignoreNotFound)
        return;
    RemoveComponent(index);
}

template <typename T>
void Entity::SetFlag(bool exists) {
    if (exists)
        Add<T>(true);
    else
        Remove<T>(true);
}

template <ValueComponentType T>
void Entity::Set(const typename T::ValueType& value) {
    int index = IndexOf<T>();
    T* c = static_cast<T*>(_components[static_cast<std::size_t>(index)].get());
    if (!c)
        c = &Add<T>(true);
    c->SetValue(value);
    CommitChanges(index);
}

template <ValueComponentType T>
    requires MathOperatorTraits<typename T::ValueType>::supported
void Entity::Change(const typename T::ValueType& delta) {
    const T* c = Get<T>();
    typename T::ValueType current = c ? typename T::ValueType(c->GetValue()) : typename T::ValueType{};
    Set<T>(MathOperator::Add(current, delta));
}

template <typename T>
EntityChangeTracker<T> Entity::Change() {
    int index = IndexOf<T>();
    if (const auto& slot = _components[static_cast<std::size_t>(index)])
        return EntityChangeTracker<T>(*this, std::static_pointer_cast<T>(slot));
    ThrowIfCannotAdd(index);
    auto instance = CreateComponent<T>(index);
    AddComponent(index, instance);
    return EntityChangeTracker<T>(*this, std::move(instance));
}

} // namespace ecs
