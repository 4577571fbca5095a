// The speed-up price, the free video and the shortened delivery, and the check and order of a level's
// prices: one currency is checked as a sum, and currencies are paid after everything that can refuse.
#include "game/economy/api/prices.hpp"
#include "game/location/screens/upgrade_payment.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/api/logic_config.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;
namespace Pay = UpgradePayment;

// The expected amounts rest on these numbers: half a unit of price per second below 600 seconds,
// the logarithmic price from there on.
LogicConfig Config() {
    LogicConfig c;
    c.DeliverySpeedUpGrowthRate = 0.5f;
    c.DeliverySpeedUpScalingFactor = 10;
    c.DeliveryVideoSpeedUpTimeThreshold = 600;
    c.DeliveryVideoSpeedUpTimesChange = 120;
    c.DeliveryVideoSpeedUpTimes = 2;
    c.DeliveryVideoSpeedUpFreeSec = 60;
    return c;
}

TEST(UpgradePayment, SpeedUpPriceIsLinearBelowTheThresholdLogarithmicFromItAndNoneInTheLastSecond) {
    const auto c = Config();
    struct Case {
        float remain;
        std::optional<float> amount;
    };
    // Amounts are rounded up: 100.2 s x 0.5 = 50.1 gives 51, and 1.01 s gives 0.505, so 1. One
    // second or less, negative time included, has no price. At 1200 s, 10 * (log2(10) + 1) = 43.2
    // gives 44.
    for (const Case& k :
         {Case{100, 50}, Case{100.2f, 51}, Case{1, std::nullopt}, Case{-5, std::nullopt}, Case{1.01f, 1},
          // 10 * (log2(600 / 120) + 1) = 33.22 -> 34, at the threshold itself
          Case{600, 34}, Case{1200, 44}}) {
        EXPECT_EQ(Pay::SpeedUpAmount(k.remain, c), k.amount) << k.remain;
    }
}

TEST(UpgradePayment, AVideoIsFreeOnlyNearTheEndOfALongEnoughDelivery) {
    const auto c = Config();
    // The whole delivery is the first argument, the remaining seconds the second. The limit of 60
    // is inclusive.
    EXPECT_TRUE(Pay::FreeByVideo(300, 60, c));
    EXPECT_FALSE(Pay::FreeByVideo(300, 61, c));
    EXPECT_FALSE(Pay::FreeByVideo(30, 20, c)); // the level's whole delivery is below the limit
}

TEST(UpgradePayment, AVideoHalvesFromTheThresholdTakesTheChangeOffBelowItAndLeavesTheLastPartAlone) {
    const auto c = Config();
    const runtime::DateTime now(2024, 5, 1, runtime::DateTimeKind::Utc);
    const auto endIn = [&](double seconds) { return now.AddSeconds(seconds); };
    // The threshold of 600 s itself is halved. Below it 120 s come off, so 300 becomes 180, while
    // an end 100 s away, nearer than those 120, does not move.
    EXPECT_EQ(Pay::ShortenedEnd(endIn(1000), now, 2, c), endIn(500));
    EXPECT_EQ(Pay::ShortenedEnd(endIn(600), now, 2, c), endIn(300));
    EXPECT_EQ(Pay::ShortenedEnd(endIn(300), now, 2, c), endIn(180));
    EXPECT_EQ(Pay::ShortenedEnd(endIn(100), now, 2, c), endIn(100));
}

TEST(UpgradePayment, PricesOfOneCurrencyAreCheckedTogetherAndCurrenciesArePaidLast) {
    auto soft1 = std::make_shared<SoftCurrencyPrice>(30);
    auto video = std::make_shared<RewardedVideoPrice>("AdSpeedUpDelivery");
    auto soft2 = std::make_shared<SoftCurrencyPrice>(50);
    auto hard = std::make_shared<HardCurrencyPrice>(2);
    const std::vector<std::shared_ptr<IPrice>> level{soft1, video, hard, soft2};

    // The video comes first as the same object, then one sum per currency in order of first
    // appearance: soft 30 + 50 = 80, then hard 2.
    const auto check = Pay::PricesToCheck(level);
    ASSERT_EQ(check.size(), 3u);
    EXPECT_EQ(check[0], video);
    const auto* soft = dynamic_cast<const SoftCurrencyPrice*>(check[1].get());
    ASSERT_NE(soft, nullptr);
    EXPECT_EQ(soft->Amount(), 80);
    const auto* hardSum = dynamic_cast<const HardCurrencyPrice*>(check[2].get());
    ASSERT_NE(hardSum, nullptr);
    EXPECT_EQ(hardSum->Amount(), 2);

    // Payment uses the original price objects, not the sums. The currencies keep their relative
    // order, so soft2 stays behind hard.
    const auto order = Pay::PaymentOrder(level);
    const std::vector<std::shared_ptr<IPrice>> expected{video, soft1, hard, soft2};
    EXPECT_EQ(order, expected);
}

} // namespace
