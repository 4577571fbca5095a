/*
 * Carries out the two actions that finish within one `Process` call, both working on the list that
 * `HeldItems::Of` gives for the player. The tray hands an item to its station, while the trash can
 * marks one for removal and asks `ClueSystemPriorityCalculator` which to spare. Either returns
 * false when it had no item to act on.
 */
#include "game/mission/stations/simple_action_processors.hpp"

#include "ecs/entity.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission/stations/held_items.hpp"
#include "game/mission/stations/order_priority_calculator.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/goal_triggers.hpp"

namespace game {

bool TrayActionProcessor::Process(ecs::Entity& action) {
    ecs::Entity& player = _mission.GetPlayer<CPlayer>();
    const auto held = HeldItems::Of(_mission, player);
    ecs::Entity* station = action.Get<CActionStationRef>()->GetValue();
    if (held.empty() || !station)
        return false;
    HeldItems::HandOver(*held.front(), *station);
    // The item is moved first, so it already lies on the station when the group turns `Ready`. An
    // action without a group still moves it.
    if (ecs::Entity* group = action.Get<CActionGroupRef>()->GetValue())
        group->Set<CState>(State::Ready);
    return true;
}

bool TrashcanActionProcessor::CountsDiscardedItems(const IMissionData& missionData) {
    if (!missionData.IsInitialized())
        return false;
    for (const IQuest* goal : missionData.Rows<IQuest>())
        if (goal && goal->TriggerType() == std::type_index(typeid(ItemsDiscardedTrigger)))
            return true;
    return false;
}

bool TrashcanActionProcessor::Process(ecs::Entity& action) {
    ecs::Entity& player = _mission.GetPlayer<CPlayer>();
    const auto held = HeldItems::Of(_mission, player);
    if (held.empty())
        return false;

    if (CountsDiscardedItems(_missionData)) {
        ecs::Entity* station = action.Get<CActionStationRef>()->GetValue();
        if (const CCommandBuffer* queue = player.Get<CCommandBuffer>(); queue && queue->Value) {
            bool repeated = false;
            for (const auto& command : queue->Value->Commands()) {
                const auto* interaction = dynamic_cast<const InteractionCommand*>(command.get());
                repeated = repeated || (interaction && interaction->Station() == station);
            }
            // Clearing waits until the scan is over, because the loop walks the very queue that
            // `Clear` empties.
            if (repeated) {
                queue->Value->Clear();
                player.CommitChanges<CCommandBuffer>();
            }
        }
    }

    ecs::Entity* thrown = held.front();
    if (held.size() >= 2) {
        // The models are gathered here and not through `ModelsOf`, which skips missing ones:
        // `models[1]` has to belong to `held[1]`.
        std::vector<const ItemRuntimeModel*> models;
        for (ecs::Entity* item : held)
            models.push_back(item->Get<CItem>()->Value);
        // With A and B held and an order missing A, `OriginalItem` is A, which differs from B, so
        // B is thrown. If the order misses B, or nothing matches, A goes.
        const auto order = ClueSystemPriorityCalculator(_mission).TryGetOrder(models);
        if (order && order->OriginalItem != models[1])
            thrown = held[1];
    }
    thrown->Add<CRemoveItem>();
    _mission.Change<CDiscardedItemsCount>(1);
    return true;
}

} // namespace game
