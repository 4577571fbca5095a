// The arithmetic of buying an upgrade level and of speeding up its delivery, apart from any view.
//
// A level's prices are checked per resource: several prices in one currency must be affordable
// together. They are paid refusable ones first (a video, a store purchase: the player may back out)
// and currencies last, so a refusal costs no currency.
#pragma once

#include "runtime/time/date_time.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace game {

class IPrice;
struct LogicConfig;

namespace UpgradePayment {

/// The prices to test with `IsEnough`: one summed price per currency, the others as they are.
std::vector<std::shared_ptr<IPrice>> PricesToCheck(const std::vector<std::shared_ptr<IPrice>>& prices);
/// The order of payment: every price that is not a currency, in level order, then the currencies.
std::vector<std::shared_ptr<IPrice>> PaymentOrder(const std::vector<std::shared_ptr<IPrice>>& prices);

/// The hard-currency amount that completes a delivery with `remainSec` left; none in its last second.
std::optional<float> SpeedUpAmount(float remainSec, const LogicConfig& config);
/// A video completes the delivery of a level that takes `deliveryTimeSec`, with `remainSec` left.
bool FreeByVideo(float deliveryTimeSec, float remainSec, const LogicConfig& config);
/// The new end of a delivery after a video that divides by `speedUpTimes` (at or above the threshold)
/// or takes `DeliveryVideoSpeedUpTimesChange` seconds off (below it); unchanged below that.
runtime::DateTime ShortenedEnd(runtime::DateTime end, runtime::DateTime now, float speedUpTimes,
                               const LogicConfig& config);

} // namespace UpgradePayment
} // namespace game
