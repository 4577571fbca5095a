// The prices paid outside the game's currencies: a store product and a rewarded video. Records only;
// their processors belong to the store and video features. Type keys "Price.InappPrice" and
// "Price.RewardedVideoPrice".
#pragma once

#include "app/tableimport/import_class_fwd.hpp"
#include "game/economy/api/finance_contracts.hpp"

#include <string>

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// A store purchase for real money of the product `ProductId`.
class InappPrice final : public IPrice {
public:
    static app::ImportClass<InappPrice> DescribeImport();
    static constexpr const char* NoProduct = "<None>";
    InappPrice() = default;
    explicit InappPrice(std::string productId)
        : _productId(std::move(productId)) {}
    const std::string& ProductId() const { return _productId; }
    std::string ToString() const override { return "InappPrice=" + _productId; }

    std::string _productId = NoProduct; ///< "_productId"
};

/// Paid by watching a rewarded video at the place `IdPlace`.
class RewardedVideoPrice final : public IPrice {
public:
    static app::ImportClass<RewardedVideoPrice> DescribeImport();
    RewardedVideoPrice() = default;
    explicit RewardedVideoPrice(std::string idPlace)
        : _idPlace(std::move(idPlace)) {}
    const std::string& IdPlace() const { return _idPlace; }

    std::string _idPlace; ///< "_idPlace"
};

/// Registers both prices under "Game.Monetization.Price.<class>".
void RegisterMonetizationPrices(runtime::ModuleBuilder& module);

} // namespace game
