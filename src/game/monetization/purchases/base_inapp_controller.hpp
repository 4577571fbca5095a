// What a store seller does whatever the store is: the pending-purchase list kept in the preferences,
// the queue of successes held while purchases cannot be handled, and the one shared start of the store.
//
// Results leave through `OnResultPurchase`: failures at once, successes only while
// `CanHandlePurchases` is set (a loaded location); the others wait in arrival order. Each result is
// taken off the queue before it is raised; a handler that throws is logged and the rest still go.
// `InitializeAsync` runs the store's start once; concurrent and later calls share it.
#pragma once

#include "game/monetization/api/inapp_controller.hpp"
#include "game/monetization/purchases/purchase_event.hpp"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class IPreferences;
}

namespace game {

class BaseInappController : public IInAppController {
public:
    static constexpr const char* TransactionsKey = "BaseInappController.transactions";

    /// The preferences must outlive the controller.
    explicit BaseInappController(engine::IPreferences& preferences);

    runtime::Task<> InitializeAsync() override;
    runtime::Task<InappProductDesc> GetProductAsync(std::string id) override;
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<InappPrice> price) override;

    bool CanHandlePurchases() const { return _canHandlePurchases; }
    /// Set while a location is entered. Turning it on delivers the held successes, oldest first, once
    /// the store has started too.
    void SetCanHandlePurchases(bool value);

    /// The product ids of purchases started here and not answered yet.
    std::vector<std::string> PendingTransactions() const;
    std::size_t HeldResults() const { return _boughtProducts.size(); }

    /// A store answer: takes the product off the pending list (none removed = restored), then raises
    /// or holds it.
    void OnPurchaseCompleted(ResultPurchase result);

protected:
    virtual InappProductDesc GetProduct(const std::string& id) = 0;
    virtual runtime::Task<> DoInitializeAsync() = 0;
    /// Adds the id to the pending list once.
    void AddPending(const std::string& id);
    /// Raises a purchase result that never reached the store (a failure made here).
    void RaiseFailure(const std::string& productId, app::StorePurchaseFailureReason reason);

private:
    runtime::Task<> RunInitializeAsync();
    void OnStoreReady();
    void ProcessBoughtQueue();
    void Raise(const ResultPurchaseEx& result);
    bool RemovePending(const std::string& id);
    void StorePending(const std::vector<std::string>& ids);

    engine::IPreferences& _preferences;
    std::deque<ResultPurchaseEx> _boughtProducts;
    bool _canHandlePurchases = false;
    bool _storeReady = false;
    bool _delivering = false;
    bool _initCalled = false;
    std::optional<runtime::Task<>> _initialization;
    purchases::AsyncEvent _storeInitEvent;
};

} // namespace game
