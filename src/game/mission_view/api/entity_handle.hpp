// A handle on an entity for code that runs later than the call that saw it: path callbacks, loads,
// tweens. Entity objects are reused and creation indices restart when a context is cleared, so neither
// a pointer nor an index tells whether the entity is still the same one; this handle does.
#pragma once

#include "ecs/entity_weak_ref.hpp"

#include <memory>

namespace ecs {
class Entity;
}

namespace game {

/// Null once the entity is destroyed, whatever the entity object becomes afterwards. Copies share one
/// weak reference (one allocation and one subscription when made from an entity). A unique
/// component's carrier is taken away without the destroyed event; the handle then still reads null
/// once the carrier is reused under another creation index.
class EntityHandle {
public:
    EntityHandle() = default;
    /// Null or a destroyed entity gives an empty handle.
    explicit EntityHandle(ecs::Entity* entity);

    ecs::Entity* Get() const;
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    /// `NullReferenceException` once the entity is gone.
    ecs::Entity& operator*() const;
    ecs::Entity* operator->() const { return &**this; }

private:
    std::shared_ptr<ecs::EntityWeakRef> _ref;
    int _creationIndex = 0;
};

} // namespace game
