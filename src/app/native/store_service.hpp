// The platform's in-app store, seen by whoever sells products through it. A seller describes its
// products once (`StoreConfiguration`) and starts the service with a listener; the service answers
// through that listener on the main thread: initialised (with a controller) or failed, then every
// purchase the store delivers and every purchase that failed.
//
// A delivered purchase stays pending in the store until the seller confirms it through the controller;
// a purchase the listener leaves pending is delivered again (at the latest on the next start).
#pragma once

#include "runtime/ordered_map.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

/// One product of the catalogue: its own id, its kind, and its id in each store that sells it
/// (store name to store-specific id).
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    runtime::OrderedMap<std::string, std::string> storeIds;
};

/// The catalogue handed to the service at start, in the seller's order.
struct StoreConfiguration {
    std::vector<StoreProductDefinition> products;

    /// Adds a product; an id already listed is `runtime::ArgumentException`.
    StoreConfiguration& AddProduct(std::string id, StoreProductType type,
                                   runtime::OrderedMap<std::string, std::string> storeIds);
};

/// What the store tells about a product, in the player's currency and language.
struct StoreProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    bool operator==(const StoreProductMetadata&) const = default;
};

/// A product as the store knows it; for a delivered purchase also the transaction and its receipt.
struct StoreProduct {
    std::string definitionId;
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
    StoreProductMetadata metadata;
    bool availableToPurchase = true;
    std::string transactionId;
    std::string receipt;

    /// The same product: equal definition ids.
    friend bool operator==(const StoreProduct& a, const StoreProduct& b) {
        return a.definitionId == b.definitionId;
    }
};

enum class StoreInitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class StorePurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

/// The reason's own name ("UserCancelled").
std::string_view ToString(StoreInitializationFailureReason reason);
std::string_view ToString(StorePurchaseFailureReason reason);

/// The listener's answer to a delivered purchase.
enum class PurchaseProcessingResult { Complete, Pending };

class IStoreController {
public:
    virtual ~IStoreController() = default;
    /// The catalogue's products with what the store knows of them, in catalogue order.
    virtual std::vector<StoreProduct> Products() const = 0;
    /// A product by its definition id; none when the catalogue has no such product.
    virtual std::optional<StoreProduct> FindProduct(std::string_view definitionId) const = 0;
    /// Starts the store's purchase dialog; the outcome comes through the listener.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    /// Ends the pending purchase of the product; the store will not deliver it again.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    /// The controller lives as long as the service.
    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(StoreInitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason) = 0;
};

class IStoreService {
public:
    virtual ~IStoreService() = default;
    /// Starts the store for this catalogue. The listener must outlive the service's use of it.
    virtual void Initialize(IStoreListener& listener, StoreConfiguration configuration) = 0;
};

} // namespace app
