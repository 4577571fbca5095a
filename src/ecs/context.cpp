/*
 * Runs the entity life cycle and routes component changes to groups. `CreateEntity` attaches four
 * cached delegates to an entity, and through them its later component changes, release and
 * destruction come back to the context. An entity object moves from `_entities` either straight to
 * `_reusableEntities` or by way of `_retainedEntities`, while `_allEntities` owns it throughout.
 * `GetGroup` files each group under its matcher and its component indices, and the update methods
 * use the latter to find the groups a change concerns. The creation-index lookup is an ordinary
 * subscriber of the context's own events, so clearing those events means subscribing it again.
 */
#include "ecs/context.hpp"

#include "ecs/errors.hpp"

namespace ecs {

namespace {
// Gives one made-up name per index, so 3 components yield "Index 0" to "Index 2" and the count
// check in the constructor holds.
std::shared_ptr<const ContextInfo> UnnamedInfo(int totalComponents) {
    std::vector<std::string> names;
    for (int i = 0; i < totalComponents; ++i)
        names.push_back("Index " + std::to_string(i));
    return std::make_shared<const ContextInfo>("Unnamed Context", std::move(names),
                                               std::vector<ComponentType>{}, false);
}
} // namespace

Context::Context(int totalComponents)
    : Context(totalComponents, 0, nullptr, nullptr) {}

// Must not be null, as the count is read from it here. It is passed as a copy because argument
// evaluation order is not fixed: a move could empty the pointer before `totalComponents()` is
// called.
Context::Context(std::shared_ptr<const ContextInfo> contextInfo)
    : Context(contextInfo->totalComponents(), 1, contextInfo, nullptr) {}

Context::Context(int totalComponents, int startCreationIndex, std::shared_ptr<const ContextInfo> contextInfo,
                 RetainCounterFactory retainCounterFactory)
    : _totalComponents(totalComponents)
    , _componentPools(static_cast<std::size_t>(totalComponents))
    , _contextInfo(contextInfo ? std::move(contextInfo) : UnnamedInfo(totalComponents))
    , _retainCounterFactory(std::move(retainCounterFactory))
    , _groupsForIndex(static_cast<std::size_t>(totalComponents))
    , _groupForSingle(static_cast<std::size_t>(totalComponents), nullptr)
    , _groupChangedListPool([] { return std::vector<PendingGroupEvent>(); },
                            [](std::vector<PendingGroupEvent>& list) { list.clear(); })
    , _creationIndex(startCreationIndex) {
    if (_contextInfo->totalComponents() != totalComponents)
        throw ContextInfoException(_contextInfo->name(), totalComponents, _contextInfo->componentNames());
    if (!_retainCounterFactory)
        _retainCounterFactory = [](Entity& e) { return std::make_unique<SafeRetainCounter>(e); };
    // Bound once and kept, so that `DestroyEntity` can remove exactly the release delegate that
    // `CreateEntity` added.
    _cachedEntityChanged = EntityComponentChanged::Bind<&Context::UpdateGroupsComponentAddedOrRemoved>(this);
    _cachedComponentReplaced = EntityComponentReplaced::Bind<&Context::UpdateGroupsComponentReplaced>(this);
    _cachedEntityReleased = EntityEvent::Bind<&Context::OnEntityReleasedHandler>(this);
    _cachedDestroyEntity = EntityEvent::Bind<&Context::OnDestroyEntity>(this);
    SubscribeBookkeeping();
}

// Members go in reverse order: groups, then entity objects; nothing is raised.
Context::~Context() {
    _entityIndices.clear(); // indices let go of their groups while those still exist
}

void Context::SubscribeBookkeeping() {
    OnEntityCreated.Add(ContextEntityChanged::Bind<&Context::AddToLookup>(this));
    OnEntityDestroyed.Add(ContextEntityChanged::Bind<&Context::RemoveFromLookup>(this));
}

void Context::AddToLookup(Context&, Entity& entity) {
    _entitiesLookup[entity.creationIndex()] = &entity;
}

// Runs before the object enters the reuse list, so `creationIndex()` is still the number it was
// stored under.
void Context::RemoveFromLookup(Context&, Entity& entity) {
    _entitiesLookup.erase(entity.creationIndex());
}

Entity& Context::CreateEntity() {
    Entity* entity;
    if (!_reusableEntities.empty()) {
        entity = _reusableEntities.back();
        _reusableEntities.pop_back();
        // A recycled object gets a fresh number: if the entity with index 1 is destroyed with no
        // other holder, the next call returns the same object with index 2, provided no other
        // entity was created between.
        entity->Reactivate(_creationIndex++);
    } else {
        auto made = std::make_unique<Entity>();
        entity = made.get();
        // The position the object is about to take in `_allEntities`, hence read before the
        // `push_back`; it stays the same across reuse, unlike the creation index.
        entity->_objectId = static_cast<int>(_allEntities.size());
        _allEntities.push_back(std::move(made));
        entity->Initialize(_creationIndex++, _totalComponents, &_componentPools, _contextInfo,
                           _retainCounterFactory(*entity));
    }
    _entities.Add(*entity);
    entity->Retain(this);
    _entitiesCache.reset();
    entity->OnComponentAdded.Add(_cachedEntityChanged);
    entity->OnComponentRemoved.Add(_cachedEntityChanged);
    entity->OnComponentReplaced.Add(_cachedComponentReplaced);
    entity->OnEntityReleased.Add(_cachedEntityReleased);
    entity->OnEntityDestroyed.Add(_cachedDestroyEntity);
    // Raised last, when the entity is in the set, retained and wired to the groups, so components
    // that a handler adds already reach them.
    OnEntityCreated.Raise(*this, *entity);
    return *entity;
}

// The name is set after `OnEntityCreated` was raised, so handlers of that event do not see it yet.
Entity& Context::CreateEntity(std::string name) {
    Entity& entity = CreateEntity();
    entity.name(std::move(name));
    return entity;
}

void Context::OnDestroyEntity(Entity& entity) {
    DestroyEntity(entity);
}

void Context::DestroyEntity(Entity& entity) {
    // Removing first doubles as the liveness check. From here on `HasEntity` is false, and a
    // nested attempt to destroy the same entity throws.
    if (!_entities.Remove(entity))
        throw ContextDoesNotContainEntityException("'" + ToString() + "' cannot destroy " +
                                                       entity.ToString() + "!",
                                                   "The entity is not alive in this context.");
    _entitiesCache.reset();
    OnEntityWillBeDestroyed.Raise(*this, entity);
    entity.InternalDestroy();
    OnEntityDestroyed.Raise(*this, entity);
    // A count of 1 means only the context still holds the entity. Its release delegate is taken
    // off first, otherwise the `Release` below would run `OnEntityReleasedHandler` and list the
    // object for reuse twice. With a count of 2 or more the entity waits in `_retainedEntities`,
    // and the last holder's release makes it reusable through that handler.
    if (entity.retainCount() == 1) {
        entity.OnEntityReleased.Remove(_cachedEntityReleased);
        _reusableEntities.push_back(&entity);
        entity.Release(this);
        entity.RemoveAllOnEntityReleasedHandlers();
    } else {
        _retainedEntities.Add(entity);
        entity.Release(this);
    }
}

void Context::OnEntityReleasedHandler(Entity& entity) {
    // An entity that loses its last retain while still enabled was released by someone without a
    // matching retain, as the context keeps its own until destruction.
    if (entity.isEnabled())
        throw EntityIsNotDestroyedException("Cannot release " + entity.ToString() + "!");
    entity.RemoveAllOnEntityReleasedHandlers();
    _retainedEntities.Remove(entity);
    _reusableEntities.push_back(&entity);
}

void Context::DestroyAllEntities() {
    // Handlers may destroy or create entities meanwhile: skip the ones already gone and go on until no
    // live entity is left.
    while (!_entities.empty()) {
        auto snapshot = GetEntities();
        for (Entity* e : snapshot)
            if (e->isEnabled() && _entities.Contains(*e))
                e->Destroy();
    }
    _entitiesCache.reset();
    _entitiesLookup.clear();
    if (!_retainedEntities.empty()) {
        std::vector<std::string> lines;
        _retainedEntities.ForEach([&](Entity& e) {
            std::string line = e.ToString();
            // Only this counter type knows its owners; with another one the line is just the
            // entity. Two owners give "entity - first, second".
            if (auto* safe = dynamic_cast<const SafeRetainCounter*>(&e.retainCounter())) {
                line += " - ";
                bool first = true;
                for (const auto* owner : safe->owners()) {
                    if (!first)
                        line += ", ";
                    first = false;
                    line += owner ? owner->ToString() : std::string("null");
                }
            }
            lines.push_back(std::move(line));
        });
        // Thrown only after every live entity is gone. The retained ones stay listed and still
        // become reusable once their holders let go.
        throw ContextStillHasRetainedEntitiesException(ToString(), lines);
    }
}

EntityArray Context::GetEntities() const {
    // Creating or destroying drops the context's reference and never edits the vector, which is
    // why callers can walk a snapshot while handlers change the set.
    if (!_entitiesCache)
        _entitiesCache = std::make_shared<const std::vector<Entity*>>(_entities.ToVector());
    return EntityArray(_entitiesCache);
}

Entity* Context::GetEntity(int creationIndex) const {
    auto it = _entitiesLookup.find(creationIndex);
    return it == _entitiesLookup.end() ? nullptr : it->second;
}

Group& Context::GetGroup(const Matcher& matcher) {
    if (auto it = _groups.find(matcher); it != _groups.end())
        return *it->second;
    auto made = std::make_unique<Group>(matcher);
    Group& group = *made;
    // Filled silently: entities that matched before the group existed raise no added event.
    for (Entity* e : GetEntities())
        group.HandleEntitySilently(*e);
    _groups.emplace(group.matcher(), &group);
    _groupList.push_back(std::move(made));
    // A matcher over indices 2 and 5 puts the group in both lists, so a change of either component
    // re-evaluates it.
    for (int index : group.matcher().indices())
        _groupsForIndex[static_cast<std::size_t>(index)].push_back(&group);
    OnGroupCreated.Raise(*this, group);
    return group;
}

void Context::UpdateGroupsComponentAddedOrRemoved(Entity& entity, int index, const ComponentPtr& component) {
    // Walk by position and take the event list from the pool per call: handlers may add groups to
    // this list and the update nests when they change components.
    auto& groups = _groupsForIndex[static_cast<std::size_t>(index)];
    if (groups.empty())
        return;
    auto pending = _groupChangedListPool.Get();
    // Unpins the lists and returns the buffer to the pool on every exit, including when a handler
    // throws.
    struct Finish {
        Context* context;
        std::vector<PendingGroupEvent>& pending;
        ~Finish() {
            for (auto& p : pending)
                if (p.pinned.list)
                    GroupChanged::Unpin(p.pinned);
            context->_groupChangedListPool.Push(std::move(pending));
        }
    } finish{this, pending};
    std::size_t n = groups.size();
    for (std::size_t i = 0; i < n; ++i) {
        Group* g = groups[i];
        // Null when the group has no event to raise; the empty pin stored for it is skipped below.
        GroupChanged* list = g->HandleEntity(entity);
        pending.push_back(PendingGroupEvent{list ? list->Pin() : GroupChanged::Pinned{}, g});
    }
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (pending[i].pinned.list)
            GroupChanged::RaisePinned(pending[i].pinned, *pending[i].group, entity, index, component);
}

void Context::UpdateGroupsComponentReplaced(Entity& entity, int index, const ComponentPtr& previous,
                                            const ComponentPtr& next) {
    auto& groups = _groupsForIndex[static_cast<std::size_t>(index)];
    // The size is read anew on each pass, so a group that a handler appends for this index is
    // visited too.
    for (std::size_t i = 0; i < groups.size(); ++i)
        groups[i]->UpdateEntity(entity, index, previous, next);
}

Entity* Context::GetSingleEntity(int componentIndex) {
    // A reference into the cache, so the group is looked up by matcher only on the first call per
    // index. `at` throws `std::out_of_range` for an invalid index.
    auto& single = _groupForSingle.at(static_cast<std::size_t>(componentIndex));
    if (!single) {
        Matcher m = Matcher::AllOf(std::vector<int>{componentIndex});
        m.SetComponentNames(_contextInfo->sharedComponentNames());
        single = &GetGroup(m);
    }
    return single->GetSingleEntity();
}

IComponent* Context::GetUniqueComponent(int componentIndex) {
    Entity* carrier = GetSingleEntity(componentIndex);
    return carrier ? carrier->GetComponent(componentIndex) : nullptr;
}

IComponent* Context::ModifyUniqueComponent(int componentIndex) {
    Entity* carrier = GetSingleEntity(componentIndex);
    if (!carrier)
        return nullptr;
    ComponentPtr component = carrier->GetComponentPtr(componentIndex);
    // Fired before the pointer is returned, so edits the caller makes through it come after the
    // event.
    carrier->FireModifiedEvent(componentIndex, component);
    return component.get();
}

void Context::AddEntityIndex(std::unique_ptr<IEntityIndex> entityIndex) {
    const std::string& name = entityIndex->name();
    if (_entityIndices.Contains(name))
        throw ContextEntityIndexDoesAlreadyExistException(ToString(), name);
    std::string key = name;
    _entityIndices.Set(key, std::move(entityIndex));
}

IEntityIndex& Context::GetEntityIndex(const std::string& name) {
    auto* found = _entityIndices.Find(name);
    if (!found)
        throw ContextEntityIndexDoesNotExistException(ToString(), name);
    return **found;
}

void Context::ClearComponentPool(int index) {
    _componentPools.at(static_cast<std::size_t>(index)).clear();
}

void Context::ClearComponentPools() {
    for (auto& pool : _componentPools)
        pool.clear();
}

void Context::Reset(bool clearHandlers) {
    // Throws while destroyed entities are still retained; the creation index and all handlers are
    // then left as they were.
    DestroyAllEntities();
    ResetCreationIndex();
    if (clearHandlers) {
        OnEntityCreated.Clear();
        OnEntityWillBeDestroyed.Clear();
        OnEntityDestroyed.Clear();
        OnGroupCreated.Clear();
        // The clears above also dropped the context's own lookup handlers; without this
        // `GetEntity` would find no entity created later.
        SubscribeBookkeeping();
    }
}

} // namespace ecs
