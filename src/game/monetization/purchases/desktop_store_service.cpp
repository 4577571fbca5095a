/*
 * Plays the store's side of a purchase locally, with the preferences as its ledger. Initialization
 * builds the product list and reports it to the listener; a purchase then takes its answer from
 * the script or the dialog, and a confirmed one is written to a pending and a charged list before
 * it is delivered. Confirming the delivery removes it from the pending list only. Until then the
 * transaction is delivered again at each successful initialization and each restore, as long as
 * its product is in the catalogue.
 */
#include "game/monetization/purchases/desktop_store_service.hpp"

#include "engine/device/device_info.hpp"
#include "engine/device/preferences.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace game {

namespace {

// `price` is the text to show and `amount` the same sum as a number, so the two have to be edited
// together.
struct CatalogueEntry {
    const char* id;
    app::StoreProductType type;
    const char* price;
    double amount;
    const char* title;
};

// Nominal prices, shown as a real store would show them; the desktop store charges nothing.
constexpr CatalogueEntry Catalogue[] = {
    {"petalrush.gems.small", app::StoreProductType::Consumable, "$0.99", 0.99, "Handful of gems"},
    {"petalrush.gems.medium", app::StoreProductType::Consumable, "$4.99", 4.99, "Pouch of gems"},
    {"petalrush.gems.large", app::StoreProductType::Consumable, "$9.99", 9.99, "Chest of gems"},
    {"petalrush.pack.starter", app::StoreProductType::NonConsumable, "$1.99", 1.99, "Starter pack"},
    {"petalrush.pack.cat", app::StoreProductType::NonConsumable, "$2.99", 2.99, "Shop cat pack"},
};

} // namespace

app::StoreConfiguration DefaultStoreCatalogue() {
    app::StoreConfiguration configuration;
    for (const auto& entry : Catalogue) {
        runtime::OrderedMap<std::string, std::string> ids;
        // The store id equals the product id here. `Initialize` looks it up under the same
        // "Desktop" key.
        ids.Set("Desktop", entry.id);
        configuration.AddProduct(entry.id, entry.type, std::move(ids));
    }
    return configuration;
}

// Each price is keyed by product id, which is how `Initialize` matches it to a product.
std::vector<std::pair<std::string, app::StoreProductMetadata>> DefaultStorePrices() {
    std::vector<std::pair<std::string, app::StoreProductMetadata>> prices;
    for (const auto& entry : Catalogue)
        prices.emplace_back(entry.id,
                            app::StoreProductMetadata{entry.price, entry.title, "", "USD", entry.amount});
    return prices;
}

DesktopStoreService::DesktopStoreService(
    engine::IPreferences& preferences, std::vector<std::pair<std::string, app::StoreProductMetadata>> prices,
    std::string runId)
    : _preferences(preferences)
    , _prices(std::move(prices))
    , _runId(std::move(runId)) {}

std::string DesktopStoreService::RandomRunId() {
    return engine::RandomHexDigits(16);
}

// Keeps a pointer to the listener, which therefore has to outlive its use here. A scripted hang
// makes no callback at all, while a scripted failure reports its reason and leaves the product
// list as it was.
void DesktopStoreService::Initialize(app::IStoreListener& listener, app::StoreConfiguration configuration) {
    _listener = &listener;
    if (_script.initializationHangs)
        return;
    if (_script.initializationFailure) {
        listener.OnInitializeFailed(*_script.initializationFailure);
        return;
    }
    // Starting from an empty list keeps a repeated initialization from doubling the products.
    _products.clear();
    for (const auto& definition : configuration.products) {
        // A product the script marks unknown is left out, so `FindProduct` returns nothing for it
        // and its pending transactions are passed over.
        if (std::find(_script.unknownProducts.begin(), _script.unknownProducts.end(), definition.id) !=
            _script.unknownProducts.end())
            continue;
        app::StoreProduct product;
        product.definitionId = definition.id;
        const auto* storeId = definition.storeIds.Find("Desktop");
        product.storeSpecificId = storeId ? *storeId : definition.id;
        product.type = definition.type;
        // A product without a price entry keeps default metadata; if an id is listed twice, the
        // last entry wins.
        for (const auto& [id, metadata] : _prices)
            if (id == definition.id)
                product.metadata = metadata;
        _products.push_back(std::move(product));
    }
    // The listener must learn of the store before old purchases arrive, hence this order.
    listener.OnInitialized(*this);
    DeliverPending();
}

std::optional<app::StoreProduct> DesktopStoreService::FindProduct(std::string_view definitionId) const {
    for (const auto& product : _products)
        if (product.definitionId == definitionId)
            return product;
    return std::nullopt;
}

// Scripted answers come first and are used up one per purchase, without opening the dialog. With
// neither script nor dialog the purchase counts as cancelled, so the listener still gets an
// answer.
void DesktopStoreService::InitiatePurchase(const app::StoreProduct& product) {
    if (!_script.answers.empty()) {
        const StoreAnswer answer = _script.answers.front();
        _script.answers.pop_front();
        Answer(product, answer);
        return;
    }
    if (!_dialog) {
        runtime::Log::Warning("[DesktopStore] No panel to ask about " + product.definitionId);
        Answer(product, StoreAnswer::Cancel);
        return;
    }
    // The product is copied into the callback because the answer may come after this call has
    // returned. The callback also holds `this`, so the service must still exist by then.
    _dialog->Ask(product, [this, product](StoreAnswer answer) { Answer(product, answer); });
}

