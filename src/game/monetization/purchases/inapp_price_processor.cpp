/*
 * Turns the store's answers into finished payments or direct deliveries. `DoProcessAsync` enlists
 * a waiter, and `OnResultPurchase` takes it out by product id and ends it. A paid product then
 * stays in `_paid` until the tracker reports its bank item recorded, which leads to
 * `SaveAndConfirm`. A success without a waiter goes through `CollectInapp` to the tracker, with
 * `SaveAndConfirm` as the callback.
 */
#include "game/monetization/purchases/inapp_price_processor.hpp"

#include "app/persistence/serialization_service.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/in_app_blocker_view.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/monetization/api/inapp_controller.hpp"
#include "game/monetization/purchases/granted_purchases.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace game {

namespace {

const char* Flag(bool b) {
    return b ? "True" : "False";
}

} // namespace

InappPriceProcessor::InappPriceProcessor(IGameData& data, IInAppController& inapp, IPurchaseTracker& tracker,
                                         GameContext& game, app::ISerializationService& serialization,
                                         std::shared_ptr<engine::Localization> texts,
                                         runtime::di::WeakRef<InAppBlockerView> blocker,
                                         std::shared_ptr<runtime::FrameScheduler> frames)
    : _gameData(data)
    , _inappController(inapp)
    , _purchaseTracker(tracker)
    , _game(game)
    , _serialization(serialization)
    , _texts(std::move(texts))
    , _inAppBlockerView(std::move(blocker))
    , _frames(std::move(frames)) {
    _results = _inappController.OnResultPurchase.Subscribe(
        [this](const ResultPurchaseEx& result) { OnResultPurchase(result); });
    _recorded = _purchaseTracker.SubscribeBankItemRecorded(
        [this](const BankItemModel& model) { OnBankItemRecorded(model); });
}

InappPriceProcessor::~InappPriceProcessor() {
    // Ends the waiting payments while the members they use still exist; the subscriptions go next,
    // as their handlers hold `this`.
    EndWaiting();
    _results.Disconnect();
    _recorded.Disconnect();
}

void InappPriceProcessor::Dispose() {
    EndWaiting();
    PriceProcessor::Dispose();
}

void InappPriceProcessor::EndWaiting() {
    _tasks.Cancel();
    // The waiters are moved to a local map first, because ending one can resume its payment at
    // once, and that code may change `_transactions` during the loop. The `clear` is needed since
    // a moved-from map has no guaranteed content.
    auto waiting = std::move(_transactions);
    _transactions.clear();
    for (auto& [id, waiter] : waiting)
        waiter.TrySetCanceled();
}

runtime::Task<> InappPriceProcessor::DoProcessAsync(std::shared_ptr<InappPrice> price) {
    if (!price)
        throw runtime::ArgumentNullException("price");
    const std::string id = price->ProductId();
    // One waiter per product; the waiter is in place before the store can answer inside `Buy`.
    if (auto it = _transactions.find(id); it != _transactions.end()) {
        // Copied and erased before it is ended, so that code resumed by the exception no longer
        // finds the replaced waiter in the map.
        auto older = it->second;
        _transactions.erase(it);
        older.TrySetException(std::make_exception_ptr(
            runtime::OperationCanceledException("A newer payment of " + id + " replaced this one.")));
    }
    // Only the map holds the source, so a processor that goes away ends the payment.
    runtime::Task<> answered = Enlist(id);
    ShowBlocker();
    // When this timer fires only the overlay goes: the waiter stays in the map, and a later answer
    // still ends the payment.
    HideBlockerLater(LockerTimeoutSec); // the safety timer: no answer must not lock the game for good
    _inappController.Buy(id);
    std::exception_ptr failure;
    try {
        co_await answered;
    } catch (...) {
        // Kept and thrown again below, so that the overlay's hide is also planned when the payment
        // fails or is cancelled.
        failure = std::current_exception();
    }
    HideBlockerLater(HideDelaySec);
    if (failure)
        std::rethrow_exception(failure);
}

void InappPriceProcessor::ShowBlocker() {
    // A new generation makes a hide still waiting from an earlier payment do nothing.
    ++_blockerGeneration;
    if (InAppBlockerView* view = _inAppBlockerView.Get(); view && _frames)
        (void)_tasks.Start([view] { return view->ShowAsync(ui::UIShowFlags::BringToFront); });
}

// Each planned hide takes a new generation and so replaces the one before it. With an overlay and
// a scheduler, a first payment shows at 1, plans the safety hide at 2 and, once answered, the
// short hide at 3; the safety hide wakes with 2, finds 3 and returns. A second payment started
// within that last second shows at 4, so hide 3 does nothing either.
void InappPriceProcessor::HideBlockerLater(double delaySec) {
    if (_frames && _inAppBlockerView)
        (void)_tasks.Start(&InappPriceProcessor::HideBlockerAsync, this, delaySec, ++_blockerGeneration);
}

runtime::Task<> InappPriceProcessor::HideBlockerAsync(double delaySec, int generation) {
    co_await _frames->DelayRealtime(delaySec);
    if (generation != _blockerGeneration)
        co_return; // a newer showing or hide owns the overlay now
    // Looked up again after the wait, since the overlay may have gone with its location meanwhile.
    if (InAppBlockerView* view = _inAppBlockerView.Get())
        co_await view->HideAsync(ui::UIHideFlags::None);
}

runtime::Task<> InappPriceProcessor::Enlist(const std::string& productId) {
    runtime::TaskCompletionSource<> waiter;
    // `emplace` leaves an existing entry as it is, so the caller must remove the product's older
    // waiter first; otherwise the returned task would belong to a source that is not in the map.
    _transactions.emplace(productId, waiter);
    return waiter.GetTask();
}

