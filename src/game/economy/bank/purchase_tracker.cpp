/*
 * Runs a purchase through payment, reward, record and events. An unpaid bank item is charged first
 * and then takes the same path as one already paid for; ProcessAsync handles a bare price with no
 * reward. The purchase is recorded while the reward's popups may still be open, and the completion
 * event follows only when the grant has ended. The record lives in components of the game context,
 * which the bank's filters and update system read.
 */
#include "game/economy/bank/purchase_tracker.hpp"

#include "engine/device/trusted_clock.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/prices.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"

#include <algorithm>

namespace game {

PurchaseTracker::PurchaseTracker(IFinanceProcessor& finance, GameContext& game, engine::ITrustedClock& clock)
    : _finance(finance)
    , _game(game)
    , _clock(clock) {}

runtime::Connection PurchaseTracker::SubscribeCompletedPriceProcessing(CompletedPriceProcessing listener) {
    return _onPrice.Subscribe(std::move(listener));
}

runtime::Connection
PurchaseTracker::SubscribeCompletedBankItemProcessing(CompletedBankItemProcessing listener) {
    return _onBankItem.Subscribe(std::move(listener));
}

// A payment that throws ends the task here, with no reward and no record. The model is a bare
// pointer used after the waits, so it has to live until the task is done.
runtime::Task<> PurchaseTracker::ProcessBankItemAsync(const BankItemModel* model, RewardViewData data) {
    if (!model)
        throw runtime::ArgumentNullException("model");
    co_await _finance.ProcessAsync(model->_price);
    // Once paid, the same as an item paid elsewhere: recorded in the frame the reward is credited.
    co_await ProcessPaidBankItemAsync(model, std::move(data), {});
}

runtime::Task<> PurchaseTracker::ProcessPaidBankItemAsync(const BankItemModel* model, RewardViewData data,
                                                          std::function<void()> onRecorded) {
    if (!model)
        throw runtime::ArgumentNullException("model");
    // The grant credits the reward before it waits for the popups; record in that same frame, so a
    // save made now holds both the reward and the purchase.
    runtime::Task<> grant = _finance.ProcessAsync(model->_reward, std::move(data));
    if (grant.IsCompleted() && !grant.IsCompletedSuccessfully())
        co_await grant; // rethrows: nothing credited, nothing recorded
    RecordPurchase(*model);
    // The callback runs before the listeners of _onRecorded. By then the purchase time is set and
    // the item has left the active list.
    if (onRecorded)
        onRecorded();
    _onRecorded.Raise(*model);
    // A grant that fails only after its first wait throws here: the purchase stays recorded, but
    // Report is not reached.
    co_await grant;
    Report(*model);
}

runtime::Connection
PurchaseTracker::SubscribeBankItemRecorded(std::function<void(const BankItemModel&)> listener) {
    return _onRecorded.Subscribe(std::move(listener));
}

runtime::Task<> PurchaseTracker::ProcessAsync(std::shared_ptr<IPrice> price,
                                              PricePlacementId pricePlacementId) {
    co_await _finance.ProcessAsync(price);
    std::optional<PriceProcessData> record;
    // Only a hard currency price gets a record, and its balance is read after the payment has gone
    // through. For other prices the event is raised with an empty record.
    if (const auto* hard = dynamic_cast<const HardCurrencyPrice*>(price.get()))
        record = PriceProcessData{pricePlacementId, hard->Amount(),
                                  CGameResourcesExtensions::Get(_game, GameResourceId::HardCurrency)};
    _onPrice.Raise(price, record);
}

void PurchaseTracker::RecordPurchase(const BankItemModel& model) {
    _game.Add<CLastPurchaseTime>(true).Set(model._id, _clock.UtcNow().Ticks());
    // BankItemsUpdateSystem has a monitor on this component, so a purchase leads to a recompute.
    _game.CommitChanges<CLastPurchaseTime>();
    // Any InappPrice purchase sets the flag, whatever the item holds, and CatViewFilter answers
    // false from then on.
    if (dynamic_cast<const InappPrice*>(model._price.get()))
        _game.Add<CCatUnlocked>(true);
    // Drops the item at once instead of leaving it listed until the next recompute. It is matched
    // by id, and null entries are skipped.
    if (auto* active = _game.Get<CActiveBankItems>()) {
        auto& items = active->Value;
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const BankItemModel* item) { return item && item->_id == model._id; });
        if (it != items.end())
            items.erase(it);
    }
}

// The event is raised for every item, but the record is filled only for the Offers type. OfferId
// and ProductId keep their defaults when the reward is no IAnalyticsItem or the price no
// InappPrice.
void PurchaseTracker::Report(const BankItemModel& model) {
    std::optional<BankItemProcessData> record;
    if (model._purchaseAnalyticsType == PurchaseAnalyticsType::Offers) {
        BankItemProcessData data;
        if (const auto* analytics = dynamic_cast<const IAnalyticsItem*>(model._reward.get()))
            data.OfferId = analytics->AnalyticsId();
        if (const auto* store = dynamic_cast<const InappPrice*>(model._price.get()))
            data.ProductId = store->ProductId();
        data.PurchasePlacement = PurchasePlacementType::Bank;
        data.OfferStatus = OfferStatusType::Purchased;
        record = std::move(data);
    }
    _onBankItem.Raise(model._price, model._reward, record);
}

} // namespace game
