#include "framework/store/static_purchases_manager.hpp"

#include "framework/logging/framework_log.hpp"
#include "framework/store/purchase_server_validator.hpp"
#include "runtime/errors.hpp"

#include <algorithm>
#include <utility>

namespace framework {

namespace {
std::shared_ptr<StaticPurchasesManager>& SharedSlot() {
    static std::shared_ptr<StaticPurchasesManager> shared;
    return shared;
}
} // namespace

std::string ExceptionPurchaseFailure::Message() const {
    return runtime::MessageOf(Exception);
}

std::string ToString(ValidationPurchaseFailure::FailureReason reason) {
    return reason == ValidationPurchaseFailure::FailureReason::RestoreOfStoredFailedPurchase
               ? "RestoreOfStoredFailedPurchase"
               : "RestoreOfNotStoredFailedPurchase";
}

/// One delivered purchase on its way through the server. The server may answer later, so the
/// callbacks hold this record; `answered` makes every answer after the first a no-op.
struct StaticPurchasesManager::Handling {
    app::StoreProduct product;
    std::optional<PurchaseCallbacks> callbacks;
    bool answered = false;
};

std::shared_ptr<StaticPurchasesManager> StaticPurchasesManager::Shared() {
    return SharedSlot();
}

std::shared_ptr<StaticPurchasesManager> StaticPurchasesManager::EnsureShared() {
    auto& slot = SharedSlot();
    if (!slot)
        slot = std::make_shared<StaticPurchasesManager>();
    return slot;
}

void StaticPurchasesManager::ResetShared() {
    SharedSlot().reset();
}

void StaticPurchasesManager::Setup(std::shared_ptr<IPurchaseServerValidator> validator,
                                   std::string platform) {
    _purchaseServerValidator = std::move(validator);
    _platform = std::move(platform);
    _sessionPurchases.clear();
    _pendingForProcess.clear();
}

void StaticPurchasesManager::Clear() {
    _purchaseServerValidator.reset();
    _sessionPurchases.clear();
    _pendingForProcess.clear();
}

void StaticPurchasesManager::SetDefaultCallbacks(PurchasedCallback purchased, FailedCallback failed) {
    _defaultPurchasedCallback = std::move(purchased);
    _defaultFailedCallback = std::move(failed);
}

void StaticPurchasesManager::AddSessionPurchase(const std::string& productId, PurchaseCallbacks callbacks) {
    if (_sessionPurchases.Contains(productId))
        throw runtime::ArgumentException("An item with the same key has already been added. Key: " +
                                         productId);
    _sessionPurchases.Add(productId, std::move(callbacks));
}

void StaticPurchasesManager::OnInitialized(app::IStoreController& controller) {
    _storeController = &controller;
    FrameworkLog::LogInfo(Tag, "PurchasesManager is initialized");
}

void StaticPurchasesManager::OnInitializeFailed(app::StoreInitializationFailureReason reason) {
    FrameworkLog::LogErrorFormat(Tag, "PurchasesManager is not initialized due to {0}",
                                 app::ToString(reason));
}

app::PurchaseProcessingResult StaticPurchasesManager::ProcessPurchase(const app::StoreProduct& purchase) {
    if (std::find(_pendingForProcess.begin(), _pendingForProcess.end(), purchase) ==
        _pendingForProcess.end()) {
        FrameworkLog::LogInfo(Tag, "Purchase added to processing " + purchase.definitionId);
        _pendingForProcess.push_back(purchase);
    }
    return app::PurchaseProcessingResult::Pending;
}

void StaticPurchasesManager::OnPurchaseFailed(const app::StoreProduct& product,
                                              app::StorePurchaseFailureReason reason) {
    if (auto* callbacks = _sessionPurchases.Find(product.definitionId)) {
        auto failed = callbacks->failedCallback;
        _sessionPurchases.Erase(product.definitionId);
        if (failed)
            failed(std::make_shared<StorePurchaseFailure>(reason));
    }
    FrameworkLog::LogInfoFormat(Tag, "Purchase failed {0} with reason {1}", product.definitionId,
                                app::ToString(reason));
}

bool StaticPurchasesManager::ProcessNext() {
    if (_pendingForProcess.empty())
        return false;
    auto handling = std::make_shared<Handling>();
    handling->product = std::move(_pendingForProcess.front());
    _pendingForProcess.pop_front();
    if (const auto* callbacks = _sessionPurchases.Find(handling->product.definitionId))
        handling->callbacks = *callbacks;
    FrameworkLog::LogInfoFormat(Tag, "Start validating purchase {0}. Purchase was made in this session: {1}",
                                handling->product.definitionId, handling->callbacks.has_value());

    std::weak_ptr<StaticPurchasesManager> weak = weak_from_this();
    auto onValidated = [weak, handling](std::any payload) {
        if (auto self = weak.lock())
            self->Validated(*handling, payload);
    };
    auto onFailed = [weak, handling](const ValidationPurchaseFailure& failure) {
        if (auto self = weak.lock())
            self->Refused(*handling, failure);
    };
    // The server's answer may reset the process's listener; this one stays until the call is over.
    auto keepAlive = shared_from_this();
    try {
        auto validator = _purchaseServerValidator;
        if (!validator)
            throw runtime::NullReferenceException("There is no purchase server validator.");
        std::any data = handling->callbacks ? handling->callbacks->currentPurchaseData : std::any{};
        validator->Validate(handling->product, _platform, onValidated, onFailed, data);
    } catch (...) {
        Unreachable(*handling, std::current_exception());
    }
    return true;
}

void StaticPurchasesManager::Validated(Handling& handling, const std::any& payload) {
    if (handling.answered)
        return;
    handling.answered = true;
    const auto& product = handling.product;
    PurchasedCallback callback;
    if (handling.callbacks) {
        callback = handling.callbacks->purchasedCallback;
        _sessionPurchases.Erase(product.definitionId);
    } else {
        callback = _defaultPurchasedCallback;
    }
    try {
        if (callback)
            callback(product, payload);
    } catch (...) {
        Confirm(product);
        throw;
    }
    FrameworkLog::LogInfo(Tag, "Purchase validated " + product.definitionId);
    Confirm(product);
}

void StaticPurchasesManager::Refused(Handling& handling, const ValidationPurchaseFailure& failure) {
    if (handling.answered)
        return;
    handling.answered = true;
    try {
        ReportFailure(handling, std::make_shared<ValidationPurchaseFailure>(failure));
    } catch (...) {
        Confirm(handling.product);
        throw;
    }
    Confirm(handling.product);
    FrameworkLog::LogInfoFormat(Tag, "Purchase not validated with reason {0}", ToString(failure.Reason));
}

void StaticPurchasesManager::Unreachable(Handling& handling, std::exception_ptr error) {
    auto failure = std::make_shared<ExceptionPurchaseFailure>(error);
    // An answer that came before the throw stands; the throw is only logged then.
    if (!handling.answered) {
        handling.answered = true;
        ReportFailure(handling, failure);
    }
    FrameworkLog::LogError(Tag, "Purchase not validated with exception " + failure->Message());
}

void StaticPurchasesManager::ReportFailure(Handling& handling,
                                           std::shared_ptr<const IPurchaseFailure> failure) {
    FailedCallback callback;
    if (handling.callbacks) {
        callback = handling.callbacks->failedCallback;
        _sessionPurchases.Erase(handling.product.definitionId);
    } else {
        callback = _defaultFailedCallback;
    }
    if (callback)
        callback(std::move(failure));
}

void StaticPurchasesManager::Confirm(const app::StoreProduct& product) {
    if (_storeController)
        _storeController->ConfirmPendingPurchase(product);
}

} // namespace framework
