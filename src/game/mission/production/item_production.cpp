/*
 * Makes items at stations from a recipe and lets finished ones spoil. The action processor
 * collects the recipe's input from the player's hands and then queues a production step on the
 * station's group, followed for perishable products by an expiry mark and a second production step
 * that places the spoiled item. Each production step sets `CItemInProduction` and a `CTimer`; when
 * the timer is gone, `ItemProductionSystem` swaps the item on the station and fires the completion
 * signal. Items are destroyed in one place, by `ItemRemovalSystem`, once they carry `CRemoveItem`.
 */
#include "game/mission/production/item_production.hpp"

#include "ecs/collector.hpp"
#include "ecs/entity.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_ecs_factory.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/stations/held_items.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "runtime/di/signal_bus.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace game {

namespace {

const ItemProductionActionRuntimeModel* RecipeOf(const ecs::Entity& action) {
    return dynamic_cast<const ItemProductionActionRuntimeModel*>(PresetOf(action));
}

ecs::Entity* Ref(const ecs::EntityRefComponent* ref) {
    return ref ? ref->GetValue() : nullptr;
}

} // namespace

void ItemExpiry::DropPending(ecs::Entity& group, ecs::Entity& station) {
    const auto* component = group.Get<CCommandBuffer>();
    const std::shared_ptr<ICommandBuffer> queue = component ? component->Value : nullptr;
    // Spoiling is under way: without `CItemInProduction` the production system no longer visits
    // the group, so the spoiled item is not placed. The whole queue is emptied, not just this
    // station's commands.
    if (group.Has<CItemExpiring>()) {
        if (queue)
            queue->Clear();
        group.Remove<CItemExpiring>();
        group.Remove<CItemInProduction>();
        if (queue)
            group.CommitChanges<CCommandBuffer>();
        return;
    }
    if (!queue)
        return;
    // The spoiling has not begun: its marking step and the step that places the spoiled item may still
    // wait in the queue.
    std::vector<std::shared_ptr<ICommand>> kept;
    bool dropped = false;
    bool dropSpoiledItem = false;
    // With the queue [make S, expire S, spoiled S, make T] the result is [make S, make T]. The
    // first step is kept because no expiry for S has been met yet.
    for (const auto& command : queue->Commands()) {
        if (const auto* expiry = dynamic_cast<const ItemExpirationCommand*>(command.get());
            expiry && expiry->Station() == &station) {
            dropped = dropSpoiledItem = true;
            continue;
        }
        if (const auto* step = dynamic_cast<const ItemProductionCommand*>(command.get());
            dropSpoiledItem && step && step->Station() == &station) {
            // One expiry takes one production step with it; later steps for the same station stay.
            dropSpoiledItem = false;
            continue;
        }
        kept.push_back(command);
    }
    if (!dropped)
        return;
    // Refilled in the old order, and committed once, so observers see a single change.
    queue->Clear();
    for (auto& command : kept)
        queue->Add(std::move(command));
    group.CommitChanges<CCommandBuffer>();
}

void ItemProductionActionProcessor::Reset(ecs::Entity& action) {
    const auto* recipe = RecipeOf(action);
    if (!recipe)
        return;
    // `CMissingItems` shrinks as the player delivers, while `CInputItems` keeps the full list.
    action.Set<CMissingItems>(recipe->Input());
    action.Set<CInputItems>(recipe->Input());
    if (!recipe->ExpirationTimer())
        return;
    // The three go together: if only `CTimer` were removed, the production system would take the
    // step as finished and place the item.
    if (ecs::Entity* group = Ref(action.Get<CActionGroupRef>()); group && group->isEnabled()) {
        group->Remove<CItemExpiring>();
        group->Remove<CItemInProduction>();
        group->Remove<CTimer>();
    }
}

