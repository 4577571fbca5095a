// A counter's customer action: the order a customer waits for.
// - `Reset` makes the arriving customer's order and starts the counter's patience countdown
//   (`CTimeoutTimer`) at the station's timeout times the order's patience share; a station without a
//   timeout starts none, and that customer leaves at once unserved.
// - `Process` takes, in hand order, each held item the order still misses (only while the action is
//   armed): it counts the item under its category, marks it for removal when the preset destroys items,
//   and gives back `ExtraTime` seconds of patience (never above the maximum). The item that completes
//   the order resolves it and ends the interaction (true).
// - `Resolve` (armed actions only) bills the whole order (an item without a selling price counts 0)
//   plus the tip of the patience left, disarms the action, stops waiting for service and queues the
//   `PaymentCommand` on the counter.
#pragma once

#include "game/mission/api/action_presets.hpp"
#include "game/mission/stations/action_processor.hpp"

namespace game {

class IOrderGenerationController;
class MissionContext;

class CustomerActionProcessor final : public BaseActionProcessor<CustomerActionRuntimeModel> {
public:
    using Inject = runtime::di::Inject<MissionContext&, IOrderGenerationController&>;
    CustomerActionProcessor(MissionContext& mission, IOrderGenerationController& orders)
        : _mission(mission)
        , _orders(orders) {}

    void Reset(ecs::Entity& action) override;
    bool Process(ecs::Entity& action) override;
    void Resolve(ecs::Entity& action) override;

private:
    MissionContext& _mission;
    IOrderGenerationController& _orders;
};

} // namespace game
