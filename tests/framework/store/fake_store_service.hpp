// A store service for tests, driven by hand: it keeps the catalogue it was started with, answers
// initialisation when told, delivers purchases on request and records what the seller asked of it.
#pragma once

#include "app/native/store_service.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework::testing {

class FakeStoreService final : public app::IStoreService, public app::IStoreController {
public:
    void Initialize(app::IStoreListener& listener, app::StoreConfiguration configuration) override {
        ++initializeCalls;
        _listener = &listener;
        this->configuration = std::move(configuration);
    }

    /// Reports the store as up, with a product per catalogue entry priced "$<n>.99".
    void CompleteInitialization() {
        int n = 0;
        for (const auto& definition : configuration.products) {
            app::StoreProduct product;
            product.definitionId = definition.id;
            product.storeSpecificId = *definition.storeIds.Find("AndroidStore");
            product.metadata.localizedPriceString = "$" + std::to_string(++n) + ".99";
            _products.push_back(product);
        }
        _listener->OnInitialized(*this);
    }
    void FailInitialization(app::StoreInitializationFailureReason reason) {
        _listener->OnInitializeFailed(reason);
    }

    /// The store delivers a purchase of the product; returns the listener's answer.
    app::PurchaseProcessingResult Deliver(std::string_view id, std::string transactionId = "t1") {
        auto product = *FindProduct(id);
        product.transactionId = std::move(transactionId);
        return _listener->ProcessPurchase(product);
    }
    void Fail(std::string_view id, app::StorePurchaseFailureReason reason) {
        _listener->OnPurchaseFailed(*FindProduct(id), reason);
    }

    std::vector<app::StoreProduct> Products() const override { return _products; }
    std::optional<app::StoreProduct> FindProduct(std::string_view id) const override {
        for (const auto& product : _products)
            if (product.definitionId == id)
                return product;
        return std::nullopt;
    }
    void InitiatePurchase(const app::StoreProduct& product) override {
        initiated.push_back(product.definitionId);
    }
    void ConfirmPendingPurchase(const app::StoreProduct& product) override {
        confirmed.push_back(product.definitionId);
    }

    app::StoreConfiguration configuration;
    int initializeCalls = 0;
    std::vector<std::string> initiated;
    std::vector<std::string> confirmed;

private:
    app::IStoreListener* _listener = nullptr;
    std::vector<app::StoreProduct> _products;
};

} // namespace framework::testing
