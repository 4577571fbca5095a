// The table rules refuse a store price whose product is not among the ids they list; those ids must be
// the ones the store is started with, or a pack the store cannot sell would pass, or one it sells fail.
#include "app/configdb/table_rules.hpp"
#include "app/native/store_service.hpp"
#include "game/monetization/purchases/desktop_store_service.hpp"

#include <gtest/gtest.h>

namespace {

TEST(StoreProductRules, TheTableRulesKnowExactlyTheProductsOfTheStore) {
    std::vector<std::string> known;
    if (const auto* rules = app::TableRules::BuiltInRules().Find("known"))
        for (const auto& rule : rules->Items())
            if (const auto* type = rule.Find("type"); type && type->AsString() == "Price.InappPrice")
                for (const auto& id : rule.Find("values")->Items())
                    known.push_back(id.AsString());
    std::vector<std::string> sold;
    for (const auto& product : game::DefaultStoreCatalogue().products)
        sold.push_back(product.id);
    EXPECT_EQ(known, sold);
}

} // namespace
