// One row of the bank's configuration table ("Models.BankItemModel"): a price, a reward, the widget
// that shows them, and the rules of when the item is offered. Rows are immutable once loaded.
#pragma once

#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_entity_id.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/finance_enums.hpp"
#include "game/economy/api/game_resource_ids.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class IOfferModel;
class IOfferWindowModel;

struct BankItemModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return _id; }
    /// None when the stored multiplier is 0.
    std::optional<float> FakePriceMult() const;
    /// "<id> <reward text>".
    std::string ToString() const;

    app::DbEntityId _id;
    std::vector<std::shared_ptr<IViewFilter>> _viewFilters;
    std::string _viewId; ///< the widget template that shows the item
    std::shared_ptr<IPrice> _price;
    std::shared_ptr<IReward> _reward;
    std::shared_ptr<IOfferModel> _offer;             ///< none: no offer
    std::shared_ptr<IOfferWindowModel> _offerWindow; ///< none: no offer window
    PurchaseAnalyticsType _purchaseAnalyticsType = PurchaseAnalyticsType::Default;
    ShopType _shopType = ShopType::Default;
    BankCategory _categoryId;
    std::string _titleTerm;
    std::string _description;
    float _fakePriceMult = 0;
    LabelPresetType _label = LabelPresetType::None;
};

} // namespace game
