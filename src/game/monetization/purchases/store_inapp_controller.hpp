// The seller over the platform store service. The listener receives the service's callbacks and hands
// them to the controller; every delivered purchase is left pending in the store until the game has
// granted and saved it (`ConfirmPurchase`). `Buy` without a started store ends the payment with a
// failure ("PurchasingUnavailable") instead of leaving it waiting.
#pragma once

#include "game/monetization/purchases/base_inapp_controller.hpp"
#include "game/monetization/purchases/purchase_event.hpp"

#include <functional>
#include <memory>
#include <string>

namespace game {

class IStoreRestore;
class StoreInappController;

class InappStoreListener final : public app::IStoreListener {
public:
    InappStoreListener() = default;
    void SetController(StoreInappController* controller) { _controller = controller; }

    /// Starts the service with the catalogue and waits for its answer; a failure is
    /// "IAP initialization failed : <reason>".
    runtime::Task<> InitializeAsync(app::IStoreService& service, app::StoreConfiguration catalog);
    app::IStoreController* StoreController() const { return _storeController; }

    void OnInitialized(app::IStoreController& controller) override;
    void OnInitializeFailed(app::StoreInitializationFailureReason reason) override;
    app::PurchaseProcessingResult ProcessPurchase(const app::StoreProduct& purchase) override;
    void OnPurchaseFailed(const app::StoreProduct& product, app::StorePurchaseFailureReason reason) override;

private:
    StoreInappController* _controller = nullptr;
    app::IStoreController* _storeController = nullptr;
    purchases::AsyncEvent _initialized;
};

class StoreInappController final : public BaseInappController {
public:
    /// `service` and `preferences` must outlive the controller; `restore` may be null (no restore), and
    /// a restore asked for then is refused with a warning that names `platformName`.
    StoreInappController(app::IStoreService& service, engine::IPreferences& preferences,
                         app::StoreConfiguration catalog, std::shared_ptr<IStoreRestore> restore,
                         std::string platformName = "Desktop");
    ~StoreInappController() override;

    void Buy(const std::string& id) override;
    void RestorePurchases() override;
    void ConfirmPurchase(const app::StoreProduct& purchase) override;
    /// Asks the store when it can tell; otherwise true.
    bool KeepsPending(const app::StoreProduct& purchase) const override;

    app::IStoreController* StoreController() const { return _listener.StoreController(); }

protected:
    InappProductDesc GetProduct(const std::string& id) override;
    runtime::Task<> DoInitializeAsync() override;

private:
    app::IStoreService& _service;
    app::StoreConfiguration _catalog;
    std::shared_ptr<IStoreRestore> _restore;
    std::string _platformName;
    InappStoreListener _listener;
};

} // namespace game
