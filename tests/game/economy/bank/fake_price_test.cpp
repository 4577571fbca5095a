#include "game/economy/bank/fake_price.hpp"

#include <gtest/gtest.h>

namespace {

using game::FakePriceText::Build;

TEST(FakePrice, ReadsStorePricesAndKeepsTheirLayout) {
    struct Case {
        const char* price;
        double multiplier;
        const char* expected;
    };
    const Case cases[] = {
        {"$4.99", 2, "$10.00"},
        {"$5", 2, ""},                            // too short to be a price number
        {"1,234.50 USD", 2, "2,469.00 USD"},      // comma grouping, point decimal
        {"1.234,50 €", 2, "2,469.00 €"},          // point grouping, comma decimal: the later one decides
        {"1,200 ₸", 1, "1,200.00 ₸"},             // lone comma before three digits is grouping
        {"4,99 zł", 2, "10.00 zł"},               // lone comma before two digits is the decimal point
        {"1 234 567 ₫", 1, "1,234,567.00 ₫"},     // every space between groups is grouping
        {"1\u00a0234,56 ₽", 1, "1,235.00 ₽"},     // a no-break space groups too; 1234.56 rounds up
        {"12,345,678 Rp", 1, "12,345,678.00 Rp"}, // repeated commas are grouping
        {"2.50", 3, "8.00"},                      // 7.5 rounds to the even neighbour
        {"3.50", 1, "4.00"},                      // 3.5 as well
        {"2.50", 1, "2.00"},
        {"free", 2, ""},
        {"", 2, ""},
        {"4.99 or 4.99", 2, "10.00 or 10.00"}, // every occurrence of the match
    };
    for (const auto& c : cases)
        EXPECT_EQ(Build(c.price, c.multiplier), c.expected) << c.price;
}

TEST(FakePrice, FindsTheNumberAsItStands) {
    EXPECT_EQ(game::FakePriceText::FindNumber("US$ 1 234.5 now"), "1 234.5");
    EXPECT_EQ(game::FakePriceText::FindNumber("-12.5%"), "-12.5");
    EXPECT_EQ(game::FakePriceText::FindNumber("12 $"), std::nullopt);
    EXPECT_EQ(game::FakePriceText::FindNumber("1. 5"), std::nullopt);
}

} // namespace