bool ItemProductionActionProcessor::Process(ecs::Entity& action) {
    const auto* recipe = RecipeOf(action);
    if (!recipe)
        return false;
    // An empty recipe starts at once, without looking at what the player holds.
    if (recipe->IsEmpty()) {
        Resolve(action);
        return true;
    }
    ecs::Entity& player = _mission.GetPlayer<CPlayer>();
    ecs::Entity* station = Ref(action.Get<CActionStationRef>());
    ItemList missing = action.Get<CMissingItems>(ItemList{});
    for (ecs::Entity* item : HeldItems::Of(_mission, player)) {
        // Each held item pays for one entry. If {A, A} is missing and one A is held, {A} remains
        // and the action is not finished; a second A on a later call completes it.
        auto found = std::ranges::find(missing, item->Get<CItem>()->Value);
        if (found == missing.end())
            continue;
        missing.erase(found);
        if (recipe->DestroyItems())
            item->Add<CRemoveItem>();
        else if (station)
            HeldItems::HandOver(*item, *station);
        // Stops as soon as the list is empty, so the player keeps whatever else is held.
        if (missing.empty()) {
            action.Set<CMissingItems>(missing);
            Resolve(action);
            return true;
        }
    }
    // A partial delivery is stored, so the next call goes on from the items still missing.
    action.Set<CMissingItems>(missing);
    return false;
}

void ItemProductionActionProcessor::Resolve(ecs::Entity& action) {
    const auto* recipe = RecipeOf(action);
    ecs::Entity* station = Ref(action.Get<CActionStationRef>());
    ecs::Entity* group = Ref(action.Get<CActionGroupRef>());
    if (!recipe || !station || !group)
        return;
    const auto* component = group->Get<CCommandBuffer>();
    if (!component || !component->Value)
        return;
    ICommandBuffer& queue = *component->Value;
    queue.Add(std::make_shared<ItemProductionCommand>(station, recipe->Output(), recipe->ProductionTime(),
                                                      State::Busy));
    // `CAutoWatering` on the mission switches spoiling off: only the first production step is
    // queued.
    if (const auto& expiry = recipe->ExpirationTimer(); expiry && !_mission.Has<CAutoWatering>()) {
        if (!recipe->ExpiredProdResult()) {
            runtime::Log::Error("The recipe of " +
                                (recipe->Output() ? recipe->Output()->Id().ToString() : "?") +
                                " spoils into nothing; its product will not spoil");
        } else {
            // The order matters: the mark must be set before the second step runs, because the
            // mark is what makes its end count as spoiling. `DropPending` also relies on the mark
            // coming first.
            queue.Add(std::make_shared<ItemExpirationCommand>(group, station, recipe->Output(), *expiry));
            // Runs in `ReadyNonExclusive`, not `Busy`, so the good product can still be asked for
            // while it spoils. With a production time of 5 and an expiry of 20, the product
            // appears after 5 and this step then runs for 20.
            queue.Add(std::make_shared<ItemProductionCommand>(station, recipe->ExpiredProdResult(), *expiry,
                                                              State::ReadyNonExclusive));
        }
    }
    group->CommitChanges<CCommandBuffer>();

    if (!recipe->IsEngaging())
        return;
    ecs::Entity& player = _mission.GetPlayer<CPlayer>();
    const auto* steps = player.Get<CInteractionCommandBuffer>();
    if (!steps || !steps->Value)
        return;
    // The player first waits for the product and then asks for it; with the steps swapped, the
    // request would come before the item exists.
    steps->Value->Add(std::make_shared<AwaitStateCommand>(station, group, State::ReadyNonExclusive));
    steps->Value->Add(std::make_shared<RequestItemCommand>(station, group, &player));
    player.CommitChanges<CInteractionCommandBuffer>();
}

void ItemProductionCommandProcessor::DoProcess(const ItemProductionCommand& command, ecs::Entity& group) {
    CTimerEntityExtensions::Add<CTimer>(group, command.OrderPresetTimer(), std::nullopt, true);
    group.Add<CItemInProduction>(true).Set(command.Station(), command.ItemModel(), command.ProductionState());
    // The values are written into the component after it is added, so the change is announced
    // separately.
    group.CommitChanges<CItemInProduction>();
    group.Set<CState>(command.ProductionState());
    if (ecs::Entity* station = command.Station(); station && station->isEnabled())
        station->Add<CDisplayInteractionSuccess>();
}

void ItemProductionCommandProcessor::OnProductionComplete(const ItemProductionCompleteSignal& signal) {
    if (signal.Group && signal.Group->isEnabled())
        signal.Group->Set<CState>(State::ReadyNonExclusive);
}

