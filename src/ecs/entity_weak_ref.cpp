/*
 * Setting a value ends the old subscription before making a new one, and the destroyed handler
 * unbinds the same way before it clears the pointer.
 */
#include "ecs/entity_weak_ref.hpp"

#include "ecs/entity.hpp"

namespace ecs {

void EntityWeakRef::Value(Entity* entity) {
    if (_entity)
        Unbind(_entity);
    _entity = entity;
    Bind(entity);
}

void EntityWeakRef::Bind(Entity* entity) {
    if (!entity)
        return;
    _connection = entity->OnEntityDestroyed.Subscribe([this](Entity& e) { ValueOnOnDestroyEntity(e); });
    _bound = entity;
}

void EntityWeakRef::Unbind(Entity* entity) {
    // An entity other than the bound one is ignored, leaving the current subscription alone.
    if (!entity || entity != _bound)
        return;
    _connection.Unsubscribe();
    _bound = nullptr;
}

void EntityWeakRef::ValueOnOnDestroyEntity(Entity& entity) {
    Unbind(&entity);
    if (&entity == _entity)
        _entity = nullptr;
}

} // namespace ecs
