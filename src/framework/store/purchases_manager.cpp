#include "framework/store/purchases_manager.hpp"

#include "app/native/store_service.hpp"
#include "framework/logging/framework_log.hpp"
#include "framework/routines/process_aggregator.hpp"
#include "framework/store/purchase_server_validator.hpp"
#include "framework/store/static_purchases_manager.hpp"
#include "runtime/errors.hpp"

#include <utility>

namespace framework {

namespace {

engine::Routine HandlePurchases(std::shared_ptr<StaticPurchasesManager> listener) {
    while (true) {
        listener->ProcessNext();
        co_yield nullptr;
    }
}

} // namespace

PurchasesManager::PurchasesManager(app::IStoreService& store,
                                   std::shared_ptr<IPurchaseServerValidator> validator, std::string platform,
                                   std::shared_ptr<ProcessAggregator> aggregator)
    : _store(store)
    , _staticPurchasesManager(StaticPurchasesManager::EnsureShared())
    , _purchaseServerValidator(std::move(validator))
    , _platform(std::move(platform))
    , _procAgg(std::move(aggregator)) {}

bool PurchasesManager::Loaded() const {
    return _staticPurchasesManager->StoreController() != nullptr;
}

const std::string& PurchasesManager::Platform() const {
    return _staticPurchasesManager->Platform();
}

void PurchasesManager::Init() {
    _staticPurchasesManager->Setup(_purchaseServerValidator, _platform);
}

void PurchasesManager::Uninit() {
    _staticPurchasesManager->Clear();
}

void PurchasesManager::LoadStore(const runtime::OrderedMap<std::string, std::string>& purchaseIds,
                                 PurchasedCallback defaultPurchasedCallback,
                                 FailedCallback defaultFailedCallback) {
    if (Loaded())
        return;
    app::StoreConfiguration configuration;
    for (const auto& [productId, storeId] : purchaseIds)
        configuration.AddProduct(productId, app::StoreProductType::Consumable,
                                 {{AndroidStore, storeId}, {OtherStore, storeId}});
    FrameworkLog::LogInfo(StaticPurchasesManager::Tag, "PurchasesManager starts initialization");
    _store.Initialize(*_staticPurchasesManager, std::move(configuration));
    _staticPurchasesManager->SetDefaultCallbacks(std::move(defaultPurchasedCallback),
                                                 std::move(defaultFailedCallback));
}

app::IStoreController& PurchasesManager::RequireController() const {
    auto* controller = _staticPurchasesManager->StoreController();
    if (!controller)
        throw runtime::InvalidOperationException("The store is not loaded yet.");
    return *controller;
}

std::optional<app::StoreProductMetadata>
PurchasesManager::GetProductMetadata(const std::string& productId) const {
    auto product = RequireController().FindProduct(productId);
    if (!product)
        return std::nullopt;
    return product->metadata;
}

void PurchasesManager::PurchaseProduct(const std::string& productId, std::any currentPurchaseData,
                                       PurchasedCallback purchasedCallback, FailedCallback failedCallback) {
    auto& controller = RequireController();
    auto product = controller.FindProduct(productId);
    if (!product)
        throw runtime::ArgumentException("The store has no product " + productId, "productId");
    if (!_purchaseServerValidator)
        throw runtime::NullReferenceException("There is no purchase server validator.");

    std::weak_ptr<StaticPurchasesManager> weakListener = _staticPurchasesManager;
    std::weak_ptr<ProcessAggregator> weakAggregator = _procAgg;
    PurchaseCallbacks callbacks{std::move(purchasedCallback), std::move(failedCallback), currentPurchaseData};
    auto onReady = [weakListener, weakAggregator, product = *product, callbacks = std::move(callbacks)]() {
        auto aggregator = weakAggregator.lock();
        if (!aggregator)
            return;
        aggregator->FireOnNextFrame(
            [weakListener, product, callbacks] {
                auto listener = weakListener.lock();
                if (!listener)
                    return;
                listener->AddSessionPurchase(product.definitionId, callbacks);
                if (auto* controller = listener->StoreController())
                    controller->InitiatePurchase(product);
            },
            1);
    };
    _purchaseServerValidator->PrePurchase(*product, currentPurchaseData, std::move(onReady));
}

void PurchasesManager::StartProcessingPurchases() {
    _procAgg->RegisterRoutine(HandlePurchases(_staticPurchasesManager));
}

} // namespace framework
