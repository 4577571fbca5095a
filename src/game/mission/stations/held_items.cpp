/*
 * Possession is stored on the item alone, as a `CStationRef` pointing at its holder, so lookups
 * compare entity addresses and a hand-over swaps that one component.
 */
#include "game/mission/stations/held_items.hpp"

#include "ecs/context_info.hpp"
#include "ecs/entity.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game::HeldItems {

std::vector<ecs::Entity*> Of(MissionContext& mission, const ecs::Entity& holder) {
    std::vector<ecs::Entity*> held;
    for (ecs::Entity* item : mission.AllOf<CItem, CStationRef>().ToArray()) {
        const CStationRef* ref = item->Get<CStationRef>();
        if (ref && ref->GetValue() == &holder)
            held.push_back(item);
    }
    return held;
}

std::vector<const ItemRuntimeModel*> ModelsOf(MissionContext& mission, const ecs::Entity& holder) {
    std::vector<const ItemRuntimeModel*> models;
    // Because items without a model are left out, an index into this result need not match the
    // same index in `Of`.
    for (ecs::Entity* item : Of(mission, holder))
        if (const ItemRuntimeModel* model = item->Get<CItem>()->Value)
            models.push_back(model);
    return models;
}

void HandOver(ecs::Entity& item, ecs::Entity& holder) {
    const int index = ecs::ComponentIndex<CStationRef>::FindIn(&item.contextInfo());
    auto fresh = item.CreateComponent<CStationRef>(index);
    // The holder is set before the replacement, so whoever is notified by it already finds the new
    // one.
    fresh->SetValue(&holder);
    item.ReplaceComponent(index, std::move(fresh));
}

} // namespace game::HeldItems
