// The purchase server as the store wrapper sees it. The application supplies the implementation.
#pragma once

#include "framework/store/purchase_failures.hpp"

#include <any>
#include <functional>
#include <string>

namespace framework {

class IPurchaseServerValidator {
public:
    virtual ~IPurchaseServerValidator() = default;
    /// Prepares a purchase with the server; calls `onPrePurchaseDone` (now or later, on the main
    /// thread) when the purchase may start.
    virtual void PrePurchase(const app::StoreProduct& product, const std::any& currentPurchaseData,
                             std::function<void()> onPrePurchaseDone) = 0;
    /// Asks the server about a bought product; answers through exactly one of the two callbacks, now
    /// or later. A throw means the server could not be asked.
    virtual void Validate(const app::StoreProduct& product, const std::string& platform,
                          std::function<void(std::any payload)> onValidated,
                          std::function<void(const ValidationPurchaseFailure& failure)> onFailed,
                          const std::any& currentPurchaseData) = 0;
};

} // namespace framework
