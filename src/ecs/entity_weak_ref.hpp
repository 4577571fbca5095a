// A reference to an entity that clears itself when that entity raises its destroyed event. It is bound
// to at most one entity at a time; it neither moves nor copies (the subscription knows its address),
// and its destructor ends the subscription. An entity taken out of its context without the destroyed
// event (a unique component's carrier) leaves the reference pointing at it.
#pragma once

#include "runtime/event.hpp"

namespace ecs {

class Entity;

class EntityWeakRef {
public:
    EntityWeakRef() = default;
    explicit EntityWeakRef(Entity* entity) { Value(entity); }
    EntityWeakRef(const EntityWeakRef&) = delete;
    EntityWeakRef& operator=(const EntityWeakRef&) = delete;
    ~EntityWeakRef() = default; // the connection ends the subscription

    Entity* Value() const { return _entity; }
    /// Unbinds from the current entity, stores the new one and binds to it.
    void Value(Entity* entity);
    operator Entity*() const { return _entity; }

    void Bind(Entity* entity);
    void Unbind(Entity* entity);

private:
    void ValueOnOnDestroyEntity(Entity& entity);

    Entity* _entity = nullptr;
    Entity* _bound = nullptr;
    runtime::Connection _connection;
};

} // namespace ecs
