/*
 * Tracks a purchase from its start to the result handlers. An id joins the stored pending list
 * when a purchase starts and leaves it when the answer arrives; whether it was found there decides
 * the `restored` flag. Successes then need two switches, a started store and permission to handle
 * purchases, and whichever is turned on last drains the queue. Product and label requests wait on
 * the store's init event, which fires with the outcome of the start.
 */
#include "game/monetization/purchases/base_inapp_controller.hpp"

#include "engine/device/preferences.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace game {

namespace {

// Empty pieces are dropped, so "a,,b" gives a and b, and an empty text gives no ids.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto end = comma == std::string::npos ? text.size() : comma;
        if (end > start)
            ids.push_back(text.substr(start, end - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return ids;
}

} // namespace

BaseInappController::BaseInappController(engine::IPreferences& preferences)
    : _preferences(preferences) {}

runtime::Task<> BaseInappController::InitializeAsync() {
    if (_initCalled)
        return runtime::Task<>::CompletedTask();
    if (!_initialization)
        _initialization = RunInitializeAsync();
    return *_initialization;
}

runtime::Task<> BaseInappController::RunInitializeAsync() {
    std::exception_ptr failure;
    try {
        co_await DoInitializeAsync();
    } catch (...) {
        // Kept until after the catch block so that both outcomes pass through the line that sets
        // `_initCalled`.
        failure = std::current_exception();
    }
    _initCalled = true;
    // A failure goes out twice: through the event to those waiting for a product, and rethrown to
    // whoever awaits the start itself.
    if (failure) {
        _storeInitEvent.FireException(failure);
        std::rethrow_exception(failure);
    }
    // Runs before the event fires, so successes already held are raised before the product waiters
    // are released.
    OnStoreReady();
    _storeInitEvent.FireEvent();
}

void BaseInappController::OnStoreReady() {
    _storeReady = true;
    if (_canHandlePurchases)
        ProcessBoughtQueue();
}

void BaseInappController::SetCanHandlePurchases(bool value) {
    _canHandlePurchases = value;
    if (value)
        ProcessBoughtQueue();
}

// `id` is taken by value because it must live in the coroutine frame until the store has started.
runtime::Task<InappProductDesc> BaseInappController::GetProductAsync(std::string id) {
    co_await _storeInitEvent.WaitAsync();
    co_return GetProduct(id);
}

// Being a coroutine, it reports a null price through the returned task, not at the call.
runtime::Task<std::string> BaseInappController::GetLabelAsync(std::shared_ptr<InappPrice> price) {
    if (!price)
        throw runtime::ArgumentNullException("price");
    auto product = co_await GetProductAsync(price->ProductId());
    co_return product.LocalizedPriceString;
}

std::vector<std::string> BaseInappController::PendingTransactions() const {
    return SplitIds(_preferences.GetString(TransactionsKey));
}

// Joins with commas, the separator `SplitIds` cuts at, so an id must not contain one. Saving at
// once lets the list outlast a restart between the purchase and its answer.
void BaseInappController::StorePending(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids)
        text += (text.empty() ? "" : ",") + id;
    _preferences.SetString(TransactionsKey, text);
    _preferences.Save();
}

void BaseInappController::AddPending(const std::string& id) {
    auto ids = PendingTransactions();
    if (std::find(ids.begin(), ids.end(), id) != ids.end())
        return;
    ids.push_back(id);
    StorePending(ids);
}

// False means the id was not on the list, and then nothing is written.
bool BaseInappController::RemovePending(const std::string& id) {
    auto ids = PendingTransactions();
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end())
        return false;
    ids.erase(it);
    StorePending(ids);
    return true;
}

void BaseInappController::OnPurchaseCompleted(ResultPurchase result) {
    // Copied out because `result` is moved into `ex` below while the id is still needed for the
    // log.
    const std::string id = result.Product().definitionId;
    // Runs for failures as well as successes, so a failed purchase does not stay pending.
    const bool restored = !RemovePending(id);
    ResultPurchaseEx ex{std::move(result), restored};
    if (!ex.IsSuccess()) {
        runtime::Log::Info("IAP failed : " + std::string(app::ToString(ex.Result.PurchaseFailureReason())));
        Raise(ex);
        return;
    }
    // Successes wait for a loaded location and a started store; the queue keeps their order.
    if (_canHandlePurchases && _storeReady && _boughtProducts.empty()) {
        Raise(ex);
        runtime::Log::Info("IAP purchase succeed forward invoke: " + id);
        return;
    }
    _boughtProducts.push_back(std::move(ex));
    runtime::Log::Info("IAP purchase succeed enqueue: " + id);
    // With both switches on, this point is reached only when older successes were still queued. If
    // a walk is already running, the call returns at once and that walk picks up the new entry.
    if (_canHandlePurchases && _storeReady)
        ProcessBoughtQueue();
}

// No store product exists for this result, so one is built from the id alone, which serves as both
// the definition id and the store id.
void BaseInappController::RaiseFailure(const std::string& productId, app::StorePurchaseFailureReason reason) {
    RemovePending(productId);
    app::StoreProduct product;
    product.definitionId = productId;
    product.storeSpecificId = productId;
    runtime::Log::Info("IAP failed : " + std::string(app::ToString(reason)));
    Raise(ResultPurchaseEx{ResultPurchase(std::move(product), reason), false});
}

void BaseInappController::ProcessBoughtQueue() {
    if (_delivering)
        return; // the walk in progress takes the new ones too
    if (!_canHandlePurchases || !_storeReady)
        return;
    _delivering = true;
    int count = 0;
    // The switches are tested again on each round because a handler may turn handling off; the
    // remaining results then stay queued.
    while (_canHandlePurchases && _storeReady && !_boughtProducts.empty()) {
        ResultPurchaseEx next = std::move(_boughtProducts.front());
        _boughtProducts.pop_front();
        ++count;
        Raise(next);
    }
    _delivering = false;
    runtime::Log::Info("ProcessBoughtQueueProducts count: " + std::to_string(count));
}

// A handler's `std::exception` ends here, so the walk in `ProcessBoughtQueue` goes on and reaches
// the line that clears `_delivering`.
void BaseInappController::Raise(const ResultPurchaseEx& result) {
    try {
        OnResultPurchase.Raise(result);
    } catch (const std::exception&) {
        runtime::Log::Failure("IAP result handler failed for " + result.Product().definitionId + ": ");
    }
}

} // namespace game
