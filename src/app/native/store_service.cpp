/*
 * Builds the product catalogue and names the store's failure reasons. The catalogue keeps products
 * in the order they were added and refuses a repeated id; the names are string literals, so the
 * returned views stay valid.
 */
#include "app/native/store_service.hpp"

#include "runtime/errors.hpp"

#include <utility>

namespace app {

// Returns the configuration itself so that calls can be chained.
StoreConfiguration& StoreConfiguration::AddProduct(std::string id, StoreProductType type,
                                                   runtime::OrderedMap<std::string, std::string> storeIds) {
    // Ids are compared exactly, including case. The check comes before the insertion, so a refused
    // product leaves the catalogue as it was.
    for (const auto& product : products)
        if (product.id == id)
            throw runtime::ArgumentException("The product " + id + " is already in the catalogue.");
    products.push_back({std::move(id), type, std::move(storeIds)});
    return *this;
}

std::string_view ToString(StoreInitializationFailureReason reason) {
    switch (reason) {
    case StoreInitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StoreInitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case StoreInitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, for instance one cast from a number.
    return "Unknown";
}

std::string_view ToString(StorePurchaseFailureReason reason) {
    switch (reason) {
    case StorePurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StorePurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case StorePurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case StorePurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case StorePurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case StorePurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case StorePurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case StorePurchaseFailureReason::Unknown:
        return "Unknown";
    }
    // A value outside the enumerators reads the same as the Unknown reason, so the text alone
    // cannot tell them apart.
    return "Unknown";
}

} // namespace app
