/*
 * Refers to an entity without keeping it in use, and yields it only while it is enabled and still
 * the one the handle was made from.
 */
#include "game/mission_view/api/entity_handle.hpp"

#include "ecs/entity.hpp"
#include "runtime/errors.hpp"

namespace game {

EntityHandle::EntityHandle(ecs::Entity* entity) {
    if (!entity || !entity->isEnabled())
        return;
    _ref = std::make_shared<ecs::EntityWeakRef>(entity);
    _creationIndex = entity->creationIndex();
}

ecs::Entity* EntityHandle::Get() const {
    ecs::Entity* entity = _ref ? _ref->Value() : nullptr;
    // An enabled entity with another creation index is a different one in the same object, so it
    // counts as gone.
    if (!entity || !entity->isEnabled() || entity->creationIndex() != _creationIndex)
        return nullptr;
    return entity;
}

ecs::Entity& EntityHandle::operator*() const {
    ecs::Entity* entity = Get();
    if (!entity)
        throw runtime::NullReferenceException("The entity has been destroyed but it is still being used.");
    return *entity;
}

} // namespace game
