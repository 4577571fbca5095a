// The one listener of the store service in a process. It keeps the store's controller once the store
// is up, the purchases started in this run (one per product) and the queue of delivered purchases
// waiting for the purchase server, and it works that queue one purchase per call of `ProcessNext`.
//
// Every delivered purchase is answered "pending" to the store and confirmed later: after the server
// accepted or refused it, once. When the server cannot be asked (the validator throws, or there is
// none after `Clear`), the caller hears of an `ExceptionPurchaseFailure` but the purchase stays
// pending, so the store delivers it again.
//
// Process-wide state: `Shared()` is made by the first `PurchasesManager`; `ResetShared` drops it.
// Main thread only.
#pragma once

#include "app/native/store_service.hpp"
#include "framework/store/purchase_failures.hpp"
#include "runtime/ordered_map.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace framework {

class IPurchaseServerValidator;

class StaticPurchasesManager final : public app::IStoreListener,
                                     public std::enable_shared_from_this<StaticPurchasesManager> {
public:
    static constexpr const char* Tag = "InApps";

    /// The process's listener; null before the first `EnsureShared`.
    static std::shared_ptr<StaticPurchasesManager> Shared();
    static std::shared_ptr<StaticPurchasesManager> EnsureShared();
    /// Forgets the process's listener (tests and shutdown).
    static void ResetShared();

    /// Takes the validator and the platform name; empties the purchase map and the queue.
    void Setup(std::shared_ptr<IPurchaseServerValidator> validator, std::string platform);
    /// Forgets the validator; empties the purchase map and the queue. The controller stays.
    void Clear();

    app::IStoreController* StoreController() const { return _storeController; }
    const std::string& Platform() const { return _platform; }

    void SetDefaultCallbacks(PurchasedCallback purchased, FailedCallback failed);
    /// Records the callbacks of a purchase started in this run. A product with an unanswered purchase
    /// is `runtime::ArgumentException`.
    void AddSessionPurchase(const std::string& productId, PurchaseCallbacks callbacks);
    bool HasSessionPurchase(const std::string& productId) const {
        return _sessionPurchases.Contains(productId);
    }
    std::size_t PendingCount() const { return _pendingForProcess.size(); }

    /// Takes the next delivered purchase to the server; false when the queue is empty.
    bool ProcessNext();

    void OnInitialized(app::IStoreController& controller) override;
    void OnInitializeFailed(app::StoreInitializationFailureReason reason) override;
    app::PurchaseProcessingResult ProcessPurchase(const app::StoreProduct& purchase) override;
    void OnPurchaseFailed(const app::StoreProduct& product, app::StorePurchaseFailureReason reason) override;

private:
    struct Handling;
    void Validated(Handling& handling, const std::any& payload);
    void Refused(Handling& handling, const ValidationPurchaseFailure& failure);
    void Unreachable(Handling& handling, std::exception_ptr error);
    void ReportFailure(Handling& handling, std::shared_ptr<const IPurchaseFailure> failure);
    void Confirm(const app::StoreProduct& product);

    app::IStoreController* _storeController = nullptr;
    runtime::OrderedMap<std::string, PurchaseCallbacks> _sessionPurchases;
    std::deque<app::StoreProduct> _pendingForProcess;
    PurchasedCallback _defaultPurchasedCallback;
    FailedCallback _defaultFailedCallback;
    std::shared_ptr<IPurchaseServerValidator> _purchaseServerValidator;
    std::string _platform;
};

} // namespace framework
