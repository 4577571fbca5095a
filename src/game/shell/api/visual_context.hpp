// The visual context: entities made from scene objects, and the links between them and the logic
// entities they show. Views are found through these links, never by a scene search.
#pragma once

#include "ecs/contexts.hpp"
#include "ecs/group.hpp"
#include "ecs/value_component.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/game_contexts.hpp"

#include <string>
#include <type_traits>
#include <vector>

namespace game {

class VisualContext final : public ecs::ContextWrapper<VisualCtx> {
public:
    VisualContext();

    /// The visual entities that carry both a logic id and a logic type.
    ecs::Group& Bound() const { return *_bound; }

    // Each link sets `VLogicERef` on the chosen visual entities, then adds them to the logic entity's
    // `CVisualERef` (made when missing) and commits it: one modified event.

    /// The members of `Bound()` with that id and, unless `objectType` is None, that type. None found is
    /// an `InvalidOperationException` "Cannot bind logic entity '{0}' to visual with search args: {1} {2}".
    void LinkViewsToLogic(ecs::Entity& logicEntity, const app::DbEntityId& entityId,
                          LogicEcsObjectType objectType);
    /// The same choice; none found still gives the logic entity its (empty) list and the event.
    void TryLinkViewsToLogic(ecs::Entity& logicEntity, const app::DbEntityId& entityId,
                             LogicEcsObjectType objectType);
    /// Every member of `Bound()` of that type; none found is no failure.
    void LinkViewsToLogic(ecs::Entity& logicEntity, LogicEcsObjectType objectType);
    void LinkViewToLogic(ecs::Entity& logicEntity, ecs::Entity& visual);

    /// The logic entity's visual entities that still exist, in link order; empty for null or no list.
    static std::vector<ecs::Entity*> EnumerateVisualsFor(const ecs::Entity* logicEntity);

    /// The component `TComponent` of each of those visual entities that has it, in link order.
    template <typename TComponent>
    static std::vector<TComponent*> EnumerateViewsFor(const ecs::Entity* logicEntity) {
        std::vector<TComponent*> out;
        for (ecs::Entity* visual : EnumerateVisualsFor(logicEntity))
            if (auto* c = visual->Get<TComponent>())
                out.push_back(c);
        return out;
    }
    /// The same, each mapped to its value (`TComponent` holds a `TView`).
    template <typename TComponent, typename TView>
    static std::vector<TView> EnumerateViewsFor(const ecs::Entity* logicEntity) {
        std::vector<TView> out;
        for (auto* c : EnumerateViewsFor<TComponent>(logicEntity))
            out.push_back(c->GetValue());
        return out;
    }
    /// The first such value, or the empty `TView` (null for a pointer).
    template <typename TComponent, typename TView>
    static TView FirstOrDefault(const ecs::Entity* logicEntity) {
        const TComponent* found = FirstView<TComponent>(logicEntity);
        return found ? found->GetValue() : TView{};
    }
    /// The first such value; none is an `InvalidOperationException` "Failed to locate component of
    /// type: '{TView}' for entity #{creation index}:\n" and the entity's component names, one a line.
    template <typename TComponent, typename TView>
    static TView First(const ecs::Entity& logicEntity) {
        if (const TComponent* found = FirstView<TComponent>(&logicEntity))
            return found->GetValue();
        ThrowNoView(logicEntity, ecs::detail::ShortNameOf(typeid(std::remove_pointer_t<TView>)));
    }

    /// The members of `Bound()` with that id and, unless `objectType` is None, that type, in group order,
    /// linked or not.
    std::vector<ecs::Entity*> Find(const app::DbEntityId& entityId, LogicEcsObjectType objectType) const;

private:
    // The first visual entity's `TComponent`, found without building a list (these run every frame).
    template <typename TComponent>
    static const TComponent* FirstView(const ecs::Entity* logicEntity) {
        const auto* refs = logicEntity ? logicEntity->Get<CVisualERef>() : nullptr;
        const TComponent* found = nullptr;
        if (refs)
            refs->VisitUntil(
                [&](ecs::Entity* visual) { return (found = visual->Get<TComponent>()) != nullptr; });
        return found;
    }

    static void Link(ecs::Entity& logicEntity, const std::vector<ecs::Entity*>& visuals);
    [[noreturn]] static void ThrowNoView(const ecs::Entity& logicEntity, const std::string& viewName);

    ecs::Group* _bound;
};

/// The same lookups as free functions of a logic entity.
namespace EntityEx {
inline std::vector<ecs::Entity*> Visuals(const ecs::Entity* entity, VisualContext&) {
    return VisualContext::EnumerateVisualsFor(entity);
}
template <typename TComponent, typename TView>
std::vector<TView> Views(const ecs::Entity* entity, VisualContext&) {
    return VisualContext::EnumerateViewsFor<TComponent, TView>(entity);
}
template <typename TComponent, typename TView>
TView First(const ecs::Entity& entity, VisualContext&) {
    return VisualContext::First<TComponent, TView>(entity);
}
template <typename TComponent, typename TView>
TView FirstOrDefault(const ecs::Entity* entity, VisualContext&) {
    return VisualContext::FirstOrDefault<TComponent, TView>(entity);
}
} // namespace EntityEx

} // namespace game