void DesktopStoreService::Answer(const app::StoreProduct& product, StoreAnswer answer) {
    if (!_listener)
        return;
    switch (answer) {
    // The listener hears nothing, which leaves the purchase open on its side.
    case StoreAnswer::NoAnswer:
        return;
    case StoreAnswer::Cancel:
        _listener->OnPurchaseFailed(product, app::StorePurchaseFailureReason::UserCancelled);
        return;
    case StoreAnswer::Decline:
        _listener->OnPurchaseFailed(product, app::StorePurchaseFailureReason::PaymentDeclined);
        return;
    case StoreAnswer::Confirm:
        break;
    }
    // The counter is not read back from the preferences, so the run id is what keeps transactions
    // of different runs apart. With run id "ab12", a count of 3 gives "desktop-ab12-3".
    DesktopStoreTransaction transaction{"desktop-" + _runId + "-" + std::to_string(++_purchases),
                                        product.definitionId};
    auto pending = Pending();
    pending.push_back(transaction);
    auto charged = Charged();
    charged.push_back(transaction);
    Write(PendingKey, pending);
    Write(ChargedKey, charged);
    // The charge and its pending delivery reach the disk together, or neither does: then a restart
    // finds nothing charged and nothing to deliver.
    if (!Save())
        runtime::Log::Error("[DesktopStore] The purchase " + transaction.transactionId + " of " +
                            product.definitionId + " is not recorded: after a restart it is neither " +
                            "charged nor delivered again");
    app::StoreProduct delivered = product;
    delivered.transactionId = transaction.transactionId;
    delivered.receipt = "{\"Store\":\"Desktop\",\"TransactionID\":\"" + transaction.transactionId + "\"}";
    _listener->ProcessPurchase(delivered);
}

// Matches by transaction, not by product, so two purchases of the same product are confirmed
// separately. An unknown or already confirmed transaction changes nothing and triggers no save.
void DesktopStoreService::ConfirmPendingPurchase(const app::StoreProduct& product) {
    auto pending = Pending();
    const auto before = pending.size();
    std::erase_if(pending,
                  [&](const DesktopStoreTransaction& t) { return t.transactionId == product.transactionId; });
    if (pending.size() != before) {
        Write(PendingKey, pending);
        Save();
        runtime::Log::Info("[DesktopStore] Confirmed " + product.transactionId);
    }
}

// The callback runs after the deliveries. Its value says whether the store was started with at
// least one product, not whether anything was delivered.
void DesktopStoreService::RestoreTransactions(std::function<void(bool)> completed) {
    const bool started = _listener && !_products.empty();
    if (started)
        DeliverPending();
    if (completed)
        completed(started);
}

bool DesktopStoreService::KeepsPending(const std::string& transactionId) const {
    // After a failed save the preferences in memory may hold an entry the disk lacks, so the
    // answer is no, whatever the list says.
    if (!_saved)
        return false;
    const auto pending = Pending();
    return std::any_of(pending.begin(), pending.end(),
                       [&](const DesktopStoreTransaction& t) { return t.transactionId == transactionId; });
}

void DesktopStoreService::DeliverPending() {
    // `Pending()` returns a fresh list, so a listener that confirms inside `ProcessPurchase`
    // rewrites the stored one without disturbing this loop.
    for (const auto& transaction : Pending()) {
        auto product = FindProduct(transaction.productId);
        if (!product || !_listener)
            continue; // kept: a later catalogue may sell it again
        product->transactionId = transaction.transactionId;
        _listener->ProcessPurchase(*product);
    }
}

std::vector<DesktopStoreTransaction> DesktopStoreService::Pending() const {
    return Read(PendingKey);
}

std::vector<DesktopStoreTransaction> DesktopStoreService::Charged() const {
    return Read(ChargedKey);
}

// Stored as "transaction|product" entries joined by ';'.
std::vector<DesktopStoreTransaction> DesktopStoreService::Read(const char* key) const {
    // "t1|a;t2|b" gives (t1, a) and (t2, b). An entry without a bar is skipped, and only the first
    // bar splits, so a transaction id must not contain one.
    std::vector<DesktopStoreTransaction> list;
    const std::string text = _preferences.GetString(key);
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string entry = text.substr(start, end - start);
        if (const auto bar = entry.find('|'); bar != std::string::npos)
            list.push_back({entry.substr(0, bar), entry.substr(bar + 1)});
        start = end + 1;
    }
    return list;
}

// Only sets the value; `Save` writes it out. That split lets `Answer` change both lists under one
// save. Neither id may contain ';', since `Read` cuts entries there.
void DesktopStoreService::Write(const char* key, const std::vector<DesktopStoreTransaction>& list) {
    std::string text;
    for (const auto& t : list)
        text += (text.empty() ? "" : ";") + t.transactionId + "|" + t.productId;
    _preferences.SetString(key, text);
}

bool DesktopStoreService::Save() {
    // Remembers the outcome of the latest save for `KeepsPending`; a later successful save turns
    // it back to true.
    _saved = _preferences.Save();
    if (!_saved)
        runtime::Log::Error("[DesktopStore] The purchases could not be written");
    return _saved;
}

} // namespace game
