/*
 * Keeps a set of matching entities in step with component changes. The membership handlers ask the
 * matcher first, then change the set, drop the caches and take or give up the group's hold; they
 * differ in whether and when subscribers are told. The snapshot and the single-member pointer are
 * built on demand and last until membership next changes.
 */
#include "ecs/group.hpp"

#include "ecs/errors.hpp"

namespace ecs {

Group::Group(Matcher matcher)
    : _matcher(std::move(matcher)) {}

void Group::DropCaches() {
    _entitiesCache.reset();
    _singleEntityCache = nullptr;
}

bool Group::AddSilently(Entity& entity) {
    // A disabled entity is turned away before the set is touched, and a duplicate add stops here
    // too, so the group retains a member only once.
    if (!entity.isEnabled() || !_entities.Add(entity))
        return false;
    DropCaches();
    entity.Retain(this);
    return true;
}

bool Group::RemoveSilently(Entity& entity) {
    if (!_entities.Remove(entity))
        return false;
    DropCaches();
    entity.Release(this);
    return true;
}

void Group::HandleEntitySilently(Entity& entity) {
    if (_matcher.Matches(entity))
        AddSilently(entity);
    else
        RemoveSilently(entity);
}

void Group::HandleEntity(Entity& entity, int index, const ComponentPtr& component) {
    if (_matcher.Matches(entity)) {
        if (AddSilently(entity))
            OnEntityAdded.Raise(*this, entity, index, component);
        return;
    }
    // RemoveSilently would release at once; here the hold must last until the subscribers have
    // run, though the set no longer contains the entity.
    if (!_entities.Remove(entity))
        return;
    DropCaches();
    struct ReleaseAfter {
        Group* group;
        Entity& entity;
        // Runs even when a subscriber throws. Destructors are noexcept by default, so without
        // noexcept(false) an error leaving Release would end the program.
        ~ReleaseAfter() noexcept(false) { entity.Release(group); }
    } release{this, entity};
    OnEntityRemoved.Raise(*this, entity, index, component);
}

GroupChanged* Group::HandleEntity(Entity& entity) {
    if (_matcher.Matches(entity))
        return AddSilently(entity) && !OnEntityAdded.Empty() ? &OnEntityAdded : nullptr;
    return RemoveSilently(entity) && !OnEntityRemoved.Empty() ? &OnEntityRemoved : nullptr;
}

void Group::UpdateEntity(Entity& entity, int index, const ComponentPtr& previous, const ComponentPtr& next) {
    if (!_entities.Contains(entity))
        return;
    // A replaced component is reported as a removal and then an addition, though the entity never
    // leaves the set and the caches stay.
    OnEntityRemoved.Raise(*this, entity, index, previous);
    OnEntityAdded.Raise(*this, entity, index, next);
    OnEntityUpdated.Raise(*this, entity, index, previous, next);
}

EntityArray Group::ToArray() const {
    if (!_entitiesCache)
        _entitiesCache = std::make_shared<const std::vector<Entity*>>(_entities.ToVector());
    return EntityArray(_entitiesCache);
}

std::vector<Entity*>& Group::ToList(std::vector<Entity*>& cache) const {
    cache.clear();
    cache.reserve(static_cast<std::size_t>(count()));
    _entities.ForEach([&](Entity& e) { cache.push_back(&e); });
    return cache;
}

Entity* Group::GetSingleEntity() const {
    // A null cache means not looked up yet or no member, so an empty group counts again on each
    // call.
    if (_singleEntityCache)
        return _singleEntityCache;
    int c = count();
    if (c == 0)
        return nullptr;
    if (c == 1) {
        _entities.ForEach([&](Entity& e) { _singleEntityCache = &e; });
        return _singleEntityCache;
    }
    std::vector<std::string> texts;
    _entities.ForEach([&](Entity& e) { texts.push_back(e.ToString()); });
    throw GroupSingleEntityException(ToString(), c, texts);
}

void Group::RemoveAllEventHandlers() {
    OnEntityAdded.Clear();
    OnEntityRemoved.Clear();
    OnEntityUpdated.Clear();
}

std::string Group::ToString() const {
    if (!_toStringCache)
        _toStringCache = "Group(" + _matcher.ToString() + ")";
    return *_toStringCache;
}

namespace CollectionExtension {
Entity& SingleEntity(const std::vector<Entity*>& collection) {
    if (collection.size() != 1)
        throw SingleEntityException(static_cast<int>(collection.size()));
    return *collection[0];
}
} // namespace CollectionExtension

} // namespace ecs
