// A context owns the entities of one part of the game world. It hands out creation indices, recycles
// destroyed entity objects (the most recently released first), keeps one group per matcher current
// as components come and go, and keeps unique components, each on its own carrier entity.
//
// A component change updates every group of that index in two phases: all groups settle their
// membership first, then the added and removed events of the groups that changed are raised, in group
// creation order. A replace or commit reaches only groups that hold the entity.
//
// The context owns every entity object until it is itself destroyed; its destructor raises nothing.
#pragma once

#include "ecs/entity.hpp"
#include "ecs/entity_set.hpp"
#include "ecs/errors.hpp"
#include "ecs/group.hpp"
#include "ecs/matcher.hpp"
#include "ecs/object_cache.hpp"
#include "runtime/ordered_map.hpp"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ecs {

class Context;
template <typename T>
using ContextChangeTracker = ChangeTracker<Context, T>;

using ContextEntityChanged = EventList<Context&, Entity&>;
using ContextGroupChanged = EventList<Context&, Group&>;
using RetainCounterFactory = std::function<std::unique_ptr<IRetainCounter>(Entity&)>;

/// The contract of a named entity index kept by a context.
class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& name() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// The value API on a context's unique components, shared by the context and its typed wrappers.
/// `Self` provides `Context& Raw()`. Unlike on an entity, `Add` and `SetFlag(true)` of a present
/// component return or keep it without an event.
template <typename Self>
class UniqueComponents {
public:
    template <typename T>
    Entity* GetSingleEntity();
    template <typename T>
    T* Get();
    template <typename T>
    bool Has();
    /// No carrier: a new carrier named after the class with a new T. Carrier and `useExisted`: its
    /// component, no event. Carrier otherwise: `EntityAlreadyHasComponentException`.
    template <typename T>
    T& Add(bool useExisted = true);
    /// Destroys the carrier through the context; the carrier's own destroy events are not raised.
    template <typename T>
    void Remove();
    template <typename T>
    void SetFlag(bool exists);
    /// The modification event on the carrier; nothing without a carrier.
    template <typename T>
    void CommitChanges();
    template <ValueComponentType T>
    void Set(const typename T::ValueType& value);
    /// Null removes the carrier.
    template <ValueComponentType T>
    void Set(const std::optional<typename T::ValueType>& value);
    template <ValueComponentType T>
    typename T::ValueType Get(const typename T::ValueType& defaultVal);
    template <ValueComponentType T>
        requires MathOperatorTraits<typename T::ValueType>::supported
    void Change(const typename T::ValueType& delta);
    template <typename T>
    [[nodiscard]] ContextChangeTracker<T> Change();

    template <ValueComponentType T>
    std::string GetString() {
        return Get<T>(std::string());
    }
    template <ValueComponentType T>
    bool GetBool() {
        return Get<T>(false);
    }
    template <ValueComponentType T>
    int GetInt() {
        return Get<T>(0);
    }
    template <ValueComponentType T>
    std::int64_t GetLong() {
        return Get<T>(0);
    }
    template <ValueComponentType T>
    float GetFloat() {
        return Get<T>(0.0f);
    }
    template <ValueComponentType T>
    double GetDouble() {
        return Get<T>(0.0);
    }
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, runtime::BigInteger>
    runtime::BigInteger GetBigInt(const std::optional<runtime::BigInteger>& defaultVal = std::nullopt) {
        return Get<T>(defaultVal.value_or(runtime::BigInteger()));
    }
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, runtime::DateTime>
    runtime::DateTime GetDateTime(const std::optional<runtime::DateTime>& defaultVal = std::nullopt) {
        return Get<T>(defaultVal.value_or(runtime::DateTime::MinValue()));
    }
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, runtime::DateTime>
    std::int64_t GetTicks(const std::optional<runtime::DateTime>& defaultVal = std::nullopt) {
        return GetDateTime<T>(defaultVal).Ticks();
    }
    /// Ticks below 1 (or none) remove the carrier; otherwise `Set` of the UTC date with those ticks.
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, runtime::DateTime>
    void SetFromTicks(std::optional<std::int64_t> ticksUtc) {
        if (!ticksUtc || *ticksUtc < 1)
            Remove<T>();
        else
            Set<T>(runtime::DateTime(*ticksUtc, runtime::DateTimeKind::Utc));
    }
    /// `Set(current + delta)`, current being the minimum date without a carrier.
    template <ValueComponentType T>
        requires std::same_as<typename T::ValueType, runtime::DateTime>
    void Change(runtime::TimeSpan delta) {
        Set<T>(GetDateTime<T>() + delta);
    }

private:
    Context& Ctx() { return static_cast<Self*>(this)->Raw(); }
};

