// The purchase pipeline of bank items and other priced actions, and the two completion events.
// Application lifetime; keeps no state besides its listeners.
#pragma once

#include "game/economy/api/purchase_tracker.hpp"
#include "runtime/di/inject.hpp"

namespace engine {
class ITrustedClock;
}

namespace game {

class GameContext;
class IFinanceProcessor;

class PurchaseTracker final : public IPurchaseTracker {
public:
    using Inject = runtime::di::Inject<IFinanceProcessor&, GameContext&, engine::ITrustedClock&>;
    /// Every reference must outlive the tracker and its running purchases.
    PurchaseTracker(IFinanceProcessor& finance, GameContext& game, engine::ITrustedClock& clock);

    runtime::Connection SubscribeCompletedPriceProcessing(CompletedPriceProcessing listener) override;
    runtime::Connection SubscribeCompletedBankItemProcessing(CompletedBankItemProcessing listener) override;
    runtime::Task<> ProcessBankItemAsync(const BankItemModel* model, RewardViewData data) override;
    runtime::Task<> ProcessPaidBankItemAsync(const BankItemModel* model, RewardViewData data,
                                             std::function<void()> onRecorded) override;
    runtime::Task<> ProcessAsync(std::shared_ptr<IPrice> price, PricePlacementId pricePlacementId) override;
    runtime::Connection
    SubscribeBankItemRecorded(std::function<void(const BankItemModel&)> listener) override;

private:
    /// The purchase time (committed), the cat flag for a store price, the leaving of the active list.
    void RecordPurchase(const BankItemModel& model);
    void Report(const BankItemModel& model);

    IFinanceProcessor& _finance;
    GameContext& _game;
    engine::ITrustedClock& _clock;
    runtime::Event<const std::shared_ptr<IPrice>&, const std::optional<PriceProcessData>&> _onPrice;
    runtime::Event<const std::shared_ptr<IPrice>&, const std::shared_ptr<IReward>&,
                   const std::optional<BankItemProcessData>&>
        _onBankItem;
    runtime::Event<const BankItemModel&> _onRecorded;
};

} // namespace game
