// What links a visual entity (made from a scene object) and the logic entity it shows.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "ecs/component.hpp"
#include "ecs/entity_weak_ref.hpp"
#include "ecs/value_component.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace ecs {
class Entity;
}

namespace game {

/// What a scene object shows.
enum class LogicEcsObjectType : std::int32_t {
    None = 0,
    Station = 1,
    Player = 2,
    Item = 3,
    Group = 4,
    Visual = 5,
    Upgrade = 6,
    BaseGroup = 7,
};

/// The lifetimes a scene behaviour belongs to (bit flags).
enum class ScopeBindType : std::int32_t { Location = 1, Mission = 2 };

/// True when `flags` holds every bit of `requested`.
inline bool BelongsTo(ScopeBindType flags, ScopeBindType requested) {
    return (static_cast<std::int32_t>(requested) & ~static_cast<std::int32_t>(flags)) == 0;
}

/// Visual context: the id of the logic object the visual entity shows.
struct VLogicRefId final : ecs::ValueComponent<app::DbEntityId> {};
/// Visual context: the kind of that logic object.
struct VLogicTypeId final : ecs::ValueComponent<LogicEcsObjectType> {};
/// Visual context: the logic entity; empty once it is destroyed.
struct VLogicERef final : ecs::EntityRefComponent {};

/// On a logic entity: its visual entities, in link order, each once. Weak: a destroyed visual entity
/// drops out by itself. Cleared when the instance goes back to the pool.
class CVisualERef final : public ecs::IComponent, public ecs::IResetable {
public:
    CVisualERef() = default;
    /// A copy references the same entities.
    CVisualERef(const CVisualERef& other) { Add(other.Visuals()); }
    CVisualERef& operator=(const CVisualERef& other);

    /// The referenced entities that still exist, in list order.
    std::vector<ecs::Entity*> Visuals() const;
    /// Calls `visit` with each of them in list order until it answers true; whether one did. Allocates
    /// nothing.
    template <typename F>
    bool VisitUntil(F&& visit) const {
        for (const auto& ref : _refs)
            if (ecs::Entity* e = ref->Value(); e && visit(e))
                return true;
        return false;
    }
    /// Appends each entity not yet referenced.
    void Add(const std::vector<ecs::Entity*>& entities);
    void Reset() override { _refs.clear(); }

private:
    std::vector<std::unique_ptr<ecs::EntityWeakRef>> _refs;
};

} // namespace game