class Context : public RetainOwner, public UniqueComponents<Context> {
public:
    ContextEntityChanged OnEntityCreated;
    ContextEntityChanged OnEntityWillBeDestroyed;
    ContextEntityChanged OnEntityDestroyed;
    ContextGroupChanged OnGroupCreated;

    /// Start index 0, made-up information ("Unnamed Context", "Index 0", ...), safe retain counting.
    explicit Context(int totalComponents);
    /// `contextInfo` must name `totalComponents` components (`ContextInfoException`).
    Context(int totalComponents, int startCreationIndex, std::shared_ptr<const ContextInfo> contextInfo,
            RetainCounterFactory retainCounterFactory = nullptr);
    /// Everything from the information: its component count, start index 1.
    explicit Context(std::shared_ptr<const ContextInfo> contextInfo);
    ~Context() override;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Context& Raw() { return *this; }

    int totalComponents() const { return _totalComponents; }
    ComponentPools& componentPools() { return _componentPools; }
    const ContextInfo& contextInfo() const { return *_contextInfo; }
    const std::shared_ptr<const ContextInfo>& sharedContextInfo() const { return _contextInfo; }
    int count() const { return _entities.size(); }
    int reusableEntitiesCount() const { return static_cast<int>(_reusableEntities.size()); }
    int retainedEntitiesCount() const { return _retainedEntities.size(); }

    Entity& CreateEntity();
    Entity& CreateEntity(std::string name);
    /// Fails with `ContextDoesNotContainEntityException` when the entity is not live here.
    void DestroyEntity(Entity& entity);
    /// Destroys every live entity (also those that handlers create meanwhile), then fails with
    /// `ContextStillHasRetainedEntitiesException` when some holder still retains a destroyed one.
    void DestroyAllEntities();
    bool HasEntity(const Entity& entity) const { return _entities.Contains(entity); }
    /// The live entities in set order; cached until the next create or destroy.
    EntityArray GetEntities() const;
    Entity* GetEntity(int creationIndex) const;

    /// The one group of an equal matcher; a new group holds the matching live entities at once.
    Group& GetGroup(const Matcher& matcher);
    /// The group of the shared all-of (any-of) matcher of these classes.
    template <typename... Ts>
    Group& AllOf() {
        return GetGroup(_contextInfo->AllOf<Ts...>());
    }
    template <typename... Ts>
    Group& AnyOf() {
        return GetGroup(_contextInfo->AnyOf<Ts...>());
    }
    /// The groups in creation order (for collectors and debugging views).
    const std::vector<std::unique_ptr<Group>>& groups() const { return _groupList; }

