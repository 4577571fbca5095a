// A group: the live set of one context's entities that satisfy a matcher. Its context makes it and
// tells it of every change of the indices its matcher names. Members are retained by the group and
// iterated in slot order (see `EntitySet`).
//
// `ToArray()` hands out a cached snapshot that stays valid while members change, so a walk over an
// unchanged group allocates nothing and a walk that destroys members still sees the whole snapshot.
#pragma once

#include "ecs/entity.hpp"
#include "ecs/entity_set.hpp"
#include "ecs/matcher.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ecs {

class Group;

using GroupChanged = EventList<Group&, Entity&, int, const ComponentPtr&>;
using GroupUpdated = EventList<Group&, Entity&, int, const ComponentPtr&, const ComponentPtr&>;
using EntityArray = Snapshot<Entity*>;

class Group final : public RetainOwner {
public:
    GroupChanged OnEntityAdded;
    GroupChanged OnEntityRemoved;
    GroupUpdated OnEntityUpdated;

    explicit Group(Matcher matcher);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    int count() const { return _entities.size(); }
    const Matcher& matcher() const { return _matcher; }

    /// Membership update without events.
    void HandleEntitySilently(Entity& entity);
    /// Membership update with the added or removed event (raised while the group still retains a
    /// leaving entity).
    void HandleEntity(Entity& entity, int index, const ComponentPtr& component);
    /// Membership update; the added or removed event list to raise later when membership changed and
    /// the list has subscribers, else null. A leaving entity is already released.
    GroupChanged* HandleEntity(Entity& entity);
    /// For a member: removed (previous), added (new), updated (previous, new). Nothing otherwise.
    void UpdateEntity(Entity& entity, int index, const ComponentPtr& previous, const ComponentPtr& next);
    bool ContainsEntity(const Entity& entity) const { return _entities.Contains(entity); }

    /// The members in set order; cached until membership changes.
    EntityArray ToArray() const;
    /// The same shared snapshot as `ToArray`.
    EntityArray ToList() const { return ToArray(); }
    /// Fills `cache` with the members and returns it.
    std::vector<Entity*>& ToList(std::vector<Entity*>& cache) const;
    /// Null for no member, the member for one; more is a `GroupSingleEntityException`.
    Entity* GetSingleEntity() const;
    void RemoveAllEventHandlers();

    /// "Group(" + the matcher's text + ")".
    std::string ToString() const override;

private:
    bool AddSilently(Entity& entity);
    bool RemoveSilently(Entity& entity);
    void DropCaches();

    Matcher _matcher;
    EntitySet _entities;
    mutable std::shared_ptr<const std::vector<Entity*>> _entitiesCache;
    mutable Entity* _singleEntityCache = nullptr;
    mutable std::optional<std::string> _toStringCache;
};

using IGroup = Group;

namespace CollectionExtension {
/// The only element; otherwise `SingleEntityException`.
Entity& SingleEntity(const std::vector<Entity*>& collection);
} // namespace CollectionExtension

} // namespace ecs
