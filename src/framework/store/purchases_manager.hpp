// Sells consumable store products through the process's store listener: loads the store once, starts
// purchases after the purchase server has prepared them, and works the delivered purchases one per
// frame on the routine aggregator once `StartProcessingPurchases` is called.
//
// Outcomes reach the callbacks as `IPurchaseFailure` values or as the server's payload. Two errors
// are thrown instead: asking before the store is loaded (`runtime::InvalidOperationException`, at the
// call) and a second purchase of a product whose first is unanswered (`runtime::ArgumentException`,
// from the routine that starts it, so it reaches the routine manager's `OnError`).
#pragma once

#include "framework/managers/base_manager.hpp"
#include "framework/store/purchase_failures.hpp"
#include "runtime/ordered_map.hpp"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace app {
class IStoreService;
}

namespace framework {

class IPurchaseServerValidator;
class ProcessAggregator;
class StaticPurchasesManager;

class PurchasesManager final : public BaseManager {
public:
    static constexpr const char* AndroidStore = "AndroidStore";
    static constexpr const char* OtherStore = "OtherStore";

    /// Makes the process's store listener when there is none yet. The store service and the
    /// aggregator must outlive the manager (the service: as long as the listener uses it).
    PurchasesManager(app::IStoreService& store, std::shared_ptr<IPurchaseServerValidator> validator,
                     std::string platform, std::shared_ptr<ProcessAggregator> aggregator);

    /// The store is up (the listener has its controller).
    bool Loaded() const;
    const std::string& Platform() const;

    /// Starts the store with a consumable product per entry (product id to its id in both stores),
    /// then keeps the default callbacks for purchases not started in this run. Nothing at all when
    /// the store is already loaded.
    void LoadStore(const runtime::OrderedMap<std::string, std::string>& purchaseIds,
                   PurchasedCallback defaultPurchasedCallback, FailedCallback defaultFailedCallback);

    /// What the store tells about the product; none for a product it does not know.
    std::optional<app::StoreProductMetadata> GetProductMetadata(const std::string& productId) const;

    /// Asks the server to prepare the purchase; once it has, the purchase starts one frame later.
    /// An unknown product is `runtime::ArgumentException`.
    void PurchaseProduct(const std::string& productId, std::any currentPurchaseData,
                         PurchasedCallback purchasedCallback, FailedCallback failedCallback);

    /// Starts handling the delivered purchases, one per frame, for as long as the aggregator runs it.
    void StartProcessingPurchases();

protected:
    void Init() override;
    void Uninit() override;

private:
    app::IStoreController& RequireController() const;

    app::IStoreService& _store;
    std::shared_ptr<StaticPurchasesManager> _staticPurchasesManager;
    std::shared_ptr<IPurchaseServerValidator> _purchaseServerValidator;
    std::string _platform;
    std::shared_ptr<ProcessAggregator> _procAgg;
};

} // namespace framework