    using UniqueComponents<Context>::GetSingleEntity;
    Entity* GetSingleEntity(int componentIndex);
    IComponent* GetUniqueComponent(int componentIndex);
    IComponent* ModifyUniqueComponent(int componentIndex);
    template <typename T>
    T* GetUnique() {
        return static_cast<T*>(GetUniqueComponent(ComponentIndex<T>::FindIn(_contextInfo.get())));
    }
    template <typename T>
    T& AddUnique(bool useExisted);
    template <typename T>
    T* ModifyUnique() {
        return static_cast<T*>(ModifyUniqueComponent(ComponentIndex<T>::FindIn(_contextInfo.get())));
    }
    template <typename T>
    void SetModifiedUnique() {
        if (Entity* carrier = GetSingleEntity(ComponentIndex<T>::FindIn(_contextInfo.get())))
            carrier->CommitChanges<T>();
    }
    template <typename T>
    bool HasUnique() {
        return GetSingleEntity(ComponentIndex<T>::FindIn(_contextInfo.get())) != nullptr;
    }
    template <typename T>
    void RemoveUnique() {
        if (Entity* carrier = GetSingleEntity(ComponentIndex<T>::FindIn(_contextInfo.get())))
            DestroyEntity(*carrier);
    }

    void AddEntityIndex(std::unique_ptr<IEntityIndex> entityIndex);
    IEntityIndex& GetEntityIndex(const std::string& name);

    /// The next creation index becomes 0.
    void ResetCreationIndex() { _creationIndex = 0; }
    void ClearComponentPool(int index);
    void ClearComponentPools();
    /// Destroys all, resets the creation index and, when asked, drops the subscribers of the
    /// context's four events (the creation-index lookup keeps working).
    void Reset(bool clearHandlers);

    /// The information's name.
    std::string ToString() const override { return _contextInfo->name(); }

private:
    struct PendingGroupEvent {
        GroupChanged::Pinned pinned;
        Group* group;
    };

    void SubscribeBookkeeping();
    void AddToLookup(Context&, Entity& entity);
    void RemoveFromLookup(Context&, Entity& entity);
    void UpdateGroupsComponentAddedOrRemoved(Entity& entity, int index, const ComponentPtr& component);
    void UpdateGroupsComponentReplaced(Entity& entity, int index, const ComponentPtr& previous,
                                       const ComponentPtr& next);
    void OnEntityReleasedHandler(Entity& entity);
    void OnDestroyEntity(Entity& entity);

    int _totalComponents;
    ComponentPools _componentPools;
    std::shared_ptr<const ContextInfo> _contextInfo;
    RetainCounterFactory _retainCounterFactory;
    std::vector<std::unique_ptr<Entity>> _allEntities; // every entity object ever made, by object number
    EntitySet _entities;
    std::vector<Entity*> _reusableEntities;
    EntitySet _retainedEntities;
    runtime::OrderedMap<std::string, std::unique_ptr<IEntityIndex>> _entityIndices;
    std::unordered_map<Matcher, Group*, MatcherHash> _groups; // lookup only
    std::vector<std::unique_ptr<Group>> _groupList;           // creation order
    std::vector<std::vector<Group*>> _groupsForIndex;
    std::vector<Group*> _groupForSingle;
    ObjectPool<std::vector<PendingGroupEvent>> _groupChangedListPool;
    std::unordered_map<int, Entity*> _entitiesLookup; // lookup only
    int _creationIndex;
    mutable std::shared_ptr<const std::vector<Entity*>> _entitiesCache;

    EntityComponentChanged::Delegate _cachedEntityChanged;
    EntityComponentReplaced::Delegate _cachedComponentReplaced;
    EntityEvent::Delegate _cachedEntityReleased;
    EntityEvent::Delegate _cachedDestroyEntity;
};

using IContext = Context;

/// A typed handle of one context: the same unique-component API, plus entity creation and removal.
class IContextWrapper : public UniqueComponents<IContextWrapper> {
public:
    explicit IContextWrapper(Context& raw)
        : _raw(&raw) {}
    Context& Raw() const { return *_raw; }

    Entity& CreateEntity() { return _raw->CreateEntity(); }
    bool HasEntity(const Entity& entity) const { return _raw->HasEntity(entity); }
    /// Every entity destroyed, the creation index back to 0, handlers kept.
    void RemoveAll() { _raw->Reset(false); }
    Group& GetGroup(const Matcher& matcher) { return _raw->GetGroup(matcher); }
    template <typename... Ts>
    Group& AllOf() {
        return _raw->AllOf<Ts...>();
    }
    template <typename... Ts>
    Group& AnyOf() {
        return _raw->AnyOf<Ts...>();
    }

private:
    Context* _raw;
};

