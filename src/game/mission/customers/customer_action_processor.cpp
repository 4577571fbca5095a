/*
 * Runs a customer's order from arrival to bill. `Reset` writes the order into the action and the
 * patience into the counter, `Process` shortens the missing list as the player delivers, and
 * `Resolve` turns the full order into a payment command. The state lives in components, not in the
 * processor: `CActionEnabled` on the action gates both delivery and billing, and this class
 * removes it but does not set it.
 */
#include "game/mission/customers/customer_action_processor.hpp"

#include "ecs/entity.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/customers/order_generation_controller.hpp"
#include "game/mission/customers/patience.hpp"
#include "game/mission/customers/tips_helper.hpp"
#include "game/mission/stations/held_items.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "runtime/errors.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr const char* Source = "CustomerActionProcessor";

// The cast yields null both for a missing preset and for one of another class, so both end in the
// exception.
const CustomerActionRuntimeModel& PresetOfAction(const ecs::Entity& action) {
    const auto* preset = dynamic_cast<const CustomerActionRuntimeModel*>(PresetOf(action));
    if (!preset)
        throw runtime::InvalidOperationException("The action has no customer preset");
    return *preset;
}

ecs::Entity& Counter(const ecs::Entity& action) {
    const CActionGroupRef* ref = action.Get<CActionGroupRef>();
    ecs::Entity* counter = ref ? ref->GetValue() : nullptr;
    if (!counter)
        throw runtime::InvalidOperationException("The customer action has no counter");
    return *counter;
}

} // namespace

void CustomerActionProcessor::Reset(ecs::Entity& action) {
    ecs::Entity* station =
        action.Get<CActionStationRef>() ? action.Get<CActionStationRef>()->GetValue() : nullptr;
    // Clears the previous customer's failure mark before the new order is made.
    if (station)
        station->Remove<CDisplayCustomerOrderFailed>();

    GeneratedOrder order = _orders.GenerateItems();

    const CStation* model = station ? station->Get<CStation>() : nullptr;
    if (model && model->Value && model->Value->Timeout()) {
        // `full` is the timer's maximum and the share sets only its start: a timeout of 40 with a
        // share of 0.5 starts at 20 of 40.
        const float full = *model->Value->Timeout();
        CTimerEntityExtensions::Add<CTimeoutTimer>(Counter(action), full * order.PercentPatience, full,
                                                   Source, true);
    }
    // Two lists from one order: `Process` takes items out of `CMissingItems`, while `CInputItems`
    // stays whole for `Resolve` to price.
    action.Set<CMissingItems>(order.Items);
    action.Set<CInputItems>(order.Items);
}

bool CustomerActionProcessor::Process(ecs::Entity& action) {
    if (!action.Has<CActionEnabled>() || !action.Has<CMissingItems>())
        return false;
    const CustomerActionRuntimeModel& preset = PresetOfAction(action);
    ecs::Entity& player = _mission.GetPlayer<CPlayer>();

    for (ecs::Entity* item : HeldItems::Of(_mission, player)) {
        const CItem* held = item->Get<CItem>();
        if (!held || !held->Value)
            continue;
        const ItemList& open = action.Get<CMissingItems>()->Value;
        // Compares model pointers, so an item counts only if the order lists that very model.
        if (std::find(open.begin(), open.end(), held->Value) == open.end())
            continue;

        _mission.Add<CServedCategoryDict>(true).Change(held->Value->CategoryId(), 1.0);
        _mission.CommitChanges<CServedCategoryDict>();
        // Read again: the count above may have run goal handlers.
        ItemList& missing = action.Get<CMissingItems>()->Value;
        // Erases one entry, so an order of two equal items needs two deliveries. The search is
        // repeated because the entry may be gone by now.
        if (auto found = std::find(missing.begin(), missing.end(), held->Value); found != missing.end())
            missing.erase(found);
        // Read before the commit, whose handlers may change the list that `missing` refers to.
        const bool complete = missing.empty();
        action.CommitChanges<CMissingItems>();
        if (preset.DestroyItems())
            item->Add<CRemoveItem>();
        if (complete) {
            // Returns before the extra time is given, so the tip is worked out without a bonus for
            // this last item. Items left in hand stay there.
            Resolve(action);
            return true;
        }

        ecs::Entity& counter = Counter(action);
        // A counter without a timer gets no extra time. With 5 extra seconds and a maximum of 40,
        // a patience of 20 becomes 25, 38 becomes 40, and 50 drops to 40.
        if (const CTimeoutTimer* patience = counter.Get<CTimeoutTimer>()) {
            // Raised by the extra time but never above the maximum; a patience already above it (a
            // share above 1) drops to the maximum, as a low-then-high clamp does.
            const float current = patience->Current;
            const float max = patience->Max;
            float raised = current + preset.ExtraTime();
            if (raised < current)
                raised = current;
            else if (raised > max)
                raised = max;
            CTimerEntityExtensions::Add<CTimeoutTimer>(counter, raised, max, patience->Source, true);
        }
    }
    return false;
}

void CustomerActionProcessor::Resolve(ecs::Entity& action) {
    // `CActionEnabled` is removed below, so a second call ends here and the order is billed once.
    if (!action.Has<CActionEnabled>())
        return;
    const CustomerActionRuntimeModel& preset = PresetOfAction(action);
    ecs::Entity& counter = Counter(action);

    // The sum starts at zero, so an order of free items still has a price to add the tip to.
    // Prices of 30, none and 20 give 30, then 30, then 50.
    auto price = std::make_shared<MissionSoftCurrencyReward>(0.0);
    std::shared_ptr<IReward> total = price;
    if (const CInputItems* ordered = action.Get<CInputItems>()) {
        for (const ItemRuntimeModel* item : ordered->Value) {
            if (!item || !item->SellingPrice())
                continue; // a free item adds nothing
            total = price->GetAddition(item->SellingPrice().get());
            price = std::dynamic_pointer_cast<MissionSoftCurrencyReward>(total);
        }
    }
    // If `GetTip` returns 0.5 and the preset's tip amount is 10, the tip is 5 and a price of 50
    // makes a bill of 55.
    const auto tip = std::make_shared<MissionSoftCurrencyReward>(TipsHelper::GetTip(PatienceRatio(counter)) *
                                                                 preset.TipAmount());
    std::shared_ptr<IReward> bill = price->GetAddition(tip.get());

    action.Remove<CActionEnabled>();
    counter.Remove<CAwaitingService>();
    const CCommandBuffer* queue = counter.Get<CCommandBuffer>();
    if (!queue || !queue->Value)
        throw runtime::InvalidOperationException("The counter has no command queue");
    // Queued rather than run here: `BufferDequeueSystem` takes it once the counter is `Idle` or
    // `ReadyNonExclusive`, after any commands already waiting.
    queue->Value->Add(std::make_shared<PaymentCommand>(std::move(bill)));
    counter.CommitChanges<CCommandBuffer>();
}

} // namespace game
