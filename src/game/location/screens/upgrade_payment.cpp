/*
 * Computes what an upgrade costs and how a delivery gets shorter, as functions without state of
 * their own. Prices are told apart by their dynamic type: soft and hard currency are summed or
 * moved to the end, and other kinds pass through in their given order. The speed-up functions pick
 * a formula by comparing the remaining seconds with limits from the config.
 */
#include "game/location/screens/upgrade_payment.hpp"

#include "game/economy/api/prices.hpp"
#include "game/shell/api/logic_config.hpp"

#include <cmath>

namespace game::UpgradePayment {

namespace {

bool IsCurrency(const IPrice& price) {
    return dynamic_cast<const SoftCurrencyPrice*>(&price) || dynamic_cast<const HardCurrencyPrice*>(&price);
}

} // namespace

std::vector<std::shared_ptr<IPrice>> PricesToCheck(const std::vector<std::shared_ptr<IPrice>>& prices) {
    std::vector<std::shared_ptr<IPrice>> out;
    // Empty means that no price of this currency was seen, so a currency is added to the result
    // only if the level asks for it. Soft prices of 100 and 50 plus a video give the video and one
    // soft price of 150.
    std::optional<double> soft;
    std::optional<double> hard;
    for (const auto& price : prices) {
        if (!price)
            continue;
        if (const auto* s = dynamic_cast<const SoftCurrencyPrice*>(price.get()))
            soft = soft.value_or(0) + s->Amount();
        else if (const auto* h = dynamic_cast<const HardCurrencyPrice*>(price.get()))
            hard = hard.value_or(0) + h->Amount();
        else
            out.push_back(price);
    }
    if (soft)
        out.push_back(std::make_shared<SoftCurrencyPrice>(*soft));
    if (hard)
        out.push_back(std::make_shared<HardCurrencyPrice>(*hard));
    return out;
}

std::vector<std::shared_ptr<IPrice>> PaymentOrder(const std::vector<std::shared_ptr<IPrice>>& prices) {
    std::vector<std::shared_ptr<IPrice>> out;
    // Two passes keep the level's order inside both halves; null entries are dropped from both.
    for (const auto& price : prices)
        if (price && !IsCurrency(*price))
            out.push_back(price);
    for (const auto& price : prices)
        if (price && IsCurrency(*price))
            out.push_back(price);
    return out;
}

std::optional<float> SpeedUpAmount(float remainSec, const LogicConfig& config) {
    if (remainSec <= 1.0f)
        return std::nullopt;
    // Long waits grow with the logarithm, short ones linearly, and both are rounded up. If the
    // remaining time is twice DeliveryVideoSpeedUpTimesChange, log2 gives 1 and the amount is
    // twice the scaling factor. On the linear side a rate of 0.1 with 45 seconds gives 4.5, hence
    // 5.
    if (remainSec >= config.DeliveryVideoSpeedUpTimeThreshold)
        return std::ceil(config.DeliverySpeedUpScalingFactor *
                         (std::log2(remainSec / config.DeliveryVideoSpeedUpTimesChange) + 1.0f));
    return std::ceil(config.DeliverySpeedUpGrowthRate * remainSec);
}

bool FreeByVideo(float deliveryTimeSec, float remainSec, const LogicConfig& config) {
    // Both conditions count. With a limit of 300, a 600-second delivery becomes free at 300
    // seconds left, while a 200-second one does not qualify at any point.
    return deliveryTimeSec >= config.DeliveryVideoSpeedUpFreeSec &&
           remainSec <= config.DeliveryVideoSpeedUpFreeSec;
}

runtime::DateTime ShortenedEnd(runtime::DateTime end, runtime::DateTime now, float speedUpTimes,
                               const LogicConfig& config) {
    const double span = (end - now).TotalSeconds();
    // The new end is counted from now, not from the start of the delivery: 7200 seconds left
    // divided by 2 ends 3600 seconds from now. The divisor must not be zero.
    if (span >= config.DeliveryVideoSpeedUpTimeThreshold)
        return now.AddSeconds(span / speedUpTimes);
    if (span >= config.DeliveryVideoSpeedUpTimesChange)
        return now.AddSeconds(span - config.DeliveryVideoSpeedUpTimesChange);
    return end;
}

} // namespace game::UpgradePayment
