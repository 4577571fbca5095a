// Entity indices: keys computed from an entity's components, mapped to the members of one group and kept
// current through the group's added and removed events. `EntityIndex<TKey>` maps a key to a set of
// entities, `PrimaryEntityIndex<TKey>` to exactly one.
//
// The index remembers the keys it stored each entity under and removes exactly those when the entity
// leaves or is re-reported (a commit is removed, added, updated), so an in-place change of the key
// component moves the entity from its old key to its new one. It retains an entity once, while any entry
// of it remains. A primary index only removes an entry that holds the leaving entity.
//
// Key functions get the event's component, or null while the index walks the group's current members.
// Register an index in its context with `Context::AddEntityIndex`; it must not outlive its group.
#pragma once

#include "ecs/context.hpp"
#include "ecs/errors.hpp"
#include "runtime/ordered_map.hpp"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace ecs {

namespace detail {
template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string>) {
        return std::string(key);
    } else {
        std::ostringstream s;
        s << key;
        return s.str();
    }
}
} // namespace detail

template <typename TKey, typename Hash = std::hash<TKey>, typename Eq = std::equal_to<TKey>>
class AbstractEntityIndex : public IEntityIndex, public RetainOwner {
public:
    using GetKey = std::function<TKey(Entity&, const IComponent*)>;
    using GetKeys = std::function<std::vector<TKey>(Entity&, const IComponent*)>;

    AbstractEntityIndex(const AbstractEntityIndex&) = delete;
    AbstractEntityIndex& operator=(const AbstractEntityIndex&) = delete;

    const std::string& name() const override { return _name; }

    /// Subscribes to the group and indexes its members, in the group's order.
    void Activate() override {
        _group->OnEntityAdded.Remove(_onAdded);
        _group->OnEntityAdded.Add(_onAdded);
        _group->OnEntityRemoved.Remove(_onRemoved);
        _group->OnEntityRemoved.Add(_onRemoved);
        for (Entity* e : _group->ToArray())
            Index(*e, nullptr);
    }
    /// Unsubscribes, releases every held entity and empties the index.
    void Deactivate() override {
        _group->OnEntityAdded.Remove(_onAdded);
        _group->OnEntityRemoved.Remove(_onRemoved);
        ClearAll();
    }

protected:
    AbstractEntityIndex(std::string name, Group& group, GetKey getKey)
        : _name(std::move(name))
        , _group(&group)
        , _getKey(std::move(getKey))
        , _isSingleKey(true) {}
    AbstractEntityIndex(std::string name, Group& group, GetKeys getKeys)
        : _name(std::move(name))
        , _group(&group)
        , _getKeys(std::move(getKeys))
        , _isSingleKey(false) {}

    /// Stores the entity under the key; false when nothing was stored. May throw before storing.
    virtual bool addEntity(const TKey& key, Entity& entity) = 0;
    /// Removes the entity's entry under the key.
    virtual void removeEntity(const TKey& key, Entity& entity) = 0;
    virtual void clearEntries() = 0;

    /// Derived destructors call this (no virtual call from the base destructor).
    void Shutdown() {
        _group->OnEntityAdded.Remove(_onAdded);
        _group->OnEntityRemoved.Remove(_onRemoved);
        ReleaseAll();
    }

private:
    void OnAdded(Group&, Entity& entity, int, const ComponentPtr& component) {
        Index(entity, component.get());
    }
    void OnRemoved(Group&, Entity& entity, int, const ComponentPtr&) { Unindex(entity); }

    std::vector<TKey>& KeysOf(const Entity& entity) {
        auto id = static_cast<std::size_t>(entity.objectId());
        if (id >= _keysOf.size())
            _keysOf.resize(id + 1);
        return _keysOf[id];
    }

    void Index(Entity& entity, const IComponent* component) {
        std::vector<TKey> keys;
        if (_isSingleKey)
            keys.push_back(_getKey(entity, component));
        else
            keys = _getKeys(entity, component);
        for (const auto& key : keys) {
            if (!addEntity(key, entity))
                continue;
            auto& stored = KeysOf(entity);
            stored.push_back(key);
            if (stored.size() == 1) {
                entity.Retain(this);
                _held.push_back(&entity);
            }
        }
    }

    void Unindex(Entity& entity) {
        auto& stored = KeysOf(entity);
        if (stored.empty())
            return;
        auto keys = std::move(stored);
        stored.clear();
        for (const auto& key : keys)
            removeEntity(key, entity);
        std::erase(_held, &entity);
        entity.Release(this);
    }

