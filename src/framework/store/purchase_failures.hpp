// How a purchase can fail, as the caller's failure callback receives it, and the callbacks that a
// purchase started in this run carries.
#pragma once

#include "app/native/store_service.hpp"

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace framework {

/// Marker of the failure kinds below; tell them apart with `dynamic_cast`.
class IPurchaseFailure {
public:
    virtual ~IPurchaseFailure() = default;
};

/// The store itself refused or broke off the purchase.
class StorePurchaseFailure final : public IPurchaseFailure {
public:
    explicit StorePurchaseFailure(app::StorePurchaseFailureReason reason)
        : Reason(reason) {}
    app::StorePurchaseFailureReason Reason;
};

/// Asking the purchase server failed with this exception. The purchase stays pending in the store.
class ExceptionPurchaseFailure final : public IPurchaseFailure {
public:
    explicit ExceptionPurchaseFailure(std::exception_ptr exception)
        : Exception(std::move(exception)) {}
    std::exception_ptr Exception;
    /// The exception's message.
    std::string Message() const;
};

/// The purchase server refused the purchase.
class ValidationPurchaseFailure final : public IPurchaseFailure {
public:
    enum class FailureReason { RestoreOfStoredFailedPurchase = 0, RestoreOfNotStoredFailedPurchase = 1 };

    std::string Platform;
    std::string PurchaseId;
    std::string StorePurchaseId;
    std::string TransactionId;
    std::string Receipt;
    FailureReason Reason = FailureReason::RestoreOfStoredFailedPurchase;
};

/// "RestoreOfStoredFailedPurchase" or "RestoreOfNotStoredFailedPurchase".
std::string ToString(ValidationPurchaseFailure::FailureReason reason);

using PurchasedCallback = std::function<void(const app::StoreProduct& product, const std::any& payload)>;
using FailedCallback = std::function<void(std::shared_ptr<const IPurchaseFailure> failure)>;

struct PurchaseCallbacks {
    PurchasedCallback purchasedCallback;
    FailedCallback failedCallback;
    /// Handed through to the purchase server.
    std::any currentPurchaseData;
};

} // namespace framework
