/*
 * Ties logic entities to the visual entities that show them, in both directions. The public link
 * calls choose visual entities, mostly from the `_bound` group by logic id or type, and hand them
 * to `Link`, which writes both sides. Reading goes the other way, from the logic entity's
 * `CVisualERef`, and does not touch the group.
 */
#include "game/shell/api/visual_context.hpp"

#include "ecs/entity.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

namespace game {

// The group requires both components, which is why the searches below read `VLogicRefId` and
// `VLogicTypeId` without a null check.
VisualContext::VisualContext()
    : _bound(&AllOf<VLogicRefId, VLogicTypeId>()) {}

std::vector<ecs::Entity*> VisualContext::Find(const app::DbEntityId& entityId,
                                              LogicEcsObjectType objectType) const {
    std::vector<ecs::Entity*> chosen;
    for (ecs::Entity* e : _bound->ToArray()) {
        if (e->Get<VLogicRefId>()->Value != entityId)
            continue;
        if (objectType != LogicEcsObjectType::None && e->Get<VLogicTypeId>()->Value != objectType)
            continue;
        chosen.push_back(e);
    }
    return chosen;
}

// The visual entities point back at the logic entity before its list is committed, so both sides
// agree by the time of that event. When `GetOrAdd` has to make the list, its added event comes
// while the list is still empty; the commit then announces the entries.
void VisualContext::Link(ecs::Entity& logicEntity, const std::vector<ecs::Entity*>& visuals) {
    for (ecs::Entity* visual : visuals)
        visual->Set<VLogicERef>(&logicEntity);
    CVisualERef& refs = EntityEx::GetOrAdd<CVisualERef>(logicEntity);
    refs.Add(visuals);
    logicEntity.CommitChanges<CVisualERef>();
}

void VisualContext::LinkViewsToLogic(ecs::Entity& logicEntity, const app::DbEntityId& entityId,
                                     LogicEcsObjectType objectType) {
    auto chosen = Find(entityId, objectType);
    // Checked before `Link`, so a failed search leaves the logic entity without a new list or
    // event.
    if (chosen.empty())
        throw runtime::InvalidOperationException("Cannot bind logic entity '" + logicEntity.ToString() +
                                                 "' to visual with search args: " + entityId.ToString() +
                                                 " " + ecs::detail::ValueText(objectType));
    Link(logicEntity, chosen);
}

void VisualContext::TryLinkViewsToLogic(ecs::Entity& logicEntity, const app::DbEntityId& entityId,
                                        LogicEcsObjectType objectType) {
    Link(logicEntity, Find(entityId, objectType));
}

void VisualContext::LinkViewsToLogic(ecs::Entity& logicEntity, LogicEcsObjectType objectType) {
    std::vector<ecs::Entity*> chosen;
    // None is no wildcard here, unlike in `Find`: it matches just the entities whose stored type
    // is None.
    for (ecs::Entity* e : _bound->ToArray())
        if (e->Get<VLogicTypeId>()->Value == objectType)
            chosen.push_back(e);
    Link(logicEntity, chosen);
}

void VisualContext::LinkViewToLogic(ecs::Entity& logicEntity, ecs::Entity& visual) {
    Link(logicEntity, {&visual});
}

std::vector<ecs::Entity*> VisualContext::EnumerateVisualsFor(const ecs::Entity* logicEntity) {
    if (!logicEntity)
        return {};
    const auto* refs = logicEntity->Get<CVisualERef>();
    return refs ? refs->Visuals() : std::vector<ecs::Entity*>{};
}

void VisualContext::ThrowNoView(const ecs::Entity& logicEntity, const std::string& viewName) {
    std::string text = "Failed to locate component of type: '" + viewName + "' for entity #" +
                       std::to_string(logicEntity.creationIndex()) + ":\n";
    bool first = true;
    for (int index : logicEntity.GetComponentIndices()) {
        // The line break goes before each name but the first, so the message does not end in an
        // empty line.
        if (!first)
            text += "\n";
        first = false;
        text += logicEntity.contextInfo().componentNames()[static_cast<std::size_t>(index)];
    }
    throw runtime::InvalidOperationException(text);
}

} // namespace game