runtime::Task<std::string> InappPriceProcessor::DoGetLabelAsync(std::shared_ptr<InappPrice> price,
                                                                LabelOptions) {
    return _inappController.GetLabelAsync(std::move(price));
}

void InappPriceProcessor::OnResultPurchase(const ResultPurchaseEx& result) {
    const app::StoreProduct purchase = result.Product(); // a copy: handlers below may end the result
    const std::string& id = purchase.definitionId;
    runtime::Log::Info("InApp: " + id + " success=" + Flag(result.IsSuccess()) +
                       " restored=" + Flag(result.IsRestored));

    std::optional<runtime::TaskCompletionSource<>> waiter;
    if (auto it = _transactions.find(id); it != _transactions.end()) {
        // A success already granted is an old delivery and not the answer to the present payment,
        // so its waiter stays. If a payment waits for a product while the store delivers the
        // listed transaction T1 again, T1 is only confirmed and the payment goes on waiting for
        // T2. A failure ends the waiter whatever its transaction.
        if (!result.IsSuccess() || !IsTransactionGranted(_game, purchase.transactionId)) {
            waiter = it->second;
            _transactions.erase(it);
        }
    }
    if (!result.IsSuccess()) {
        if (waiter)
            waiter->TrySetException(std::make_exception_ptr(
                PurchaseFailureException(std::string(app::ToString(result.Result.PurchaseFailureReason())))));
        return;
    }
    // A purchase without a transaction id cannot be recognised as a repeat, so it goes on to be
    // delivered.
    if (!purchase.transactionId.empty() && IsTransactionGranted(_game, purchase.transactionId)) {
        runtime::Log::Info("InApp: transaction " + purchase.transactionId + " was granted before");
        SaveAndConfirm(purchase);
        return;
    }
    if (waiter) {
        // Saved and confirmed once the paying pipeline has recorded the item (its grant credited),
        // which may happen inside this call or after the store's answer returns from `Buy`.
        _paid[id].push_back(purchase);
        // The purchase must be in `_paid` before this call, because the payment may resume inside
        // it and record its item at once.
        waiter->TrySetResult();
        return;
    }
    CollectInapp(purchase);
}

void InappPriceProcessor::OnBankItemRecorded(const BankItemModel& model) {
    // Lets only store prices through; an item without a price gives null here as well.
    const auto* store = dynamic_cast<const InappPrice*>(model._price.get());
    if (!store)
        return;
    auto it = _paid.find(store->ProductId());
    if (it == _paid.end() || it->second.empty())
        return;
    // Copied before the pop destroys the entry. Paid purchases of one product are matched to
    // recorded items in the order they were answered.
    const app::StoreProduct purchase = it->second.front();
    it->second.pop_front();
    if (it->second.empty())
        _paid.erase(it);
    SaveAndConfirm(purchase);
}

void InappPriceProcessor::CollectInapp(const app::StoreProduct& purchase) {
    const std::string& id = purchase.definitionId;
    const BankItemModel* found = nullptr;
    for (const BankItemModel* item : _gameData.All<BankItemModel>().Items()) {
        // Null items and items with another kind of price are passed over.
        const auto* store = item ? dynamic_cast<const InappPrice*>(item->_price.get()) : nullptr;
        if (store && store->ProductId() == id) {
            found = item;
            break;
        }
    }
    if (!found) {
        // Left pending in the store: a later version that sells it again gets it delivered.
        runtime::Log::Error("Can't find item with inapp id '" + id + "'");
        return;
    }
    runtime::Log::Info("Purchased: '" + id + "' -> '#" + found->_id.ToString() + "'");
    RewardViewData data(_texts ? _texts->Get(found->_titleTerm) : found->_titleTerm);
    (void)_tasks.Start(&InappPriceProcessor::CollectAsync, this, found, std::move(data), purchase);
}

// `data` and `purchase` are held by value because the delivery may outlast the call that started
// it; `model` is a plain pointer and must stay valid until the tracker is done.
runtime::Task<> InappPriceProcessor::CollectAsync(const BankItemModel* model, RewardViewData data,
                                                  app::StoreProduct purchase) {
    try {
        // Confirmation is handed over as a callback: if the delivery throws before calling it, the
        // transaction is neither listed as granted nor confirmed by this path.
        co_await _purchaseTracker.ProcessPaidBankItemAsync(model, std::move(data),
                                                           [this, purchase] { SaveAndConfirm(purchase); });
    } catch (const std::exception&) {
        runtime::Log::Failure("InApp: delivering " + purchase.definitionId + " failed: ");
    }
}

void InappPriceProcessor::SaveAndConfirm(const app::StoreProduct& purchase) {
    // Listed before the save, so that the written profile holds the id. For a repeated transaction
    // the list does not change, but the save still runs, since an earlier one may have failed.
    if (!purchase.transactionId.empty())
        AddGrantedTransaction(_game, purchase.transactionId);
    if (_serialization.TrySerialize()) {
        // Follows the successful write: should the game stop between the two, the store delivers
        // the purchase again and the saved id marks it as granted.
        _inappController.ConfirmPurchase(purchase);
        return;
    }
    if (_inappController.KeepsPending(purchase))
        runtime::Log::Warning("InApp: " + purchase.definitionId +
                              " is granted but not saved; the store keeps it pending");
    else
        runtime::Log::Warning("InApp: " + purchase.definitionId + " is granted for this run only: " +
                              "neither the profile nor the store's record of it could be saved, so " +
                              "after a restart it is neither charged nor granted");
}

} // namespace game
