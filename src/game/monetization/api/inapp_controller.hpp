// The one service that sells store products for real money. Every store answer leaves through
// `OnResultPurchase`: the in-app price processor pays bank items with it and the analytics report
// revenue from it. Application lifetime.
#pragma once

#include "app/native/store_service.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"

#include <string>

namespace game {

class InappPrice;

/// One answer of the store: a purchase delivered (success) or failed, for `Product`.
class ResultPurchase {
public:
    /// A success.
    explicit ResultPurchase(app::StoreProduct product)
        : _product(std::move(product))
        , _isSuccess(true) {}
    /// A failure for that reason.
    ResultPurchase(app::StoreProduct product, app::StorePurchaseFailureReason reason)
        : _product(std::move(product))
        , _isSuccess(false)
        , _reason(reason) {}

    bool IsSuccess() const { return _isSuccess; }
    const app::StoreProduct& Product() const { return _product; }
    /// `Unknown` for a success.
    app::StorePurchaseFailureReason PurchaseFailureReason() const { return _reason; }

private:
    app::StoreProduct _product;
    bool _isSuccess;
    app::StorePurchaseFailureReason _reason = app::StorePurchaseFailureReason::Unknown;
};

/// A store answer and whether nobody on this installation was waiting for it (restored, answered
/// twice, or started elsewhere).
struct ResultPurchaseEx {
    ResultPurchase Result;
    bool IsRestored = false;

    const app::StoreProduct& Product() const { return Result.Product(); }
    bool IsSuccess() const { return Result.IsSuccess(); }
};

/// What the store tells about a product before it is bought.
struct InappProductDesc {
    std::string LocalizedPriceString;
};

class IInAppController {
public:
    virtual ~IInAppController() = default;

    runtime::Event<const ResultPurchaseEx&> OnResultPurchase;

    /// Connects to the store, once per run; later calls share the first one.
    virtual runtime::Task<> InitializeAsync() = 0;
    /// Starts the purchase of product `id`; the answer comes through `OnResultPurchase`.
    virtual void Buy(const std::string& id) = 0;
    /// Asks the store to deliver again what was bought and not yet confirmed or consumed.
    virtual void RestorePurchases() = 0;
    /// Tells the store that the delivered purchase is granted and saved: it will not be delivered
    /// again. Call it only after the grant reached the disk; until then the purchase stays pending.
    virtual void ConfirmPurchase(const app::StoreProduct& purchase) { (void)purchase; }
    /// Whether a restart finds the delivered, unconfirmed purchase still pending with the store, so
    /// that it is delivered again. A real store always keeps it.
    virtual bool KeepsPending(const app::StoreProduct& purchase) const {
        (void)purchase;
        return true;
    }
    /// Waits for the store connection; fails with its failure.
    virtual runtime::Task<InappProductDesc> GetProductAsync(std::string id) = 0;
    /// The store's price text for the price's product.
    virtual runtime::Task<std::string> GetLabelAsync(std::shared_ptr<InappPrice> price) = 0;
};

} // namespace game