// ---- template bodies -------------------------------------------------------------------------------

template <typename T>
T& Context::AddUnique(bool useExisted) {
    int index = ComponentIndex<T>::FindIn(_contextInfo.get());
    if (Entity* carrier = GetSingleEntity(index)) {
        if (useExisted)
            return *static_cast<T*>(carrier->GetComponent(index));
        throw EntityAlreadyHasComponentException(
            index,
            "Cannot add component '" + _contextInfo->componentNames()[static_cast<std::size_t>(index)] +
                "' to " + carrier->ToString() + "!",
            "You should check if an entity already has the component.");
    }
    const auto* type =
        runtime::TypeRegistry::HasCurrent() ? runtime::TypeRegistry::Current().Find(typeid(T)) : nullptr;
    Entity& carrier = CreateEntity(type ? std::string(type->Name()) : std::string());
    auto instance = carrier.CreateComponent<T>(index);
    T& ref = *instance;
    carrier.AddComponent(index, std::move(instance));
    return ref;
}

template <typename Self>
template <typename T>
Entity* UniqueComponents<Self>::GetSingleEntity() {
    return Ctx().GetSingleEntity(ComponentIndex<T>::FindIn(&Ctx().contextInfo()));
}

template <typename Self>
template <typename T>
T* UniqueComponents<Self>::Get() {
    return Ctx().template GetUnique<T>();
}

template <typename Self>
template <typename T>
bool UniqueComponents<Self>::Has() {
    return Ctx().template HasUnique<T>();
}

template <typename Self>
template <typename T>
T& UniqueComponents<Self>::Add(bool useExisted) {
    return Ctx().template AddUnique<T>(useExisted);
}

template <typename Self>
template <typename T>
void UniqueComponents<Self>::Remove() {
    Ctx().template RemoveUnique<T>();
}

template <typename Self>
template <typename T>
void UniqueComponents<Self>::SetFlag(bool exists) {
    if (exists)
        Add<T>(true);
    else
        Remove<T>();
}

template <typename Self>
template <typename T>
void UniqueComponents<Self>::CommitChanges() {
    Ctx().template SetModifiedUnique<T>();
}

template <typename Self>
template <ValueComponentType T>
void UniqueComponents<Self>::Set(const typename T::ValueType& value) {
    T& c = Add<T>(true);
    c.SetValue(value);
    CommitChanges<T>();
}

template <typename Self>
template <ValueComponentType T>
void UniqueComponents<Self>::Set(const std::optional<typename T::ValueType>& value) {
    if (value)
        Set<T>(*value);
    else
        Remove<T>();
}

template <typename Self>
template <ValueComponentType T>
typename T::ValueType UniqueComponents<Self>::Get(const typename T::ValueType& defaultVal) {
    T* c = Get<T>();
    return c ? typename T::ValueType(c->GetValue()) : defaultVal;
}

template <typename Self>
template <ValueComponentType T>
    requires MathOperatorTraits<typename T::ValueType>::supported
void UniqueComponents<Self>::Change(const typename T::ValueType& delta) {
    T* c = Get<T>();
    typename T::ValueType current = c ? typename T::ValueType(c->GetValue()) : typename T::ValueType{};
    Set<T>(MathOperator::Add(current, delta));
}

template <typename Self>
template <typename T>
ContextChangeTracker<T> UniqueComponents<Self>::Change() {
    Context& ctx = Ctx();
    int index = ComponentIndex<T>::FindIn(&ctx.contextInfo());
    Add<T>(true);
    Entity* carrier = ctx.GetSingleEntity(index);
    return ContextChangeTracker<T>(ctx, std::static_pointer_cast<T>(carrier->GetComponentPtr(index)));
}

} // namespace ecs
