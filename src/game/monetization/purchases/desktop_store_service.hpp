// The store of the desktop build. No money is ever charged: a purchase asks the player to confirm or
// cancel in the game's own panel, which says so. Delivered purchases that the game has not confirmed
// are kept in the preferences file of the data folder and delivered again on the next start and on
// each restore. Transaction ids never repeat on a device, whatever becomes of that file: each run of
// the store draws a random id of its own and numbers its purchases within it
// ("desktop-<16 hex digits>-<n>"), so a new purchase is never taken for one granted before. Tests
// script every answer through `Script()`.
#pragma once

#include "app/native/store_service.hpp"
#include "game/monetization/purchases/store_restore.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class IPreferences;
}

namespace game {

/// How the player answers one purchase.
enum class StoreAnswer { Confirm, Cancel, Decline, NoAnswer };

/// Asks the player to confirm a purchase; `answered` is called once (or never, for no answer).
class IStorePurchaseDialog {
public:
    virtual ~IStorePurchaseDialog() = default;
    virtual void Ask(const app::StoreProduct& product, std::function<void(StoreAnswer)> answered) = 0;
};

/// What a test makes the store do.
struct DesktopStoreScript {
    /// Start fails with this reason.
    std::optional<app::StoreInitializationFailureReason> initializationFailure;
    /// Start gives no answer at all.
    bool initializationHangs = false;
    /// Answers for the next purchases, in turn; once empty the dialog asks.
    std::deque<StoreAnswer> answers;
    /// Products of the catalogue the store does not sell.
    std::vector<std::string> unknownProducts;
};

/// A delivered purchase: its transaction and product.
struct DesktopStoreTransaction {
    std::string transactionId;
    std::string productId;
    friend bool operator==(const DesktopStoreTransaction&, const DesktopStoreTransaction&) = default;
};

class DesktopStoreService final : public app::IStoreService,
                                  public app::IStoreController,
                                  public IStoreRestore {
public:
    static constexpr const char* PendingKey = "DesktopStore.pending";
    static constexpr const char* ChargedKey = "DesktopStore.charged";

    /// `preferences` must outlive the service; `prices` gives each product's price text; `runId` is
    /// this run's part of the transaction ids (random unless given).
    DesktopStoreService(engine::IPreferences& preferences,
                        std::vector<std::pair<std::string, app::StoreProductMetadata>> prices,
                        std::string runId = RandomRunId());

    /// 16 random hex digits from the system's entropy.
    static std::string RandomRunId();

    DesktopStoreScript& Script() { return _script; }
    /// The panel that asks the player; without one an unscripted purchase is cancelled.
    void SetDialog(IStorePurchaseDialog* dialog) { _dialog = dialog; }

    void Initialize(app::IStoreListener& listener, app::StoreConfiguration configuration) override;
    std::vector<app::StoreProduct> Products() const override { return _products; }
    std::optional<app::StoreProduct> FindProduct(std::string_view definitionId) const override;
    void InitiatePurchase(const app::StoreProduct& product) override;
    void ConfirmPendingPurchase(const app::StoreProduct& product) override;
    void RestoreTransactions(std::function<void(bool)> completed) override;
    /// Whether the transaction is delivered, not confirmed, and that record reached the disk.
    bool KeepsPending(const std::string& transactionId) const override;

    /// Delivered and not confirmed yet, oldest first.
    std::vector<DesktopStoreTransaction> Pending() const;
    /// Every purchase the player ever agreed to (what a real store would have charged).
    std::vector<DesktopStoreTransaction> Charged() const;

private:
    void Answer(const app::StoreProduct& product, StoreAnswer answer);
    void DeliverPending();
    std::vector<DesktopStoreTransaction> Read(const char* key) const;
    void Write(const char* key, const std::vector<DesktopStoreTransaction>& list);
    /// False, after an error line, when the preferences could not be written.
    bool Save();

    engine::IPreferences& _preferences;
    std::vector<std::pair<std::string, app::StoreProductMetadata>> _prices;
    DesktopStoreScript _script;
    IStorePurchaseDialog* _dialog = nullptr;
    app::IStoreListener* _listener = nullptr;
    std::vector<app::StoreProduct> _products;
    std::string _runId;
    int _purchases = 0; ///< transactions made in this run
    bool _saved = true; ///< the last write of the preferences reached the disk
};

/// The catalogue the game sells, in the order of the bank: the product ids of the bank's store prices.
app::StoreConfiguration DefaultStoreCatalogue();
/// The desktop store's price text of each catalogue product.
std::vector<std::pair<std::string, app::StoreProductMetadata>> DefaultStorePrices();

} // namespace game