void ItemExpirationCommandProcessor::DoProcess(const ItemExpirationCommand& command, ecs::Entity& group) {
    // Starts no timer and leaves the state alone; the time comes from the production step queued
    // next.
    group.Set<CItemExpiring>(command.Station());
}

void ItemExpirationCommandProcessor::OnItemExpired(const ItemExpiredSignal&) {
    _mission.Change<CProductionSpoiledCount>(1);
}

ItemProductionSystem::ItemProductionSystem(MissionContext& mission, IMissionEcsFactory& factory,
                                           runtime::di::SignalBus& signals)
    : _mission(mission)
    , _producing(mission.AllOf<CItemInProduction>())
    , _items(mission.AllOf<CItem, CStationRef>())
    , _factory(factory)
    , _signals(signals)
    , _walk("ItemProductionSystem", 16) {}

void ItemProductionSystem::Execute() {
    _walk.Each(_producing, [&](ecs::Entity& group) {
        const CItemInProduction* production = group.Get<CItemInProduction>();
        // A group with a `CTimer` is still producing; the timer's absence is the only sign that
        // the step is over.
        if (!production || group.Has<CTimer>())
            return;
        // Both are read before the component that holds them is removed.
        ecs::Entity* station = production->Station();
        const ItemRuntimeModel* item = production->Item();
        group.Remove<CItemInProduction>();

        if (group.Has<CItemExpiring>()) {
            // Fired while `CItemExpiring` is still on the group, so handlers can read it.
            _signals.Fire(ItemExpiredSignal{&group});
            group.Remove<CItemExpiring>();
        }
        if (station && station->isEnabled()) {
            // Clears the place for the new item: when the step is a spoiling one, this removes the
            // good product that the spoiled one replaces. Only the first held item is marked.
            const auto held = HeldItems::Of(_mission, *station);
            if (!held.empty())
                held.front()->Add<CRemoveItem>();
        }
        // A new watering can retires one that already exists, wherever it is held. This runs
        // before the new can is created, so the new one cannot be the one marked.
        if (item && item->Id().Equals(WateringPlantsActionRuntimeModel::WateringCanId)) {
            for (ecs::Entity* other : _items.ToArray()) {
                const ItemRuntimeModel* model = other->Get<CItem>()->Value;
                if (model && model->Id().Equals(WateringPlantsActionRuntimeModel::WateringCanId)) {
                    other->Add<CRemoveItem>();
                    break;
                }
            }
        }
        if (item && station && station->isEnabled())
            _factory.CreateItemEntity(*item, *station);
        // Raised even when no item was placed, so the group still leaves its production state. The
        // check comes late because the expiry handlers may have disabled the group.
        if (group.isEnabled())
            _signals.Fire(ItemProductionCompleteSignal{&group});
    });
}

ItemRemovalSystem::ItemRemovalSystem(MissionContext& mission)
    : _marked(mission.AllOf<CRemoveItem>()) {}

std::vector<ecs::MonitorPtr> ItemRemovalSystem::Subscribe() {
    // Reacts to the mark being added, so code that wants an item gone only adds `CRemoveItem` and
    // never destroys it itself.
    return {ecs::GroupExtension::OnAdded(
        _marked, ecs::MonitorProcessor([](const std::vector<ecs::Entity*>& items) {
            for (ecs::Entity* item : items) {
                // An item may have been disabled between the marking and this reaction. It is
                // logged with its component names, joined by semicolons, and skipped, and the rest
                // of the batch goes on.
                if (!item->isEnabled()) {
                    std::string components;
                    const auto& names = item->contextInfo().componentNames();
                    for (int index : item->GetComponentIndices()) {
                        if (!components.empty())
                            components += ";";
                        components += names[static_cast<std::size_t>(index)];
                    }
                    runtime::Log::Warning("Trying to destroy a disable entity " + components);
                    continue;
                }
                const CItem* model = item->Get<CItem>();
                // Built before `Destroy`, as the model is reached through the item's component; an
                // item without a model is logged with an empty id.
                const std::string id = model && model->Value ? model->Value->Id().ToString() : std::string();
                runtime::Log::Info("Destroying " + std::to_string(item->creationIndex()) + " " + id);
                item->Destroy();
            }
        }))};
}

} // namespace game
