/*
 * Moves a counter through a customer's visit by swapping marker components and its `CState`:
 * `Busy` while the customer walks in, `Idle` while it waits for service, `Ready` with a bill,
 * `Complete` once paid. Each processor has a command half that opens a step and a signal half that
 * closes it by removing the component the first half added. The mission's tallies change along the
 * way.
 */
#include "game/mission/customers/customer_commands.hpp"

#include "ecs/entity.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/customers/patience.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "game/shell/startup/client_config.hpp"

#include <cmath>

namespace game {

namespace {

/// ratio × best rounded up, in single precision; kept within int range.
int ServiceScore(float ratio, int best) {
    // With a best score of 5, a ratio of 0.5 gives 2.5 and scores 3.
    const float score = std::ceil(ratio * static_cast<float>(best));
    // The negated comparison also sends a NaN score to 0.
    if (!(score > 0))
        return 0;
    // Converting a float outside the range of int is undefined, so large scores stop at a limit
    // that fits.
    constexpr float limit = 1e9f;
    return score >= limit ? static_cast<int>(limit) : static_cast<int>(score);
}

} // namespace

void GenerateCustomerCommandProcessor::DoProcess(const GenerateCustomerCommand&, ecs::Entity& stationGroup) {
    stationGroup.Add<CGeneratingCustomer>();
    const CGroup* group = stationGroup.Get<CGroup>();
    // A group timer that is present wins even when it holds 0; the default only covers a missing
    // group, model or timer.
    const float delay = group && group->Value && group->Value->SecondaryTimer()
                            ? *group->Value->SecondaryTimer()
                            : static_cast<float>(_config.DefCustomerCd);
    CTimerEntityExtensions::Add<CTimer>(stationGroup, delay, delay, "GenerateCustomerCommandProcessor", true);
    // `CustomersSystem` takes an `Idle` counter without a patience countdown for a lost customer,
    // so the counter must not stay `Idle` during the walk.
    stationGroup.Set<CState>(State::Busy);
}

void GenerateCustomerCommandProcessor::OnCustomerGenerated(const CustomerGeneratedSignal& signal) {
    ecs::Entity* counter = signal.Group;
    if (!counter || !counter->isEnabled())
        return;
    counter->Remove<CGeneratingCustomer>();
    counter->Set<CAwaitingService>(StationAwaitInfo());
    _mission.Change<CCustomersVisit>(1);
    auto actions = _mission.AllOf<CCustomerAction, CActionGroupRef>().ToArray();
    for (ecs::Entity* action : actions)
        if (action->isEnabled() && action->Get<CActionGroupRef>()->GetValue() == counter)
            action->Add<CResetAction>();
    counter->Set<CState>(State::Idle);
}

void PaymentCommandProcessor::DoProcess(const PaymentCommand& command, ecs::Entity& group) {
    _mission.Change<CServedCustomers>(1);
    const int best = _gameData.Unique<LogicConfig>().CustomerWaitingSteps;
    const int score = ServiceScore(PatienceRatio(group), best);
    // Rounding up widens "perfect": with a best score of 5, a ratio just above 0.8 already reaches
    // it.
    if (score == best)
        _mission.Change<CPerfectlyServedCustomers>(1);
    _mission.Change<CMissionServiceScore>(score);
    group.Set<CDisplayCustomerOrderComplete>(score);
    group.Set<CCollectingPayment>(command.OrderReward());
    group.Set<CState>(State::Ready);
}

void PaymentCommandProcessor::OnOrderPaid(const OrderPaidSignal& signal) {
    ecs::Entity* counter = signal.Group;
    // Requiring the waiting bill makes a repeated signal harmless: the first one removes the
    // component, so the second neither pays nor counts again.
    if (!counter || !counter->isEnabled() || !counter->Has<CCollectingPayment>())
        return;
    _mission.Change<CPassedCustomers>(1);
    // This copy keeps the reward alive past the component's removal below. A null reward skips the
    // grant, but the counter is still freed.
    std::shared_ptr<IReward> reward = counter->Get<CCollectingPayment>()->Value;
    if (reward)
        (void)_finance.ProcessAsync(std::move(reward)); // a bill's grant ends at once; a failure is logged
    counter->Remove<CCollectingPayment>();
    counter->Add<CDisplayPaymentCollected>();
    // `Complete` is the state in which `CustomersSystem` may send the next customer.
    counter->Set<CState>(State::Complete);
}

} // namespace game