    void ReleaseAll() {
        auto held = std::move(_held);
        _held.clear();
        for (Entity* e : held) {
            KeysOf(*e).clear();
            e->Release(this);
        }
    }

    void ClearAll() {
        clearEntries();
        ReleaseAll();
    }

    std::string _name;
    Group* _group;
    GetKey _getKey;
    GetKeys _getKeys;
    bool _isSingleKey;
    std::vector<std::vector<TKey>> _keysOf; // by entity object number: the keys stored
    std::vector<Entity*> _held;             // retained entities, in the order first stored
    GroupChanged::Delegate _onAdded = GroupChanged::Bind<&AbstractEntityIndex::OnAdded>(this);
    GroupChanged::Delegate _onRemoved = GroupChanged::Bind<&AbstractEntityIndex::OnRemoved>(this);
};

template <typename TKey, typename Hash = std::hash<TKey>, typename Eq = std::equal_to<TKey>>
class EntityIndex final : public AbstractEntityIndex<TKey, Hash, Eq> {
    using Base = AbstractEntityIndex<TKey, Hash, Eq>;

public:
    EntityIndex(std::string name, Group& group, typename Base::GetKey getKey)
        : Base(std::move(name), group, std::move(getKey)) {
        this->Activate();
    }
    EntityIndex(std::string name, Group& group, typename Base::GetKeys getKeys)
        : Base(std::move(name), group, std::move(getKeys)) {
        this->Activate();
    }
    ~EntityIndex() override {
        _index.clear();
        this->Shutdown();
    }

    /// The entities under the key; a key never seen gets a new empty set.
    const EntitySet& GetEntities(const TKey& key) {
        if (EntitySet* set = _index.Find(key))
            return *set;
        return _index.Set(key, EntitySet());
    }

    std::string ToString() const override { return "EntityIndex(" + this->name() + ")"; }

protected:
    bool addEntity(const TKey& key, Entity& entity) override {
        EntitySet* set = _index.Find(key);
        if (!set)
            set = &_index.Set(key, EntitySet());
        return set->Add(entity);
    }
    void removeEntity(const TKey& key, Entity& entity) override {
        if (EntitySet* set = _index.Find(key))
            set->Remove(entity);
    }
    void clearEntries() override { _index.clear(); }

private:
    runtime::OrderedMap<TKey, EntitySet, Hash, Eq> _index;
};

template <typename TKey, typename Hash = std::hash<TKey>, typename Eq = std::equal_to<TKey>>
class PrimaryEntityIndex final : public AbstractEntityIndex<TKey, Hash, Eq> {
    using Base = AbstractEntityIndex<TKey, Hash, Eq>;

public:
    /// A group whose members share a key fails here with `EntityIndexException`.
    PrimaryEntityIndex(std::string name, Group& group, typename Base::GetKey getKey)
        : Base(std::move(name), group, std::move(getKey)) {
        ActivateOrUndo();
    }
    PrimaryEntityIndex(std::string name, Group& group, typename Base::GetKeys getKeys)
        : Base(std::move(name), group, std::move(getKeys)) {
        ActivateOrUndo();
    }
    ~PrimaryEntityIndex() override {
        _index.clear();
        this->Shutdown();
    }

    /// The entity under the key, or null.
    Entity* GetEntity(const TKey& key) const {
        Entity* const* e = _index.Find(key);
        return e ? *e : nullptr;
    }

    std::string ToString() const override { return "PrimaryEntityIndex(" + this->name() + ")"; }

protected:
    bool addEntity(const TKey& key, Entity& entity) override {
        if (Entity** held = _index.Find(key)) {
            if (*held == &entity)
                return false;
            throw EntityIndexException("Entity for key '" + detail::KeyText(key) + "' already exists!",
                                       "Only one entity for a primary key is allowed.");
        }
        _index.Set(key, &entity);
        return true;
    }
    void removeEntity(const TKey& key, Entity& entity) override {
        if (Entity** held = _index.Find(key); held && *held == &entity)
            _index.Erase(key);
    }
    void clearEntries() override { _index.clear(); }

private:
    void ActivateOrUndo() {
        try {
            this->Activate();
        } catch (...) {
            _index.clear();
            this->Shutdown();
            throw;
        }
    }

    runtime::OrderedMap<TKey, Entity*, Hash, Eq> _index;
};

} // namespace ecs
