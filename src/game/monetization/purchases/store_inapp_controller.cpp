/*
 * Carries a purchase from the request to its confirmation over the platform store service.
 * Starting hands the catalogue to the service and waits until one of its two answers fires the
 * listener's event; success also brings the store controller that buying, confirming and price
 * lookup go through. Results return through the listener to the seller as a `ResultPurchase`.
 */
#include "game/monetization/purchases/store_inapp_controller.hpp"

#include "game/monetization/purchases/store_restore.hpp"
#include "runtime/log.hpp"

namespace game {

runtime::Task<> InappStoreListener::InitializeAsync(app::IStoreService& service,
                                                    app::StoreConfiguration catalog) {
    // The service answers through this listener: `OnInitialized` lets the wait below finish,
    // `OnInitializeFailed` ends it with an exception.
    service.Initialize(*this, std::move(catalog));
    co_await _initialized.WaitAsync();
}

void InappStoreListener::OnInitialized(app::IStoreController& controller) {
    // Set before the event fires, so whoever the event wakes already finds a store controller.
    _storeController = &controller;
    _initialized.FireEvent();
}

void InappStoreListener::OnInitializeFailed(app::StoreInitializationFailureReason reason) {
    _initialized.FireException(std::make_exception_ptr(
        runtime::Exception("IAP initialization failed : " + std::string(app::ToString(reason)))));
}

app::PurchaseProcessingResult InappStoreListener::ProcessPurchase(const app::StoreProduct& purchase) {
    runtime::Log::Info("Start ProcessPurchase: " + purchase.storeSpecificId);
    // Pending until the grant is saved; the controller confirms it then.
    if (_controller)
        _controller->OnPurchaseCompleted(ResultPurchase(purchase));
    // The answer is the same with no controller attached, so a purchase that nobody took is not
    // closed in the store.
    return app::PurchaseProcessingResult::Pending;
}

void InappStoreListener::OnPurchaseFailed(const app::StoreProduct& product,
                                          app::StorePurchaseFailureReason reason) {
    if (_controller)
        _controller->OnPurchaseCompleted(ResultPurchase(product, reason));
}

StoreInappController::StoreInappController(app::IStoreService& service, engine::IPreferences& preferences,
                                           app::StoreConfiguration catalog,
                                           std::shared_ptr<IStoreRestore> restore, std::string platformName)
    : BaseInappController(preferences)
    , _service(service)
    , _catalog(std::move(catalog))
    , _restore(std::move(restore))
    , _platformName(std::move(platformName)) {
    _listener.SetController(this);
}

StoreInappController::~StoreInappController() {
    _listener.SetController(nullptr);
}

runtime::Task<> StoreInappController::DoInitializeAsync() {
    // The catalogue is passed by copy; the member keeps its contents.
    return _listener.InitializeAsync(_service, _catalog);
}

void StoreInappController::Buy(const std::string& id) {
    auto* store = StoreController();
    if (!store) {
        runtime::Log::Error("IAPManager is not available");
        RaiseFailure(id, app::StorePurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    auto product = store->FindProduct(id);
    if (!product) {
        runtime::Log::Error("Cannot find inapp with Id='" + id + "'");
        RaiseFailure(id, app::StorePurchaseFailureReason::ProductUnavailable);
        return;
    }
    // Recorded before the store is asked, so an answer given inside `InitiatePurchase` already
    // finds the id pending. The two early returns above leave nothing recorded.
    AddPending(id);
    store->InitiatePurchase(*product);
}

void StoreInappController::RestorePurchases() {
    if (!_restore) {
        runtime::Log::Warning(_platformName + " is not a supported platform for the IAP restore button");
        return;
    }
    // The flag is only logged; the purchases themselves arrive through `ProcessPurchase`. The
    // callback captures nothing, so it does not need the controller alive.
    _restore->RestoreTransactions([](bool success) {
        runtime::Log::Info(std::string("Transactions restored: ") + (success ? "True" : "False"));
    });
}

void StoreInappController::ConfirmPurchase(const app::StoreProduct& purchase) {
    if (auto* store = StoreController())
        store->ConfirmPendingPurchase(purchase);
}

bool StoreInappController::KeepsPending(const app::StoreProduct& purchase) const {
    return !_restore || _restore->KeepsPending(purchase.transactionId);
}

InappProductDesc StoreInappController::GetProduct(const std::string& id) {
    // Each of the three misses throws, whereas `Buy` reports its misses through `RaiseFailure`.
    if (id.empty())
        throw runtime::Exception("Id is empty");
    auto* store = StoreController();
    if (!store)
        throw runtime::Exception("Store not initialized!");
    auto product = store->FindProduct(id);
    if (!product)
        throw runtime::Exception("Cannot find inapp with Id='" + id + "'");
    return InappProductDesc{product->metadata.localizedPriceString};
}

} // namespace game
