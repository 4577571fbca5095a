// The counter's two commands and their signals.
// - `GenerateCustomerCommand`: a customer sets off for the counter. It arrives after the group's
//   secondary timer (or the client's default delay) as `CGeneratingCustomer` plus an arrival `CTimer`;
//   the counter is `Busy` meanwhile. `OnCustomerGenerated` (the arrival) makes the customer wait for
//   service, counts the visit and asks every customer action of the counter to reset, which makes the
//   order.
// - `PaymentCommand`: the served customer pays. It counts the serving and its service score (the share
//   of patience left times the best score, rounded up; 0 without a patience countdown) and leaves the
//   bill waiting at the now `Ready` counter. `OnOrderPaid` (the player collects, or the mission ends)
//   grants the bill through the finance processor without waiting for it and frees the counter; on a
//   counter with no bill waiting it does nothing.
#pragma once

#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class IFinanceProcessor;
class IGameData;
class MissionContext;
struct ClientConfig;
struct CustomerGeneratedSignal;
struct OrderPaidSignal;

class GenerateCustomerCommandProcessor final : public BaseCommandProcessor<GenerateCustomerCommand> {
public:
    using Inject = runtime::di::Inject<MissionContext&, ClientConfig&>;
    GenerateCustomerCommandProcessor(MissionContext& mission, ClientConfig& config)
        : _mission(mission)
        , _config(config) {}

    void OnCustomerGenerated(const CustomerGeneratedSignal& signal);

protected:
    void DoProcess(const GenerateCustomerCommand& command, ecs::Entity& stationGroup) override;

private:
    MissionContext& _mission;
    ClientConfig& _config;
};

class PaymentCommandProcessor final : public BaseCommandProcessor<PaymentCommand> {
public:
    using Inject = runtime::di::Inject<MissionContext&, IGameData&, IFinanceProcessor&>;
    PaymentCommandProcessor(MissionContext& mission, IGameData& gameData, IFinanceProcessor& finance)
        : _mission(mission)
        , _gameData(gameData)
        , _finance(finance) {}

    void OnOrderPaid(const OrderPaidSignal& signal);

protected:
    void DoProcess(const PaymentCommand& command, ecs::Entity& group) override;

private:
    MissionContext& _mission;
    IGameData& _gameData;
    IFinanceProcessor& _finance;
};

} // namespace game
